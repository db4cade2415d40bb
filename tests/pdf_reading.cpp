// SPDX-License-Identifier: MIT
#include "pdf_reading.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace statistika {

namespace {

// Each reader below runs one command-line tool to its end and turns what it leaves into a Qt
// value: a number, a string or an image. They share Run, which records the test failure itself, so
// a reader only passes the empty result on. Nothing is kept between calls.
constexpr int kToolTimeoutMs = 60'000;

// The tool's standard output, or nothing after telling the test why.
std::optional<QByteArray> Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForStarted()) {
    ADD_FAILURE() << tool.toStdString()
                  << " cannot be started: install poppler-utils (scripts/setup.sh does)";
    return std::nullopt;
  }
  // The exit code means something only after a normal exit, so a crash is ruled out before it is
  // read.
  if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " " << arguments.join(u' ').toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

}  // namespace

std::optional<int> PdfPageCount(const QString& path) {
  const std::optional<QByteArray> info = Run(QStringLiteral("pdfinfo"), {path});
  if (!info) return std::nullopt;
  // Multiline lets ^ and $ match at each line of the output: from "Pages:   2" among the others,
  // the capture is "2".
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(*info));
  if (!pages.hasMatch()) {
    ADD_FAILURE() << "pdfinfo names no page count: " << info->toStdString();
    return std::nullopt;
  }
  return pages.captured(1).toInt();
}

std::optional<QString> PdfTitle(const QString& path) {
  const std::optional<QByteArray> info =
      Run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
  if (!info) return std::nullopt;
  const QRegularExpressionMatch title =
      QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(*info));
  // A document without a title gives an empty string and no failure; nullopt is left for a failed
  // tool.
  return title.hasMatch() ? title.captured(1) : QString();
}

std::optional<QString> PdfPageText(const QString& path, int page) {
  const QString number = QString::number(page);
  // The same number as first and last page picks one page; the closing "-" sends the text to
  // standard output, which Run returns.
  const std::optional<QByteArray> text =
      Run(QStringLiteral("pdftotext"),
          {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
           QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
  if (!text) return std::nullopt;
  return QString::fromUtf8(*text);
}

QImage PdfPageImage(const QString& path, int page, int dotsPerInch) {
  // The directory goes when the function returns; the image has loaded its pixels by then.
  QTemporaryDir dir;
  const QString number = QString::number(page);
  const QString base = dir.filePath(QStringLiteral("page"));
  // With -singlefile no page number is added to the name, so base "page" becomes "page.png", the
  // file loaded below.
  if (!Run(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
            QStringLiteral("-f"), number, QStringLiteral("-l"), number,
            QStringLiteral("-singlefile"), path, base})) {
    return {};
  }
  return QImage(base + QStringLiteral(".png"));
}

}  // namespace statistika
