// SPDX-License-Identifier: MIT
#include "ui/list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>

namespace {

QString Quoted(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

DroppedFile Unreadable(const QString& message) {
  return {DroppedFile::Outcome::Unreadable, {}, message};
}

DroppedFile CannotRead(const QString& path, int error) {
  return Unreadable(QStringLiteral("Soubor %1 nelze přečíst (%2), nic nebylo přidáno.")
                        .arg(Quoted(path), QString::fromLocal8Bit(std::strerror(error))));
}

bool IsUtf8Text(const QByteArray& bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
  }
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  [[maybe_unused]] const QString text = decode(bytes);
  return !decode.hasError();
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

DroppedFile ReadDroppedFile(const QString& path) {
  // Without blocking: opening a named pipe for reading would otherwise wait for a writer.
  const FileDescriptor file(
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return CannotRead(path, errno);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return CannotRead(path, errno);
  if (S_ISDIR(status.st_mode)) {
    return Unreadable(
        QStringLiteral("%1 je složka, ne textový soubor, nic nebylo přidáno.").arg(Quoted(path)));
  }
  if (!S_ISREG(status.st_mode)) {
    return Unreadable(
        QStringLiteral("%1 není obyčejný soubor, nic nebylo přidáno.").arg(Quoted(path)));
  }
  const auto tooLarge = [&] {
    return Unreadable(
        QStringLiteral("Soubor %1 je větší než 16 MiB, nic nebylo přidáno.").arg(Quoted(path)));
  };
  if (status.st_size > kMaxListFileBytes) return tooLarge();

  // In pieces up to the limit: the file may have grown since it was measured.
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(status.st_size));
  char piece[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(file.get(), piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return CannotRead(path, errno);
    if (got == 0) break;
    bytes.append(piece, got);
    if (bytes.size() > kMaxListFileBytes) return tooLarge();
  }
  if (!IsUtf8Text(bytes)) {
    return {DroppedFile::Outcome::NotText,
            {},
            QStringLiteral("POZOR, soubor %1 není text v kódování UTF-8, nic nebylo přidáno.")
                .arg(Quoted(path))};
  }
  return {DroppedFile::Outcome::Text, bytes, {}};
}
