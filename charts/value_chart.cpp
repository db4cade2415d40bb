// SPDX-License-Identifier: MIT
#include "charts/value_chart.h"

#include <string>

#include "charts/canvas.h"
#include "charts/chart_geometry.h"
#include "charts/coordinate.h"
#include "core/item_list.h"
#include "core/number_text.h"
#include "core/statistics.h"

namespace statistika::charts {
namespace {

// kFullHeight pixels above the baseline for the scale, below it for negative values.
int ValueY(double value, core::Extended scale) {
  return kBaseline - RoundCoordinate(core::Extended{kFullHeight} * value / scale);
}

// A dashed line across the chart in the pen colour already set, with its label above it.
void DrawLevel(Canvas& canvas, int y, const std::string& label) {
  canvas.MoveTo(kAxisLeft, y);
  canvas.LineTo(kAxisRight, y);
  canvas.TextOut(kLevelLabelLeft, y - kLevelLabelRise, label);
}

// The middle column of position i's bar.
int TickX(int i) { return BarLeft(i) + 1; }

int TickBottom(int i) {
  if (i % kLongTickEvery == 0) {
    return kBaseline + kLongTickLength;
  }
  return kBaseline + (i % kMiddleTickEvery == 0 ? kMiddleTickLength : kShortTickLength);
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
  int i = 1;
  for (double value : list.Items()) {
    canvas.Rectangle(BarLeft(i), kBaseline, BarLeft(i) + kBarPitch, ValueY(value, scale));
    ++i;
  }

  canvas.SetBrushColor(Colors::kWhite);
  canvas.SetPenStyle(PenStyle::Dash);
  canvas.SetPenColor(Colors::kRed);
  DrawLevel(canvas, ValueY(stats.Maximum, scale), "max = " + core::FormatNumber(stats.Maximum));
  canvas.SetPenColor(Colors::kBlue);
  DrawLevel(canvas, ValueY(stats.Mean, scale), "A-průměr = " + core::FormatNumber(stats.Mean));

  // The axis and its labels come last and cover what the level labels put in their way.
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenColor(Colors::kBlack);
  canvas.MoveTo(kAxisLeft, kBaseline);
  canvas.LineTo(kAxisRight, kBaseline);
  canvas.TextOut(kAxisLeft, kPositionLabelTop, "0");
  canvas.TextOut(BarLeft(count), kCountLabelTop, core::IntToStr(count));

  // Each tick is drawn from its lower end up to the axis.
  for (int i = 0; i <= count; ++i) {
    canvas.MoveTo(TickX(i), TickBottom(i));
    canvas.LineTo(TickX(i), kBaseline);
  }
  // Also writes "0" once more over the lower end of the first tick.
  for (int i = 0; i <= count; i += kLongTickEvery) {
    canvas.TextOut(BarLeft(i), kPositionLabelTop, core::IntToStr(i));
  }
}

}  // namespace statistika::charts
