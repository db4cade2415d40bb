// SPDX-License-Identifier: MIT
// A chart placed on a printed page: drawn by its own code on the painter canvas, kept as vectors
// (shapes and text), at any size.
#pragma once

#include "charts/chart_picture.h"

class QPainter;
class QRectF;

namespace statistika::print {

// Draws the chart's whole surface into target, in the painter's coordinates, scaled alike in both
// directions as target's shape gives; the labels scale with it.
void DrawChartOnPage(QPainter& painter, const QRectF& target, const charts::ChartDrawing& drawing);

}  // namespace statistika::print
