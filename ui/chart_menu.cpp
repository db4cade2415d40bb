// SPDX-License-Identifier: MIT
#include "ui/chart_menu.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

#include "files/whole_file.h"
#include "ui/message_boxes.h"

namespace statistika::ui {
namespace {

// Lets the person save a chart to a file or copy it to the clipboard from a popup menu. The path's
// suffix carries the format: the file question settles it as png or svg, and saving picks the
// encoder from that suffix alone. A failed save comes back as text, empty on success, and the menu
// shows it in the error box.
const QString kPngSuffix = QStringLiteral("png");
const QString kSvgSuffix = QStringLiteral("svg");

bool HasSuffix(const QString& path, const QString& suffix) {
  return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString AskChartFile(QWidget& parent, const QString& folder) {
  const QString png = QString::fromUtf8(kPngFilter);
  // Goes into the dialog as the preselected filter and comes back as the one chosen, which decides
  // the suffix of a name typed without one.
  QString filter = png;
  const QString path =
      QFileDialog::getSaveFileName(&parent, QString::fromUtf8(kSaveChartText),
                                   QDir(folder).filePath(QString::fromUtf8(kSuggestedChartName)),
                                   png + ";;" + QString::fromUtf8(kSvgFilter), &filter);
  return path.isEmpty() ? path : WithChartSuffix(path, filter);
}

QString WithChartSuffix(const QString& path, const QString& filter) {
  // A known suffix outranks the filter: "graf.SVG" stays as it is under the PNG filter, but
  // "graf.v2" under the SVG filter becomes "graf.v2.svg".
  if (HasSuffix(path, kPngSuffix) || HasSuffix(path, kSvgSuffix)) return path;
  return path + '.' + (filter == QString::fromUtf8(kSvgFilter) ? kSvgSuffix : kPngSuffix);
}

QString SaveChart(const charts::ChartDrawing& drawing, const QString& path) {
  const QByteArray bytes =
      HasSuffix(path, kSvgSuffix) ? charts::ChartSvg(drawing) : charts::ChartPng(drawing);
  const QString reason = files::WriteWholeFile(path, bytes);
  if (reason.isEmpty()) return {};
  return QStringLiteral("Graf nelze uložit do „%1“ (%2).")
      .arg(QDir::toNativeSeparators(path), reason);
}

void CopyChart(const charts::ChartDrawing& drawing) {
  QImage image = charts::ChartImage(drawing, charts::kCopyScale);
  // The clipboard takes the picture at its pixels, not at a device pixel ratio.
  image.setDevicePixelRatio(1);
  QGuiApplication::clipboard()->setImage(image);
}

void ShowChartMenu(QWidget& chart, const QPoint& globalPosition,
                   const charts::ChartDrawing& drawing, const ChartFileQuestion& askFile) {
  QMenu menu(&chart);
  const QAction* save = menu.addAction(QString::fromUtf8(kSaveChartText));
  const QAction* copy = menu.addAction(QString::fromUtf8(kCopyChartText));
  // Blocks until the menu closes; dismissed, it gives null, which matches neither action.
  const QAction* chosen = menu.exec(globalPosition);
  if (chosen == save) {
    const QString path = askFile(chart);
    if (path.isEmpty()) return;
    const QString error = SaveChart(drawing, path);
    if (!error.isEmpty()) ShowErrorBox(error);
  } else if (chosen == copy) {
    CopyChart(drawing);
  }
}

}  // namespace statistika::ui
