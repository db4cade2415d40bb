// SPDX-License-Identifier: MIT
// A chart as a picture: for the screen at its device pixel ratio, as PNG and as SVG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>

namespace statistika::charts {

class Canvas;

// A chart drawn on whatever canvas it is given, from a fresh one each time.
using ChartDrawing = std::function<void(Canvas&)>;

// The size the PNG is drawn at, and the clipboard's copy.
inline constexpr int kPngScale = 4;
inline constexpr int kCopyScale = 2;

// The chart at `scale` device pixels to a surface pixel, which the image keeps as its device
// pixel ratio: the exact raster at 1, the painter canvas at any other scale.
QImage ChartImage(const ChartDrawing& draw, double scale);

// The chart in PNG, kPngScale times the surface's size.
QByteArray ChartPng(const ChartDrawing& draw);

// The chart in SVG: the surface's size in user units, with a viewBox; rectangles and lines as
// shapes, labels as text.
QByteArray ChartSvg(const ChartDrawing& draw);

}  // namespace statistika::charts
