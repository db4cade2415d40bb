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

// kFullHeight pixels above the baseline for the scale, below it for negative values.
int ValueY(double value, core::Extended scale) {
  return kBaseline - RoundCoordinate(core::Extended{kFullHeight} * value / scale);
}

// One bar per item, each a whole bar wide.
void DrawBars(Canvas& canvas, const ItemAxis& axis, std::span<const double> items,
              core::Extended scale) {
  int position = 1;
  for (double value : items) {
    canvas.Rectangle(axis.Left(position), kBaseline, axis.Right(position), ValueY(value, scale));
    ++position;
  }
}

// The rows a column covers, [top, bottom); empty at the baseline where no bar shows.
struct ColumnExtent {
  int top = kBaseline;
  int bottom = kBaseline;
};

constexpr int kAxisColumns = kAxisRight - kAxisLeft;
using Columns = std::array<ColumnExtent, kAxisColumns>;

// Each column covers what the bars of the items in it would: from the lowest to the highest.
Columns ColumnExtents(const ItemAxis& axis, std::span<const double> items, core::Extended scale) {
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
  Columns columns;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (!ranges[c]) continue;
    const int low = ValueY(ranges[c]->low, scale);
    const int high = ValueY(ranges[c]->high, scale);
    columns[c] = {std::min({kBaseline, low, high}), std::max({kBaseline, low, high})};
  }
  return columns;
}

// Items packed closer than a bar's width: one shape, green as the bars, outlined in black where
// its edge runs. A column's outline is its top and bottom pixel, and its side down to the top (up
// to the bottom) of a lower (shorter) neighbour, as the sides of adjacent bars would show.
void DrawColumns(Canvas& canvas, const ItemAxis& axis, std::span<const double> items,
                 core::Extended scale) {
  const Columns columns = ColumnExtents(axis, items, scale);
  const auto at = [&columns](int c) {
    return c < 0 || c >= kAxisColumns ? ColumnExtent{} : columns[static_cast<std::size_t>(c)];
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

// A dashed line across the chart in the pen colour already set, with its label above it.
void DrawLevel(Canvas& canvas, int y, const std::string& label) {
  canvas.MoveTo(kAxisLeft, y);
  canvas.LineTo(kAxisRight, y);
  canvas.TextOut(kLevelLabelLeft, y - kLevelLabelRise, label);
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

void DrawValueChart(Canvas& canvas, const core::ItemList& list, const core::Statistics& stats) {
  // The frame is drawn with whatever brush and pen the last drawing left: white and solid
  // black, as this chart and the histogram chart both leave them.
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());

  canvas.SetBrushColor(Colors::kGreen);
  const core::Extended scale =
      stats.Maximum == 0 ? core::Extended{1} : core::Extended{stats.Maximum};
  const int count = list.Count();
  const ItemAxis axis(count);
  if (axis.BarsFit()) {
    DrawBars(canvas, axis, list.Items(), scale);
  } else {
    DrawColumns(canvas, axis, list.Items(), scale);
  }

  canvas.SetBrushColor(Colors::kWhite);
  canvas.SetPenStyle(PenStyle::Dash);
  canvas.SetPenColor(Colors::kRed);
  DrawLevel(canvas, ValueY(stats.Maximum, scale), "max = " + core::FormatNumber(stats.Maximum));
  canvas.SetPenColor(Colors::kBlue);
  DrawLevel(canvas, ValueY(stats.Mean, scale), "A-průměr = " + core::FormatNumber(stats.Mean));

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
