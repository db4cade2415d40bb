// SPDX-License-Identifier: MIT
#include "charts/histogram_chart.h"

#include "charts/canvas.h"
#include "charts/coordinate.h"
#include "core/item_list.h"
#include "core/statistics.h"

namespace statistika::charts {
namespace {

constexpr int Baseline = 150;
constexpr int DrawnBins = 101;  // the bins that can receive items

// A bin holding every item is 100 pixels high.
int BinHeight(int items, int count) {
  // Only drawn for a non-empty list; an empty one gets flat bars rather than a division by 0.
  if (count < 1) {
    return 0;
  }
  return RoundCoordinate(static_cast<Extended>(items) * 100 / count);
}

}  // namespace

void DrawHistogramChart(Canvas& canvas, const ItemList& list, const Statistics& stats) {
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());

  canvas.SetBrushColor(Colors::Red);
  for (int b = 1; b <= DrawnBins; ++b) {
    const int x = 3 * b + 30;
    canvas.Rectangle(x, Baseline, x + 3, Baseline - BinHeight(stats.Histogram[b], list.Count()));
  }

  // The pen is not set here: it is solid black, as the canvas starts and the value chart ends.
  canvas.SetBrushColor(Colors::White);
  canvas.MoveTo(30, Baseline);
  canvas.LineTo(339, Baseline);
  canvas.TextOut(30, 153, "min");
  canvas.TextOut(320, 153, "max");
}

}  // namespace statistika::charts
