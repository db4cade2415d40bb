// SPDX-License-Identifier: MIT
#include "files/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "files/descriptor.h"

namespace statistika::files {

namespace {

// The piece read at a time.
constexpr qint64 kPieceBytes = 64 * 1024;

FileContents Failed(FileContents::Failure failure, int error = 0) { return {failure, error, {}}; }

}  // namespace

FileContents::Failure RefusalOf(const struct stat& status, qint64 maxBytes) {
  if (S_ISDIR(status.st_mode)) return FileContents::Failure::Directory;
  if (!S_ISREG(status.st_mode)) return FileContents::Failure::NotRegular;
  if (status.st_size > maxBytes) return FileContents::Failure::TooLarge;
  return FileContents::Failure::None;
}

FileContents ReadRegularFile(const QString& path, qint64 maxBytes) {
  const QByteArray name = QFile::encodeName(path);
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return Failed(FileContents::Failure::System, errno);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return Failed(FileContents::Failure::System, errno);
  if (const auto refusal = RefusalOf(status, maxBytes); refusal != FileContents::Failure::None) {
    return Failed(refusal);
  }

  // Read to its end, which may lie beyond the size measured for a file that has grown since, but
  // never more than one byte beyond the limit: that byte tells a file too large. Each piece goes
  // through a buffer of known size, which lets the fortified read check every length at run time.
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(std::min<qint64>(status.st_size, maxBytes)) + 1);
  char piece[kPieceBytes];
  for (;;) {
    // Never negative: bytes holds at most maxBytes here.
    const qint64 room = maxBytes - bytes.size();
    const auto wanted = static_cast<std::size_t>(room < kPieceBytes ? room + 1 : kPieceBytes);
    const ssize_t got = ::read(file.get(), piece, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(FileContents::Failure::System, errno);
    if (got == 0) break;
    bytes.append(piece, static_cast<qsizetype>(got));
    if (bytes.size() > maxBytes) return Failed(FileContents::Failure::TooLarge);
  }
  return {FileContents::Failure::None, 0, bytes};
}

}  // namespace statistika::files
