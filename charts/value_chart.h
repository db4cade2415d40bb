// SPDX-License-Identifier: MIT
#pragma once

namespace statistika::core {
class ItemList;
struct Statistics;
}  // namespace statistika::core

namespace statistika::charts {

class Canvas;

// One bar per item, dashed lines at the maximum and the mean, the axis with ticks and labels.
// Draws from the statistics as last computed, also for an empty list.
void DrawValueChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats);

}  // namespace statistika::charts
