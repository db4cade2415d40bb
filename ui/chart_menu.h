// SPDX-License-Identifier: MIT
// The chart as a picture: saved as PNG or SVG, or copied, from the chart's context menu.
#pragma once

#include <QString>
#include <functional>

#include "charts/chart_picture.h"

class QPoint;
class QWidget;

namespace statistika::ui {

// The menu's entries, in this order.
inline constexpr char kSaveChartText[] = "Uložit graf jako obrázek…";
inline constexpr char kCopyChartText[] = "Kopírovat graf";

// The save dialog's filters.
inline constexpr char kPngFilter[] = "Obrázek PNG (*.png)";
inline constexpr char kSvgFilter[] = "Vektorový obrázek SVG (*.svg)";

// Where to save the chart: the save dialog's answer, empty when it was cancelled. The tests
// answer in the dialog's place.
using ChartFileQuestion = std::function<QString(QWidget& parent)>;

// The name the save dialog suggests.
inline constexpr char kSuggestedChartName[] = "graf.png";

// The save dialog, with the filters for PNG and SVG, suggesting kSuggestedChartName in folder;
// the answer as WithChartSuffix makes it.
QString AskChartFile(QWidget& parent, const QString& folder);
// A file name as typed, with the suffix of the filter chosen added unless it already ends in
// ".png" or ".svg".
QString WithChartSuffix(const QString& path, const QString& filter);

// Opens the context menu at the global position, over the chart, and does what is chosen.
void ShowChartMenu(QWidget& chart, const QPoint& globalPosition,
                   const charts::ChartDrawing& drawing, const ChartFileQuestion& askFile);

// Writes the chart to the file, as SVG when its name ends in ".svg" and as PNG otherwise, safely:
// the file is replaced only once it is whole. Gives the error box's text, naming the file and the
// reason, or an empty text when the file is written.
QString SaveChart(const charts::ChartDrawing& drawing, const QString& path);

// Puts the chart on the clipboard as an image at kCopyScale times its size.
void CopyChart(const charts::ChartDrawing& drawing);

}  // namespace statistika::ui
