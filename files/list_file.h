// SPDX-License-Identifier: MIT
// Reading a text file dropped onto the window as a list of numbers.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/list_warnings.h"
#include "files/regular_file.h"

namespace statistika::files {

struct DroppedFile {
  enum class Outcome {
    Text,        // text: the file's bytes, UTF-8 with or without a byte-order mark
    Unreadable,  // message: the error box's text, naming the file
    NotText,     // message: the warning's text, naming the file
  };
  Outcome outcome = Outcome::Text;
  QByteArray text;
  QString message;
};

// A list is a few hundred kilobytes at most; a file far beyond that is refused unread.
inline constexpr qint64 kMaxListFileBytes = 16 * kBytesPerMiB;

// Reads a regular file of at most maxBytes without ever waiting on it (a pipe or a device is
// refused before it is read). Other encodings than UTF-8 and binary content (control characters
// other than tab, CR and LF) give NotText. A message ends in what was not done, notDone.
DroppedFile ReadDroppedFile(const QString& path, qint64 maxBytes = kMaxListFileBytes,
                            const char* notDone = kNothingAdded);

}  // namespace statistika::files
