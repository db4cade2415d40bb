// SPDX-License-Identifier: MIT
// The box plot, drawn in a band above the histogram's bars on the same horizontal scale, so that
// the two read together.
#pragma once

#include <vector>

#include "core/statistics.h"

namespace statistika::charts {

class Canvas;

// What the box plot draws, as values of the items.
struct BoxPlotFigures {
  double Minimum = 0;  // the scale's ends
  double Maximum = 0;
  double LowerQuartile = 0;
  double Median = 0;
  double UpperQuartile = 0;
  // The furthest items within 1,5·IQR of the box.
  double LowerWhisker = 0;
  double UpperWhisker = 0;
  std::vector<double> Outliers;  // ascending
};

BoxPlotFigures BoxPlotFiguresOf(const core::Statistics& stats);

// The box from Q₁ to Q₃ with a line at the median, whiskers out to their items with a cap at
// each end, and a small square for each outlier; a single line where every item is equal. The
// pen is solid black before and after; the brush is left white.
void DrawBoxPlot(Canvas& canvas, const BoxPlotFigures& figures);

}  // namespace statistika::charts
