// SPDX-License-Identifier: MIT
// Writing a file whole or not at all: a saved list never ends up half written.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace statistika::files {

// Writes bytes as the new content of the file at path through a temporary file in the same
// folder that is renamed over the old one (QSaveFile): when anything fails (a missing folder, no
// permission, a full disk), the old file stays as it was. A link is followed to its file. Only a
// regular file is replaced: a folder, a pipe or a device under the name is refused, since the
// rename would put a file in its place. Returns an empty string on success, otherwise the reason,
// in the system's words where it has them.
QString WriteWholeFile(const QString& path, QByteArrayView bytes);

}  // namespace statistika::files
