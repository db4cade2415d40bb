// SPDX-License-Identifier: MIT
#include "files/intro_text.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cerrno>
#include <utility>

#include "files/regular_file.h"
#include "files/system_error_text.h"

namespace statistika::files {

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

[[noreturn]] void ThrowOpenError(const QString& path, const QString& reason) {
  throw FileOpenError(QStringLiteral("Soubor „%1“ nelze otevřít (%2).")
                          .arg(QDir::toNativeSeparators(path), reason)
                          .toStdString());
}

[[noreturn]] void ThrowSystemError(const QString& path, int error) {
  ThrowOpenError(path, SystemErrorText(error));
}

FileStamp StampOf(const QString& path, const struct stat& info) {
  return {path,
          static_cast<quint64>(info.st_dev),
          static_cast<quint64>(info.st_ino),
          static_cast<qint64>(info.st_size),
          static_cast<qint64>(info.st_mtim.tv_sec),
          static_cast<qint64>(info.st_mtim.tv_nsec)};
}

// What is not a regular file of a page's size, in the words of the open error.
[[noreturn]] void ThrowRefusal(const QString& path, FileContents::Failure failure, int error) {
  switch (failure) {
    case FileContents::Failure::Directory:
      ThrowSystemError(path, EISDIR);
    case FileContents::Failure::NotRegular:
      ThrowOpenError(path, QString::fromUtf8(kNotRegularFile));
    case FileContents::Failure::TooLarge:
      ThrowSystemError(path, EFBIG);
    case FileContents::Failure::System:
    case FileContents::Failure::None:
      break;
  }
  ThrowSystemError(path, error);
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

QStringList SampleIntroPaths() {
  const QString name = QString::fromLatin1(kIntroFileName);
  QStringList paths{QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/../share/statistika/") + name)};
#ifdef STATISTIKA_SOURCE_DATA_DIR
  paths << QDir(QString::fromUtf8(STATISTIKA_SOURCE_DATA_DIR)).filePath(name);
#endif
  return paths;
}

namespace {

// The file to read, with its status: "uvod.txt" in the working directory or else the first
// sample that exists. Throws the working directory's error when there is none.
QString FindIntro(const QStringList& samplePaths, struct stat& info) {
  const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(kIntroFileName));
  if (::stat(QFile::encodeName(path).constData(), &info) == 0) return path;
  const int error = errno;
  // Only a missing file gives way to a sample: anything else under the name is the user's.
  if (error == ENOENT) {
    for (const QString& sample : samplePaths) {
      if (::stat(QFile::encodeName(sample).constData(), &info) == 0) return sample;
    }
  }
  ThrowSystemError(path, error);
}

}  // namespace

const IntroText& IntroTextFile::Read() {
  // A failure forgets the stamp, so that the file is read afresh once it is readable again.
  const std::optional<FileStamp> previous = std::exchange(stamp_, std::nullopt);
  struct stat info {};
  const QString path = FindIntro(samplePaths_, info);
  if (const auto refusal = RefusalOf(info, kMaxIntroBytes);
      refusal != FileContents::Failure::None) {
    ThrowRefusal(path, refusal, 0);
  }
  FileStamp stamp = StampOf(path, info);
  if (stamp != previous) {
    const FileContents file = ReadRegularFile(path, kMaxIntroBytes);
    if (file.failure != FileContents::Failure::None) ThrowRefusal(path, file.failure, file.error);
    last_ = {SplitLongLines(DecodeTextLines(file.bytes)).join(u'\n'), NextReading()};
  }
  stamp_ = std::move(stamp);
  return last_;
}

}  // namespace statistika::files
