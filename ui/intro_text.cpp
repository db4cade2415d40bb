// SPDX-License-Identifier: MIT
#include "ui/intro_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// An introductory text is a page or two; a file far beyond that is refused rather than read
// into memory whole.
constexpr qint64 kMaxIntroBytes = 16 * 1024 * 1024;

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

QStringList ReadIntroText() {
  const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(IntroFileName));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) ThrowOpenError(path, file.errorString());
  // In pieces, since a file that is no regular file tells no size.
  QByteArray bytes;
  for (QByteArray piece; !(piece = file.read(64 * 1024)).isEmpty();) {
    bytes += piece;
    if (bytes.size() > kMaxIntroBytes) ThrowOpenError(path, QStringLiteral("File too large"));
  }
  if (file.error() != QFileDevice::NoError) ThrowOpenError(path, file.errorString());
  return DecodeTextLines(bytes);
}
