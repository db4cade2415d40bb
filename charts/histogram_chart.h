// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "charts/box_plot.h"
#include "core/statistics.h"

namespace statistika::core {
class ItemList;
}  // namespace statistika::core

namespace statistika::charts {

class Canvas;

// What the histogram chart draws: the bins, 1-based as in the statistics, the count of items
// they share, and the box plot above them, which also holds the range they divide.
struct HistogramChartFigures {
  std::array<int, core::kBinCount + 1> Histogram{};
  int Count = 0;
  BoxPlotFigures BoxPlot;
};

HistogramChartFigures HistogramChartFiguresOf(const core::ItemList& list,
                                              const core::Statistics& stats);

// One red bar per histogram bin, the fullest kFullHeight pixels high, and what that bin holds:
// «nejvíce 325 položek (3,25 %)», the share to three significant digits. Where one bin holds
// every item, its bar gives the scale alone. Under the axis's ends «min» and «max», each with its
// value under it. The box plot stands above it all, on the bars' scale. Only for a non-empty list.
void DrawHistogramChart(Canvas& canvas, const HistogramChartFigures& figures);
void DrawHistogramChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats);

}  // namespace statistika::charts
