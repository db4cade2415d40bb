// SPDX-License-Identifier: MIT
#include "ui/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace statistika::ui {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// How much more room a read makes when a file turns out longer than its size said.
constexpr qsizetype kGrowthBytes = 64 * 1024;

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

  // One byte beyond the size measured tells a file that has grown since.
  QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
  qsizetype filled = 0;
  for (;;) {
    const ssize_t got =
        ::read(file.get(), bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(FileContents::Failure::System, errno);
    if (got == 0) break;
    filled += got;
    if (filled > maxBytes) return Failed(FileContents::Failure::TooLarge);
    if (filled == bytes.size()) bytes.resize(bytes.size() + kGrowthBytes);
  }
  bytes.truncate(filled);
  return {FileContents::Failure::None, 0, bytes};
}

}  // namespace statistika::ui
