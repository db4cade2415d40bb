// SPDX-License-Identifier: MIT
#include "charts/value_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/histogram_chart.h"
#include "charts/raster_canvas.h"
#include "computed_statistics.h"
#include "core/statistics.h"
#include "pixels.h"
#include "recording_canvas.h"

namespace statistika::charts {
namespace {

using Calls = std::vector<std::string>;

core::Statistics Figures(double maximum, double mean) {
  core::Statistics stats;
  stats.Maximum = maximum;
  stats.Mean = mean;
  return stats;
}

TEST(ValueChart, DrawsBarsLevelsAxisTicksAndLabelsInOrder) {
  const core::ItemList list = ListOf({4, -1, 0.5, 1.5});
  RecordingCanvas canvas;
  DrawValueChart(canvas, list, Figures(4, 1.25));
  EXPECT_EQ(canvas.Calls(), (Calls{
                                "Rectangle 0 0 342 184",
                                "Brush 0 128 0",
                                "Rectangle 33 150 36 50",
                                "Rectangle 36 150 39 175",
                                "Rectangle 39 150 42 138",  // 12.5 rounds to 12
                                "Rectangle 42 150 45 112",  // 37.5 rounds to 38
                                "Brush 255 255 255",
                                "PenStyle Dash",
                                "Pen 255 0 0",
                                "MoveTo 30 50",
                                "LineTo 339 50",
                                "TextOut 250 35 max = 4",
                                "Pen 0 0 255",
                                "MoveTo 30 119",
                                "LineTo 339 119",
                                "TextOut 250 104 A-průměr = 1.25",
                                "PenStyle Solid",
                                "Pen 0 0 0",
                                "MoveTo 30 150",
                                "LineTo 339 150",
                                "TextOut 30 155 0",
                                "TextOut 42 166 4",
                                "MoveTo 31 156",
                                "LineTo 31 150",
                                "MoveTo 34 152",
                                "LineTo 34 150",
                                "MoveTo 37 152",
                                "LineTo 37 150",
                                "MoveTo 40 152",
                                "LineTo 40 150",
                                "MoveTo 43 152",
                                "LineTo 43 150",
                                "TextOut 30 155 0",
                            }));
}

TEST(ValueChart, EmptyListDrawsTheFiguresLastComputed) {
  RecordingCanvas canvas;
  DrawValueChart(canvas, core::ItemList{}, Figures(8, 2));
  // clang-format off
  EXPECT_EQ(canvas.Calls(), (Calls{
      "Rectangle 0 0 342 184",
      "Brush 0 128 0",
      "Brush 255 255 255",
      "PenStyle Dash",
      "Pen 255 0 0",
      "MoveTo 30 50",
      "LineTo 339 50",
      "TextOut 250 35 max = 8",
      "Pen 0 0 255",
      "MoveTo 30 125",
      "LineTo 339 125",
      "TextOut 250 110 A-průměr = 2",
      "PenStyle Solid",
      "Pen 0 0 0",
      "MoveTo 30 150",
      "LineTo 339 150",
      "TextOut 30 155 0",
      "TextOut 30 166 0",
      "MoveTo 31 156",
      "LineTo 31 150",
      "TextOut 30 155 0",
  }));
  // clang-format on
}

struct BarCase {
  const char* name;
  double value;
  double maximum;
  std::string bar;
};

const BarCase kBarCases[] = {
    {"zero maximum scales by 1", -0.25, 0, "Rectangle 33 150 36 175"},
    {"negative maximum flips the signs", -4, -2, "Rectangle 33 150 36 -50"},
    {"extended precision: 100 × 0.1 / 4 lies just above 2.5", 0.1, 4, "Rectangle 33 150 36 147"},
    {"extended precision: 100 × 0.3 / 4 lies just below 7.5", 0.3, 4, "Rectangle 33 150 36 143"},
    {"far below the baseline is clamped", -1e12, 1, "Rectangle 33 150 36 1000150"},
    {"largest double below a zero maximum", -1.7976931348623157e308, 0,
     "Rectangle 33 150 36 1000150"},
    {"far above over a tiny negative maximum", -1e308, -1e-300, "Rectangle 33 150 36 -999850"},
};

TEST(ValueChart, BarHeightIsRoundedHundredTimesValueOverScale) {
  for (const BarCase& row : kBarCases) {
    RecordingCanvas canvas;
    DrawValueChart(canvas, ListOf({row.value}), Figures(row.maximum, row.value));
    ASSERT_GE(canvas.Calls().size(), 3u);
    EXPECT_EQ(canvas.Calls()[2], row.bar) << row.name;
  }
}

// Where tick i hangs below the axis, as a MoveTo to its lower end and a line up to the axis.
struct TickRow {
  int i;
  int x;
  int bottom;
};

const TickRow kTickRows[] = {
    {0, 31, 156},    // long, every 10 positions, position 0 included
    {1, 34, 152},    // short
    {5, 46, 154},    // middle, every 5 positions
    {10, 61, 156},   // long
    {24, 103, 152},  // short
    {25, 106, 154},  // the last item's, middle
};

TEST(ValueChart, TicksAndLabelsAlongTheAxis) {
  RecordingCanvas canvas;
  DrawValueChart(canvas, ListOf(std::vector<double>(25, 1.0)), Figures(1, 1));
  const Calls& calls = canvas.Calls();
  // The ticks follow the count label, two calls each, and the position labels follow them.
  const auto countLabel = std::find(calls.begin(), calls.end(), "TextOut 105 166 25");
  ASSERT_NE(countLabel, calls.end());
  EXPECT_EQ(*(countLabel - 1), "TextOut 30 155 0");
  const Calls ticks(countLabel + 1, calls.end() - 3);
  ASSERT_EQ(ticks.size(), 2u * 26u);
  for (const TickRow& row : kTickRows) {
    const std::string x = std::to_string(row.x);
    EXPECT_EQ(ticks[2 * row.i], "MoveTo " + x + " " + std::to_string(row.bottom))
        << "tick " << row.i;
    EXPECT_EQ(ticks[2 * row.i + 1], "LineTo " + x + " 150") << "tick " << row.i;
  }
  EXPECT_EQ(Calls(calls.end() - 3, calls.end()), (Calls{
                                                     "TextOut 30 155 0",
                                                     "TextOut 60 155 10",
                                                     "TextOut 90 155 20",
                                                 }));
}

// Pixels away from the labels, whose glyphs depend on the font.
struct Pixel {
  int x, y;
  Color color;
  const char* what;
};

void ExpectPixels(const QImage& image, const std::vector<Pixel>& pixels) {
  for (const Pixel& p : pixels) {
    EXPECT_EQ(PixelAt(image, p.x, p.y), p.color) << p.what << " at " << p.x << ", " << p.y;
  }
}

// A dashed line from x = 30 starts with 4 pixels on, then 2 off, over the given background.
void ExpectDashedRow(const QImage& image, int y, int from, Color color,
                     Color background = Colors::kWhite) {
  for (int x = from; x < 339; ++x) {
    const Color expected = (x - 30) % 6 < 4 ? color : background;
    ASSERT_EQ(PixelAt(image, x, y), expected) << "row " << y << " at x " << x;
  }
  EXPECT_EQ(PixelAt(image, 339, y), background) << "the line ends before x = 339";
  EXPECT_EQ(PixelAt(image, 29, y), background) << "the line starts at x = 30";
}

TEST(ValueChartPixels, BarsWithOutlineFillAndExcludedEdges) {
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, ListOf({4, 2, -0.5}), Figures(4, 5.5 / 3));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_three_items");
  ExpectPixels(image,
               {
                   {0, 0, Colors::kBlack, "the frame"},
                   {341, 183, Colors::kBlack, "the frame's far corner"},
                   {36, 99, Colors::kWhite, "above the second bar"},
                   {37, 100, Colors::kBlack, "the second bar's top"},
                   {37, 101, Colors::kGreen, "the second bar's fill"},
                   {37, 148, Colors::kGreen, "the second bar's fill"},
                   {37, 149, Colors::kBlack, "the second bar's bottom"},
                   {36, 120, Colors::kBlack, "the second bar's left side"},
                   {38, 120, Colors::kBlack, "the second bar's right side"},
                   {39, 120, Colors::kWhite, "x = 39 is left out of the second bar"},
                   {40, 160, Colors::kGreen, "the negative bar's fill"},
                   {39, 160, Colors::kBlack, "the negative bar's left side"},
                   {41, 160, Colors::kBlack, "the negative bar's right side"},
                   {42, 160, Colors::kWhite, "x = 42 is left out of the negative bar"},
                   {40, 161, Colors::kBlack, "the negative bar's bottom, 12.5 rounded to 12"},
                   {40, 162, Colors::kWhite, "y = 162 is left out of the negative bar"},
                   {40, 151, Colors::kBlack, "the tick covers the negative bar"},
                   {40, 153, Colors::kGreen, "below the tick"},
               });
  ExpectDashedRow(image, 50, 45, Colors::kRed);
  ExpectDashedRow(image, 104, 45, Colors::kBlue);  // 100 × (5.5 / 3) / 4 = 45.8
}

TEST(ValueChartPixels, AxisAndTickLengthsForTwentyFiveItems) {
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, ListOf({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}),
                 Figures(25, 13));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_25_items");
  for (int x = 30; x < 339; ++x) {
    ASSERT_EQ(PixelAt(image, x, 150), Colors::kBlack) << "the axis at x " << x;
  }
  EXPECT_EQ(PixelAt(image, 339, 150), Colors::kWhite) << "the axis ends before x = 339";
  // Rows 155 and below hold the labels: a label's cell hides the lower end of a long tick.
  struct TickPixels {
    int i;
    int x;
    int lastRow;   // the tick's lowest row that can be seen
    int clearRow;  // the white row below it, or 0 where a label lies there
  };
  const TickPixels ticks[] = {
      {0, 31, 154, 0},      // long, its end under the label "0"
      {1, 34, 152, 153},    // short
      {5, 46, 154, 155},    // middle
      {10, 61, 154, 0},     // long, its end under the label "10"
      {24, 103, 152, 153},  // short
      {25, 106, 154, 155},  // the last item's, middle
  };
  for (const TickPixels& tick : ticks) {
    for (int y = 151; y <= tick.lastRow; ++y) {
      EXPECT_EQ(PixelAt(image, tick.x, y), Colors::kBlack) << "tick " << tick.i << " at row " << y;
    }
    if (tick.clearRow != 0) {
      EXPECT_EQ(PixelAt(image, tick.x, tick.clearRow), Colors::kWhite)
          << "tick " << tick.i << " ends above row " << tick.clearRow;
    }
  }
  EXPECT_EQ(PixelAt(image, 47, 151), Colors::kWhite) << "nothing between two ticks";
  EXPECT_EQ(PixelAt(image, 109, 151), Colors::kWhite) << "no tick past the last item";
}

// The lower left corner of a small chart, pixel for pixel, away from the labels: the axis from
// x = 30, the ticks of positions 0 to 3, the bars' bottoms and a negative bar of 5 pixels.
TEST(ValueChartPixels, AroundTheAxisStartPixelForPixel) {
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, ListOf({4, 2, -0.2}), Figures(4, 5.8 / 3));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_axis_start");
  // Columns 29 to 46, rows 145 to 154.
  // clang-format off
  EXPECT_EQ(Map(image.copy(29, 145, 18, 10), {{Colors::kGreen, 'o'}}), (std::vector<std::string>{
      "....#o##o#........",
      "....#o##o#........",
      "....#o##o#........",
      "....#o##o#........",
      "....######........",
      ".#################",
      "..#..#..#.###.....",
      "..#..#..#.###.....",
      "..#.......#o#.....",
      "..#.......###.....",
  }));
  // clang-format on
}

TEST(ValueChartPixels, NegativeMaximumTurnsTheBarsUpwards) {
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, ListOf({-2, -4}), Figures(-2, -3));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_negative_maximum");
  ExpectPixels(image, {
                          {34, 49, Colors::kWhite, "above the first bar"},
                          {34, 51, Colors::kGreen, "the first bar reaches the maximum's line"},
                          {34, 148, Colors::kGreen, "the first bar stands on the axis"},
                          {37, 10, Colors::kGreen, "the second bar runs off the top"},
                          {36, 10, Colors::kBlack, "the second bar's left side"},
                          {37, 160, Colors::kWhite, "nothing below the axis"},
                      });
  ExpectDashedRow(image, 50, 40, Colors::kRed);
  ExpectDashedRow(image, 0, 40, Colors::kBlue, Colors::kBlack);  // the mean, over the frame
}

TEST(ValueChartPixels, EmptyListBeforeAnyFigures) {
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, core::ItemList{}, core::Statistics{});
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_empty");
  for (int x = 30; x < 339; ++x) {
    ASSERT_EQ(PixelAt(image, x, 150), Colors::kBlack) << "the axis covers both levels at x " << x;
  }
  ExpectPixels(image, {
                          {31, 151, Colors::kBlack, "the one tick"},
                          {31, 154, Colors::kBlack, "the one tick"},
                          {34, 151, Colors::kWhite, "no second tick"},
                          {34, 149, Colors::kWhite, "no bar"},
                      });
}

TEST(ValueChartPixels, ClampedBarRunsToTheBottomEdge) {
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, ListOf({1, -1e12}), Figures(1, -5e11 + 0.5));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_clamped_bar");
  ExpectPixels(image, {
                          {37, 160, Colors::kGreen, "the long bar"},
                          {37, 183, Colors::kGreen, "the long bar covers the frame"},
                          {36, 183, Colors::kBlack, "the long bar's left side"},
                          {38, 183, Colors::kBlack, "the long bar's right side"},
                          {39, 160, Colors::kWhite, "beside the long bar"},
                          {34, 150 - 100, Colors::kBlack, "the short bar's top"},
                      });
}

// Each chart leaves a white brush and a solid black pen, so the next one starts on a white
// surface in a solid black frame, whichever was drawn before.
TEST(ValueChartPixels, NextChartClearsWithTheSettingsLeftBehind) {
  RasterCanvas canvas(342, 184);
  const core::ItemList list = ListOf({4, 1});
  const core::Statistics stats = ComputedStatistics(list);  // bin 1 holds the item 1
  const std::vector<Pixel> cleared{
      {4, 0, Colors::kBlack, "the frame's top, not dashed"},
      {0, 4, Colors::kBlack, "the frame's left side, not dashed"},
      {341, 100, Colors::kBlack, "the frame's right side"},
      {100, 183, Colors::kBlack, "the frame's bottom"},
      {1, 1, Colors::kWhite, "inside the frame"},
  };
  DrawValueChart(canvas, list, stats);
  DrawHistogramChart(canvas, list, stats);
  ExpectPixels(canvas.Image(), cleared);
  EXPECT_EQ(PixelAt(canvas.Image(), 37, 140), Colors::kWhite) << "the value chart's bar is gone";
  EXPECT_EQ(PixelAt(canvas.Image(), 34, 120), Colors::kRed) << "the histogram's bar";
  DrawValueChart(canvas, list, stats);
  ExpectPixels(canvas.Image(), cleared);
  EXPECT_EQ(PixelAt(canvas.Image(), 34, 120), Colors::kGreen) << "the value chart's bar again";
}

}  // namespace
}  // namespace statistika::charts
