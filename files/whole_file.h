// SPDX-License-Identifier: MIT
// Writing a file whole or not at all: a saved list never ends up half written.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace statistika::files {

// Writes bytes as the new content of the file at path. The bytes go to a temporary file in the
// same folder, which is renamed over the old one once it is written and on the disk: when
// anything fails (a missing folder, no permission, a full disk), the old file stays as it was.
// The new file keeps the old one's permissions. A link is followed to its file.
//
// A folder that refuses new files (a shared folder, a file given to the user) leaves no room for
// the temporary file: a file that the user may write is then written in place. Its new size is
// reserved on the disk first, so that a full disk or a size limit leaves the old content whole,
// and the old content's tail is cut off only once the new content is written.
//
// Only a regular file is replaced: a folder, a pipe or a device under the name is refused, since
// the rename would put a file in its place. Returns an empty string on success, otherwise the
// reason in Czech (SystemErrorText).
QString WriteWholeFile(const QString& path, QByteArrayView bytes);

// Whether name is that of the temporary file a write of the file fileName leaves when it is
// killed before its rename: ".mereni.txt-" and eight letters or digits.
bool IsUnfinishedWriteOf(const QString& name, const QString& fileName);

}  // namespace statistika::files
