// SPDX-License-Identifier: MIT
#include "ui/intro_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cerrno>
#include <utility>

namespace {

struct Encoding {
  QStringConverter::Encoding encoding;
  qsizetype markLength;
};

Encoding DetectEncoding(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return {QStringConverter::Utf8, 3};
  if (bytes.startsWith("\xFF\xFE")) return {QStringConverter::Utf16LE, 2};
  if (bytes.startsWith("\xFE\xFF")) return {QStringConverter::Utf16BE, 2};
  return {QStringConverter::System, 0};
}

[[noreturn]] void ThrowOpenError(const QString& path, QString reason) {
  // The system's text for the failure, without trailing blanks and full stops.
  while (!reason.isEmpty() && (reason.back() == u' ' || reason.back() == u'.')) reason.chop(1);
  throw FileOpenError(
      QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason).toStdString());
}

[[noreturn]] void ThrowSystemError(const QString& path, int error) {
  ThrowOpenError(path, qt_error_string(error));
}

FileStamp StampOf(const QString& path, const struct stat& info) {
  return {path,
          static_cast<quint64>(info.st_dev),
          static_cast<quint64>(info.st_ino),
          static_cast<qint64>(info.st_size),
          static_cast<qint64>(info.st_mtim.tv_sec),
          static_cast<qint64>(info.st_mtim.tv_nsec)};
}

// Refuses what is not a regular file of a page's size. Reading a pipe waits for a writer,
// a device may never end, and a folder has no text.
void CheckReadable(const QString& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) ThrowSystemError(path, EISDIR);
  if (!S_ISREG(info.st_mode)) ThrowOpenError(path, QStringLiteral("Not a regular file"));
  if (info.st_size > kMaxIntroBytes) ThrowSystemError(path, EFBIG);
}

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

// The file's bytes. The file is checked once more through the open descriptor, since it may
// have been replaced between the look at its name and the opening.
QByteArray ReadRegularFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) ThrowSystemError(path, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) ThrowSystemError(path, errno);
  CheckReadable(path, info);

  // One byte beyond the limit tells a file that has grown since.
  QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
  qsizetype filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got =
        ::read(file.get(), bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(path, errno);
    if (got == 0) break;
    filled += got;
    if (filled > kMaxIntroBytes) ThrowSystemError(path, EFBIG);
    if (filled == bytes.size()) bytes.resize(bytes.size() + 64 * 1024);
  }
  bytes.truncate(filled);
  return bytes;
}

quint64 NextReading() {
  static quint64 readings = 0;
  return ++readings;
}

}  // namespace

QStringList DecodeTextLines(QByteArrayView bytes) {
  const Encoding found = DetectEncoding(bytes);
  QStringDecoder decode(found.encoding, QStringConverter::Flag::Stateless);
  QString text = decode(bytes.sliced(found.markLength));
  if (text.isEmpty()) return {};

  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(lineEnd);
  // A line end closes its line; after the last one no further line begins.
  if (lines.back().isEmpty()) lines.removeLast();
  return lines;
}

QStringList SplitLongLines(const QStringList& lines) {
  QStringList shown;
  shown.reserve(lines.size());
  for (const QString& line : lines) {
    qsizetype start = 0;
    while (line.size() - start > kLongestPanelLine) {
      qsizetype length = kLongestPanelLine;
      if (line.at(start + length - 1).isHighSurrogate()) --length;
      shown << line.sliced(start, length);
      start += length;
    }
    shown << (start == 0 ? line : line.sliced(start));
  }
  return shown;
}

const IntroText& IntroTextFile::Read() {
  const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(kIntroFileName));
  // A failure forgets the stamp, so that the file is read afresh once it is readable again.
  const std::optional<FileStamp> previous = std::exchange(stamp_, std::nullopt);
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) ThrowSystemError(path, errno);
  CheckReadable(path, info);
  FileStamp stamp = StampOf(path, info);
  if (stamp != previous) {
    last_ = {SplitLongLines(DecodeTextLines(ReadRegularFile(path))).join(u'\n'), NextReading()};
  }
  stamp_ = std::move(stamp);
  return last_;
}
