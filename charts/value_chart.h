// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace statistika::core {
class ItemList;
struct Statistics;
}  // namespace statistika::core

namespace statistika::charts {

class Canvas;

// The figures of the list that the value chart draws beside its items.
struct ValueChartFigures {
  double Minimum = 0;
  double Maximum = 0;
  double Mean = 0;
};

ValueChartFigures ValueChartFiguresOf(const core::Statistics& stats);

// One bar per item, dashed lines at the maximum and the mean, the axis with ticks and labels.
// The span from min(0, minimum) to max(0, maximum) fills the chart's height: the bars grow from
// the level of 0, which is the axis unless some item is negative. Draws from the figures as last
// computed, also for no items.
void DrawValueChart(Canvas& canvas, std::span<const double> items,
                    const ValueChartFigures& figures);
void DrawValueChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats);

}  // namespace statistika::charts
