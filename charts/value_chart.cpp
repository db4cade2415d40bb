// SPDX-License-Identifier: MIT
#include "charts/value_chart.h"

#include <string>

#include "charts/canvas.h"
#include "charts/coordinate.h"
#include "core/item_list.h"
#include "core/number_text.h"
#include "core/statistics.h"

namespace statistika::charts {
namespace {

constexpr int Baseline = 150;
constexpr int AxisLeft = 30;
constexpr int AxisRight = 339;
constexpr int LabelRise = 15;

// Item i's bar spans x = 3i + 30 to 3i + 32; its tick is the middle column.
int BarLeft(int i) { return 3 * i + AxisLeft; }

// 100 pixels above the baseline for the scale, below it for negative values.
int ValueY(double value, Extended scale) {
  return Baseline - RoundCoordinate(Extended{100} * value / scale);
}

// A dashed line across the chart in the pen colour already set, with its label above it.
void DrawLevel(Canvas& canvas, int y, const std::string& label) {
  canvas.MoveTo(AxisLeft, y);
  canvas.LineTo(AxisRight, y);
  canvas.TextOut(250, y - LabelRise, label);
}

int TickTop(int i) {
  if (i % 10 == 0) {
    return Baseline + 6;
  }
  return i % 5 == 0 ? Baseline + 4 : Baseline + 2;
}

}  // namespace

void DrawValueChart(Canvas& canvas, const ItemList& list, const Statistics& stats) {
  // The frame is drawn with whatever brush and pen the last drawing left: white and solid
  // black, as this chart and the histogram chart both leave them.
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());

  canvas.SetBrushColor(Colors::Green);
  const Extended scale = stats.Maximum == 0 ? Extended{1} : Extended{stats.Maximum};
  const int count = list.Count();
  int i = 1;
  for (double value : list.Items()) {
    canvas.Rectangle(BarLeft(i), Baseline, BarLeft(i) + 3, ValueY(value, scale));
    ++i;
  }

  canvas.SetBrushColor(Colors::White);
  canvas.SetPenStyle(PenStyle::Dash);
  canvas.SetPenColor(Colors::Red);
  DrawLevel(canvas, ValueY(stats.Maximum, scale), "max = " + FormatNumber(stats.Maximum));
  canvas.SetPenColor(Colors::Blue);
  DrawLevel(canvas, ValueY(stats.Mean, scale), "A-průměr = " + FormatNumber(stats.Mean));

  // The axis and its labels come last and cover what the level labels put in their way.
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenColor(Colors::Black);
  canvas.MoveTo(AxisLeft, Baseline);
  canvas.LineTo(AxisRight, Baseline);
  canvas.TextOut(AxisLeft, 155, "0");
  canvas.TextOut(BarLeft(count), 166, IntToStr(count));

  for (int i = 0; i <= count; ++i) {
    canvas.MoveTo(BarLeft(i) + 1, TickTop(i));
    canvas.LineTo(BarLeft(i) + 1, Baseline);
  }
  // Also writes "0" once more over the lower end of the first tick.
  for (int i = 0; i <= count; i += 10) {
    canvas.TextOut(BarLeft(i), 155, IntToStr(i));
  }
}

}  // namespace statistika::charts
