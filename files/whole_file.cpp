// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace statistika::files {

namespace {

// Writes all bytes to the descriptor; the system's error number, or 0.
int WriteAll(int descriptor, QByteArrayView bytes) {
  const char* next = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    next += written;
    left -= written;
  }
  return 0;
}

}  // namespace

QString WriteWholeFile(const QString& path, QByteArrayView bytes) {
  // A folder QSaveFile refuses itself; anything else that is no regular file it would replace.
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISDIR(status.st_mode) &&
      !S_ISREG(status.st_mode)) {
    return QStringLiteral("není obyčejný soubor");
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  // Written past QSaveFile, which loses the reason of a failed write (a full disk). A file that
  // is not committed is thrown away, and the old one is left alone.
  if (const int error = WriteAll(file.handle(), bytes); error != 0) return qt_error_string(error);
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace statistika::files
