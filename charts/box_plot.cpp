// SPDX-License-Identifier: MIT
#include "charts/box_plot.h"

#include "charts/canvas.h"
#include "charts/chart_geometry.h"
#include "core/histogram.h"

namespace statistika::charts {
namespace {

// The box's fill: a light shade of the bars' red, which the black lines stand out on.
constexpr Color kBoxFill{255, 204, 204};

// The column a value falls in on the histogram's scale: one of the three columns of the bar whose
// bin holds it, by the bins' own exact rule.
class BoxColumns {
 public:
  explicit BoxColumns(const BoxPlotFigures& figures)
      : minimum_(figures.Minimum), maximum_(figures.Maximum) {}

  int Column(double value) const {
    return kScaleLeft + core::PartOfRange(value, minimum_, maximum_, kScaleWidth);
  }

 private:
  double minimum_;
  double maximum_;
};

// A vertical line over the rows [top, bottom).
void VerticalLine(Canvas& canvas, int x, int top, int bottom) {
  canvas.MoveTo(x, top);
  canvas.LineTo(x, bottom);
}

}  // namespace

BoxPlotFigures BoxPlotFiguresOf(const core::Statistics& stats) {
  BoxPlotFigures figures{stats.Minimum,       stats.Maximum, stats.LowerQuartile, stats.Median,
                         stats.UpperQuartile, stats.Minimum, stats.Maximum,       {}};
  const std::vector<double>& sorted = stats.Sorted;
  const auto low = static_cast<std::size_t>(stats.Ranks.LowOutliers);
  const auto high = static_cast<std::size_t>(stats.Ranks.HighOutliers);
  if (low + high >= sorted.size()) return figures;  // no summary: the extremes alone
  figures.LowerWhisker = sorted[low];
  figures.UpperWhisker = sorted[sorted.size() - 1 - high];
  figures.Outliers.assign(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(low));
  figures.Outliers.insert(figures.Outliers.end(), sorted.end() - static_cast<std::ptrdiff_t>(high),
                          sorted.end());
  return figures;
}

void DrawBoxPlot(Canvas& canvas, const BoxPlotFigures& figures) {
  const BoxColumns columns(figures);
  const int q1 = columns.Column(figures.LowerQuartile);
  const int q3 = columns.Column(figures.UpperQuartile);
  const int lowEnd = columns.Column(figures.LowerWhisker);
  const int highEnd = columns.Column(figures.UpperWhisker);

  // The whiskers first, so that the box covers their inner ends.
  canvas.MoveTo(lowEnd, kWhiskerRow);
  canvas.LineTo(highEnd + 1, kWhiskerRow);
  VerticalLine(canvas, lowEnd, kWhiskerCapTop, kWhiskerCapBottom);
  VerticalLine(canvas, highEnd, kWhiskerCapTop, kWhiskerCapBottom);

  canvas.SetBrushColor(kBoxFill);
  canvas.Rectangle(q1, kBoxTop, q3 + 1, kBoxBottom);
  VerticalLine(canvas, columns.Column(figures.Median), kBoxTop, kBoxBottom);

  // A mark for each column that holds outliers, however many share it.
  canvas.SetBrushColor(Colors::kWhite);
  constexpr int kHalfMark = kOutlierMarkSize / 2;
  int lastColumn = -1;
  for (const double outlier : figures.Outliers) {
    const int x = columns.Column(outlier);
    if (x == lastColumn) continue;
    lastColumn = x;
    canvas.Rectangle(x - kHalfMark, kWhiskerRow - kHalfMark, x + kHalfMark + 1,
                     kWhiskerRow + kHalfMark + 1);
  }
}

}  // namespace statistika::charts
