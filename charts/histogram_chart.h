// SPDX-License-Identifier: MIT
#pragma once

namespace statistika::core {
class ItemList;
struct Statistics;
}  // namespace statistika::core

namespace statistika::charts {

class Canvas;

// One red bar per histogram bin, as high as the bin's share of the items in percent.
// Only for a non-empty list.
void DrawHistogramChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats);

}  // namespace statistika::charts
