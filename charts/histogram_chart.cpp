// SPDX-License-Identifier: MIT
#include "charts/histogram_chart.h"

#include "charts/canvas.h"
#include "charts/chart_geometry.h"
#include "charts/coordinate.h"
#include "core/item_list.h"
#include "core/statistics.h"

namespace statistika::charts {
namespace {

// A bin holding every item is kFullHeight pixels high.
int BinHeight(int items, int count) {
  // Only drawn for a non-empty list; an empty one gets flat bars rather than a division by 0.
  if (count < 1) {
    return 0;
  }
  return RoundCoordinate(static_cast<core::Extended>(items) * kFullHeight / count);
}

}  // namespace

void DrawHistogramChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats) {
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());

  canvas.SetBrushColor(Colors::kRed);
  for (int b = 1; b <= kDrawnBins; ++b) {
    canvas.Rectangle(BarLeft(b), kBaseline, BarLeft(b) + kBarPitch,
                     kBaseline - BinHeight(stats.Histogram[b], list.Count()));
  }

  // The pen is not set here: it is solid black, as the canvas starts and the value chart ends.
  canvas.SetBrushColor(Colors::kWhite);
  canvas.MoveTo(kAxisLeft, kBaseline);
  canvas.LineTo(kAxisRight, kBaseline);
  canvas.TextOut(kAxisLeft, kRangeLabelTop, "min");
  canvas.TextOut(kMaxLabelLeft, kRangeLabelTop, "max");
}

}  // namespace statistika::charts
