// SPDX-License-Identifier: MIT
#include "charts/value_chart.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "charts/canvas.h"
#include "charts/chart_geometry.h"
#include "charts/coordinate.h"
#include "charts/item_axis.h"
#include "core/item_list.h"
#include "core/number_text.h"
#include "core/statistics.h"

namespace statistika::charts {
namespace {

// The rows of the values: the span from min(0, minimum) to max(0, maximum) runs from the
// baseline up kFullHeight pixels. Without a negative item 0 stands on the baseline and the
// maximum kFullHeight above it; with one the level of 0 rises, and an all-negative list hangs
// from the top. A span of 0 (every item 0) counts as 1.
class ValueRows {
 public:
  explicit ValueRows(const ValueChartFigures& figures)
      : low_(figures.Minimum < 0 ? figures.Minimum : 0) {
    const core::Extended high = figures.Maximum > 0 ? figures.Maximum : 0;
    span_ = high - low_ == 0 ? core::Extended{1} : high - low_;
  }

  int Row(double value) const {
    return kBaseline - RoundCoordinate(core::Extended{kFullHeight} * (value - low_) / span_);
  }
  // The row the bars grow from.
  int ZeroRow() const { return Row(0); }

 private:
  core::Extended low_;
  core::Extended span_ = 1;
};

// One bar per item, each a whole bar wide.
void DrawBars(Canvas& canvas, const ItemAxis& axis, std::span<const double> items,
              const ValueRows& rows) {
  const int zero = rows.ZeroRow();
  int position = 1;
  for (double value : items) {
    canvas.Rectangle(axis.Left(position), zero, axis.Right(position), rows.Row(value));
    ++position;
  }
}

// The rows a column covers, [top, bottom); empty at the level of 0 where no bar shows.
struct ColumnExtent {
  int top = 0;
  int bottom = 0;
};

constexpr int kAxisColumns = kAxisRight - kAxisLeft;
using Columns = std::array<ColumnExtent, kAxisColumns>;

// Each column covers what the bars of the items in it would: from the lowest to the highest.
Columns ColumnExtents(const ItemAxis& axis, std::span<const double> items, const ValueRows& rows) {
  struct Range {
    double low, high;
  };
  std::array<std::optional<Range>, kAxisColumns> ranges;
  // Item i covers the columns from its position's left one up to the next position's.
  int left = axis.Left(1);
  int position = 1;
  for (double value : items) {
    const int next = axis.Left(position + 1);
    for (int x = left; x < std::max(next, left + 1); ++x) {
      std::optional<Range>& range = ranges[static_cast<std::size_t>(x - kAxisLeft)];
      range = range ? Range{std::min(range->low, value), std::max(range->high, value)}
                    : Range{value, value};
    }
    left = next;
    ++position;
  }
  // A bar's ends move monotonically with its value, so the two extreme values give the extent.
  const int zero = rows.ZeroRow();
  Columns columns;
  columns.fill({zero, zero});
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (!ranges[c]) continue;
    const int low = rows.Row(ranges[c]->low);
    const int high = rows.Row(ranges[c]->high);
    columns[c] = {std::min({zero, low, high}), std::max({zero, low, high})};
  }
  return columns;
}

// Items packed closer than a bar's width: one shape, green as the bars, outlined in black where
// its edge runs. A column's outline is its top and bottom pixel, and its side down to the top (up
// to the bottom) of a lower (shorter) neighbour, as the sides of adjacent bars would show.
void DrawColumns(Canvas& canvas, const ItemAxis& axis, std::span<const double> items,
                 const ValueRows& rows) {
  const Columns columns = ColumnExtents(axis, items, rows);
  const ColumnExtent none{rows.ZeroRow(), rows.ZeroRow()};
  const auto at = [&columns, none](int c) {
    return c < 0 || c >= kAxisColumns ? none : columns[static_cast<std::size_t>(c)];
  };
  canvas.SetPenColor(Colors::kGreen);
  for (int c = 0; c < kAxisColumns; ++c) {
    if (at(c).top < at(c).bottom) {
      canvas.Rectangle(kAxisLeft + c, at(c).top, kAxisLeft + c + 1, at(c).bottom);
    }
  }
  canvas.SetPenColor(Colors::kBlack);
  for (int c = 0; c < kAxisColumns; ++c) {
    const ColumnExtent column = at(c);
    if (column.top == column.bottom) continue;
    const int x = kAxisLeft + c;
    const int upperEnd =
        std::min(std::max({column.top + 1, at(c - 1).top, at(c + 1).top}), column.bottom);
    const int lowerStart =
        std::max(std::min({column.bottom - 1, at(c - 1).bottom, at(c + 1).bottom}), column.top);
    canvas.MoveTo(x, column.top);
    canvas.LineTo(x, upperEnd);
    canvas.MoveTo(x, lowerStart);
    canvas.LineTo(x, column.bottom);
  }
}

// A line across the chart in the pen already set.
void DrawLevelLine(Canvas& canvas, int y) {
  canvas.MoveTo(kAxisLeft, y);
  canvas.LineTo(kAxisRight, y);
}

// A level's label stands in its column, or further left so as to end at the axis's right end.
void DrawLevelLabel(Canvas& canvas, int top, const std::string& label) {
  canvas.TextOut(std::min(kLevelLabelLeft, kAxisRight - canvas.TextWidth(label)), top, label);
}

// Above its line a label covers the rows from kLevelLabelRise above the line down to the line.
bool LabelAboveCovers(int lineRow, int row) {
  return lineRow - kLevelLabelRise <= row && row <= lineRow;
}

// Dashed lines at the maximum and the mean, each labelled above it. The maximum's line is drawn
// over the mean's, so that it shows where the two meet. The mean's label goes below its line
// where above it would cover the maximum's line or label, or the level of 0.
void DrawLevels(Canvas& canvas, const ValueChartFigures& figures, const ValueRows& rows) {
  const int maximumRow = rows.Row(figures.Maximum);
  const int meanRow = rows.Row(figures.Mean);
  const int zeroRow = rows.ZeroRow();
  canvas.SetBrushColor(Colors::kWhite);
  canvas.SetPenStyle(PenStyle::Dash);
  canvas.SetPenColor(Colors::kBlue);
  DrawLevelLine(canvas, meanRow);
  canvas.SetPenColor(Colors::kRed);
  DrawLevelLine(canvas, maximumRow);
  DrawLevelLabel(canvas, maximumRow - kLevelLabelRise,
                 "max = " + core::FormatNumber(figures.Maximum));
  const bool meanLabelBelow = LabelAboveCovers(meanRow, maximumRow) ||
                              (zeroRow != meanRow && LabelAboveCovers(meanRow, zeroRow));
  DrawLevelLabel(canvas, meanLabelBelow ? meanRow + kLevelLabelDrop : meanRow - kLevelLabelRise,
                 "A-průměr = " + core::FormatNumber(figures.Mean));
}

// A position label's place: it starts where its position does.
int LabelRight(const ItemAxis& axis, const Canvas& canvas, int position) {
  return axis.Left(position) + canvas.TextWidth(core::IntToStr(position));
}

// A label that would run past the axis's right end is left out: the count label stands there.
bool LabelFits(const ItemAxis& axis, const Canvas& canvas, int position) {
  return LabelRight(axis, canvas, position) <= kAxisRight;
}

// Whether labels every `step` positions keep kLabelGap between each other.
bool LabelsApart(const ItemAxis& axis, const Canvas& canvas, int count, int step) {
  for (int i = 0; i + step <= count && LabelFits(axis, canvas, i + step); i += step) {
    if (LabelRight(axis, canvas, i) + kLabelGap > axis.Left(i + step)) return false;
  }
  return true;
}

// The labels step by the first of 10, 20, 50, 100, 200, 500, … positions at which they stand
// apart; 10 while the bars fit. A step beyond the count leaves the label "0" alone.
int LabelStep(const ItemAxis& axis, const Canvas& canvas, int count) {
  constexpr int kRoundFactors[] = {1, 2, 5};
  constexpr int kDecade = 10;
  for (int power = kShortTicksPerLabel;; power *= kDecade) {
    for (int factor : kRoundFactors) {
      const int step = power * factor;
      if (step > count || LabelsApart(axis, canvas, count, step)) return step;
    }
  }
}

int TickBottom(int position, int step) {
  if (position % step == 0) return kBaseline + kLongTickLength;
  const bool middle = position % (step / kMiddleTicksPerLabel) == 0;
  return kBaseline + (middle ? kMiddleTickLength : kShortTickLength);
}

}  // namespace

ValueChartFigures ValueChartFiguresOf(const core::Statistics& stats) {
  return {stats.Minimum, stats.Maximum, stats.Mean};
}

void DrawValueChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats) {
  DrawValueChart(canvas, list.Items(), ValueChartFiguresOf(stats));
}

void DrawValueChart(Canvas& canvas, std::span<const double> items,
                    const ValueChartFigures& figures) {
  // The frame is drawn with whatever brush and pen the last drawing left: white and solid
  // black, as this chart and the histogram chart both leave them.
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());

  canvas.SetBrushColor(Colors::kGreen);
  const ValueRows rows(figures);
  const int count = static_cast<int>(items.size());
  const ItemAxis axis(count);
  if (axis.BarsFit()) {
    DrawBars(canvas, axis, items, rows);
  } else {
    DrawColumns(canvas, axis, items, rows);
  }
  // The level the bars grow from, where it is not the axis; the pen is still solid black. The
  // levels and their labels come after it, so that it hides neither.
  if (rows.ZeroRow() != kBaseline) DrawLevelLine(canvas, rows.ZeroRow());

  DrawLevels(canvas, figures, rows);

  // The axis and its labels come last and cover what the level labels put in their way. The
  // count label stands under the last item, moved left as far as it has to end at the axis's end.
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenColor(Colors::kBlack);
  canvas.MoveTo(kAxisLeft, kBaseline);
  canvas.LineTo(kAxisRight, kBaseline);
  canvas.TextOut(kAxisLeft, kPositionLabelTop, "0");
  const std::string countText = core::IntToStr(count);
  canvas.TextOut(std::min(axis.Left(count), kAxisRight - canvas.TextWidth(countText)),
                 kCountLabelTop, countText);

  // Each tick is drawn from its lower end up to the axis.
  const int step = LabelStep(axis, canvas, count);
  for (int i = 0; i <= count; i += step / kShortTicksPerLabel) {
    canvas.MoveTo(axis.TickX(i), TickBottom(i, step));
    canvas.LineTo(axis.TickX(i), kBaseline);
  }
  // Also writes "0" once more over the lower end of the first tick.
  for (int i = 0; i <= count && LabelFits(axis, canvas, i); i += step) {
    canvas.TextOut(axis.Left(i), kPositionLabelTop, core::IntToStr(i));
  }
}

}  // namespace statistika::charts
