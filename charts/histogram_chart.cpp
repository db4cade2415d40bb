// SPDX-License-Identifier: MIT
#include "charts/histogram_chart.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "charts/canvas.h"
#include "charts/chart_geometry.h"
#include "charts/coordinate.h"
#include "core/item_list.h"
#include "core/number_text.h"

namespace statistika::charts {
namespace {

// A bin as full as the fullest is kFullHeight pixels high.
int BinHeight(int items, int peak) {
  // The core puts every item into a bin; an empty histogram gets flat bars rather than a
  // division by 0.
  if (peak < 1) {
    return 0;
  }
  return RoundCoordinate(static_cast<core::Extended>(items) * kFullHeight / peak);
}

// The share's first digits are all a reader takes in: «7,14 %», not «7,14285714285714 %».
constexpr int kShareDigits = 3;

// x rounded to kShareDigits significant digits.
double ShareRounded(double x) {
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, x, std::chars_format::general, kShareDigits);
  double rounded = x;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

// «nejvíce 325 položek (3,25 %)»: the count and the share of the items that reach the top.
std::string PeakText(int peak, int count) {
  constexpr int kPercent = 100;
  const double share = static_cast<double>(static_cast<core::Extended>(peak) * kPercent / count);
  return "nejvíce " + core::ItemCountText(peak) + " (" + core::FormatNumber(ShareRounded(share)) +
         " %)";
}

}  // namespace

HistogramChartFigures HistogramChartFiguresOf(const core::ItemList& list,
                                              const core::Statistics& stats) {
  return {stats.Histogram, list.Count(), BoxPlotFiguresOf(stats)};
}

void DrawHistogramChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats) {
  DrawHistogramChart(canvas, HistogramChartFiguresOf(list, stats));
}

void DrawHistogramChart(Canvas& canvas, const HistogramChartFigures& figures) {
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());

  const auto& bins = figures.Histogram;
  const int peak = *std::max_element(bins.begin() + 1, bins.end());
  canvas.SetBrushColor(Colors::kRed);
  for (int b = 1; b <= kDrawnBins; ++b) {
    canvas.Rectangle(BarLeft(b), kBaseline, BarLeft(b) + kBarPitch,
                     kBaseline - BinHeight(bins[static_cast<std::size_t>(b)], peak));
  }

  // The pen is not set here: it is solid black, as the canvas starts and the value chart ends.
  DrawBoxPlot(canvas, figures.BoxPlot);
  canvas.SetBrushColor(Colors::kWhite);
  canvas.MoveTo(kAxisLeft, kBaseline);
  canvas.LineTo(kAxisRight, kBaseline);
  canvas.TextOut(kAxisLeft, kRangeLabelTop, "min");
  canvas.TextOut(kMaxLabelLeft, kRangeLabelTop, "max");
  canvas.TextOut(kAxisLeft, kRangeValueTop, core::FormatNumber(figures.BoxPlot.Minimum));
  // The maximum's value under «max», or further left to end at the axis's right end.
  const std::string maximum = core::FormatNumber(figures.BoxPlot.Maximum);
  canvas.TextOut(std::min(kMaxLabelLeft, kAxisRight - canvas.TextWidth(maximum)), kRangeValueTop,
                 maximum);
  // A bin holding every item is as high as its share in percent: the scale needs no words.
  if (peak > 0 && peak < figures.Count) {
    canvas.TextOut(kAxisLeft, kPeakLabelTop, PeakText(peak, figures.Count));
  }
}

}  // namespace statistika::charts
