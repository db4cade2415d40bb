// SPDX-License-Identifier: MIT
// Reading a whole file that the user put in the program's way, without ever waiting on it: only
// a regular file of a bounded size is read. A pipe would wait for a writer, a device might never
// end, and a folder holds no text.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace statistika::files {

inline constexpr qint64 kBytesPerMiB = 1024 * 1024;

struct FileContents {
  enum class Failure { None, System, Directory, NotRegular, TooLarge };
  Failure failure = Failure::None;
  int error = 0;  // the system's error number, for Failure::System
  QByteArray bytes;
};

// Why a file of this status is not read, or Failure::None.
FileContents::Failure RefusalOf(const struct stat& status, qint64 maxBytes);

// The bytes of the file at path, opened without blocking and checked through the open
// descriptor, so that a file replaced after a look at its name is still checked. A file that
// grows beyond maxBytes while it is read is refused as well.
FileContents ReadRegularFile(const QString& path, qint64 maxBytes);

}  // namespace statistika::files
