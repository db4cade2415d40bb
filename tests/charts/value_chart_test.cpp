// SPDX-License-Identifier: MIT
#include "charts/value_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart_picture.h"
#include "charts/histogram_chart.h"
#include "charts/raster_canvas.h"
#include "computed_statistics.h"
#include "core/separator.h"
#include "core/statistics.h"
#include "pixels.h"
#include "recording_canvas.h"

namespace statistika::charts {
namespace {

using Calls = std::vector<std::string>;

// Checks the value chart in two ways: as the list of calls it makes on a recording canvas, and as
// pixels on a raster canvas. The recorded calls fix coordinates and order without a font, as a
// character there counts 6 pixels; the pixels show what ends up on top. The figures come from
// ComputedStatistics or are set by hand, where a test wants levels its list would not give. The
// numbers share one layout: the axis on row 150 from x = 30 up to 339, the chart's top on row 50,
// and the bar of item i from x = 30 + 3i.
core::Statistics Figures(double maximum, double mean) {
  core::Statistics stats;
  stats.Maximum = maximum;
  stats.Mean = mean;
  return stats;
}

// The whole sequence for one list, so a change in the order shows here first. The bar of 4 is 4 ×
// 20 = 80 pixels high, from row 130 up to 50; the mean 5 / 4 = 1.25 lies 25 above row 130, and its
// label starts 15 rows higher, at 90. The label 0 comes twice, the second time after the ticks, so
// that its cell lies over the first tick's lower end.
TEST(ValueChart, DrawsBarsLevelsAxisTicksAndLabelsInOrder) {
  const core::ItemList list = ListOf({4, -1, 0.5, 1.5});
  RecordingCanvas canvas;
  DrawValueChart(canvas, list, ComputedStatistics(list));
  // From -1 to 4: 20 pixels for each 1, the level of 0 on row 130.
  EXPECT_EQ(canvas.Calls(), (Calls{
                                "Rectangle 0 0 342 184",
                                "Brush 0 128 0",
                                "Rectangle 33 130 36 50",
                                "Rectangle 36 130 39 150",
                                "Rectangle 39 130 42 120",
                                "Rectangle 42 130 45 100",
                                "MoveTo 30 130",
                                "LineTo 339 130",
                                "Brush 255 255 255",
                                "PenStyle Dash",
                                "Pen 0 0 255",
                                "MoveTo 30 105",
                                "LineTo 339 105",
                                "Pen 255 0 0",
                                "MoveTo 30 50",
                                "LineTo 339 50",
                                "TextOut 250 35 max = 4",
                                // 15 characters of 6 pixels from 250 would pass 339 by one.
                                "TextOut 249 90 A-průměr = 1.25",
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

// With no items the figures still set the scale: 2 of 8 is 25 pixels, row 125. No bar follows the
// green brush, no line marks the level of 0, and the one tick is that of position 0.
TEST(ValueChart, EmptyListDrawsTheFiguresLastComputed) {
  RecordingCanvas canvas;
  DrawValueChart(canvas, core::ItemList{}, Figures(8, 2));
  // clang-format off
  EXPECT_EQ(canvas.Calls(), (Calls{
      "Rectangle 0 0 342 184",
      "Brush 0 128 0",
      "Brush 255 255 255",
      "PenStyle Dash",
      "Pen 0 0 255",
      "MoveTo 30 125",
      "LineTo 339 125",
      "Pen 255 0 0",
      "MoveTo 30 50",
      "LineTo 339 50",
      "TextOut 250 35 max = 8",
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

// One item, drawn over the span from min(0, minimum) to max(0, maximum).
struct BarCase {
  const char* name;
  // The test passes it as the mean too; that moves the mean's line, which is drawn after the bar.
  double value;
  // Chosen apart from the value, so that one bar can be tried in the span of a longer list.
  double minimum, maximum;
  std::string bar;
};

// The double nearest 0.1 is slightly more than 0.1, so 100 × 0.1 / 4 is slightly more than 2.5 and
// gives 3 pixels, row 147. In double arithmetic the product rounds to 10 and the quotient to 2.5,
// which would go to the even 2, row 148. Likewise 0.3 has to give 7 pixels, not 8.
const BarCase kBarCases[] = {
    {"extended precision: 100 × 0.1 / 4 lies just above 2.5", 0.1, 0.1, 4,
     "Rectangle 33 150 36 147"},
    {"extended precision: 100 × 0.3 / 4 lies just below 7.5", 0.3, 0.3, 4,
     "Rectangle 33 150 36 143"},
    {"half a pixel rounds to even: 12.5 down", 0.5, 0.5, 4, "Rectangle 33 150 36 138"},
    {"half a pixel rounds to even: 37.5 up", 1.5, 1.5, 4, "Rectangle 33 150 36 112"},
    {"every item 0: the span counts as 1", 0, 0, 0, "Rectangle 33 150 36 150"},
    {"-0 is not negative", -0.0, -0.0, 2, "Rectangle 33 150 36 150"},
    {"a negative item hangs from the level of 0", -1, -1, 4, "Rectangle 33 130 36 150"},
    {"the maximum of a list with a negative item", 4, -1, 4, "Rectangle 33 130 36 50"},
    {"an all-negative list hangs from the top", -3, -8, -3, "Rectangle 33 50 36 88"},
    {"the minimum of an all-negative list", -8, -8, -3, "Rectangle 33 50 36 150"},
    {"a negative minimum with a maximum of 0", -0.25, -0.25, 0, "Rectangle 33 50 36 150"},
    {"the largest doubles: 0 halfway", -1.7976931348623157e308, -1.7976931348623157e308,
     1.7976931348623157e308, "Rectangle 33 100 36 150"},
    {"a subnormal maximum", 5e-324, 5e-324, 5e-324, "Rectangle 33 150 36 50"},
    {"far below a small maximum: 0 at the top", 1, -1e12, 1, "Rectangle 33 50 36 50"},
};

TEST(ValueChart, BarsGrowFromTheLevelOfZeroAcrossTheSpan) {
  for (const BarCase& row : kBarCases) {
    RecordingCanvas canvas;
    // An array of one converts to the span of items that DrawValueChart takes.
    const double item[] = {row.value};
    // The figures are in the order minimum, maximum, mean.
    DrawValueChart(canvas, item, {row.minimum, row.maximum, row.value});
    // The bar is the third call, after the clearing rectangle and the green brush; the size is
    // asserted first because indexing a shorter list would be out of range.
    ASSERT_GE(canvas.Calls().size(), 3u);
    EXPECT_EQ(canvas.Calls()[2], row.bar) << row.name;
  }
}

// Lists with negative items, with the figures the core computes for them: the bars from the
// level of 0, its line, and the mean's and the maximum's lines, in the order they are drawn.
struct NegativeListCase {
  const char* name;
  // In the order of the bars: item i has the call that starts at x = 30 + 3i.
  std::vector<double> items;
  Calls bars;
  // The three rows are distances from the axis: in the mixed list 0 is 100 / 150 of the span above
  // the minimum, 66.7 pixels, rounded to 67, and 150 - 67 = 83.
  int zeroRow;
  int meanRow;
  int maximumRow;
};

// The ends are rounded as places in the span, not as heights from the rounded level of 0. -20 is
// 80 / 150 of the span above -100, 53.3 pixels, which gives row 97; its own height of 13.3 counted
// down from row 83 would give 96.
const NegativeListCase kNegativeListCases[] = {
    {"mixed: -100 to 50, 0 on row 83",
     {-100, 50, 30, -20, 10},
     {"Rectangle 33 83 36 150", "Rectangle 36 83 39 50", "Rectangle 39 83 42 63",
      "Rectangle 42 83 45 97", "Rectangle 45 83 48 77"},
     83,
     87,  // -6
     50},
    {"all negative: -8 to 0, 0 at the top",
     {-5, -3, -8},
     {"Rectangle 33 50 36 112", "Rectangle 36 50 39 88", "Rectangle 39 50 42 150"},
     50,
     117,  // -5,33…
     88},
    {"a maximum of 0: its line on the level of 0",
     {-4, 0},
     {"Rectangle 33 50 36 150", "Rectangle 36 50 39 50"},
     50,
     100,
     50},
};

TEST(ValueChart, NegativeItemsHangFromTheLevelOfZeroWithinTheChart) {
  for (const NegativeListCase& row : kNegativeListCases) {
    const core::ItemList list = ListOf(row.items);
    RecordingCanvas canvas;
    DrawValueChart(canvas, list, ComputedStatistics(list));
    // The expected start is put together in drawing order: the cleared surface, the green brush,
    // the bars, then the three lines with the settings between them.
    Calls expected{"Rectangle 0 0 342 184", "Brush 0 128 0"};
    expected.insert(expected.end(), row.bars.begin(), row.bars.end());
    const auto line = [](int y) {
      return Calls{"MoveTo 30 " + std::to_string(y), "LineTo 339 " + std::to_string(y)};
    };
    // The line of 0 comes before the change to dashes and so stays solid. The maximum follows the
    // mean, so where both fall on one row the maximum's dashes cover the mean's.
    const Calls levels[] = {line(row.zeroRow),
                            {"Brush 255 255 255", "PenStyle Dash", "Pen 0 0 255"},
                            line(row.meanRow),
                            {"Pen 255 0 0"},
                            line(row.maximumRow)};
    for (const Calls& calls : levels) expected.insert(expected.end(), calls.begin(), calls.end());
    // Taking more calls than were recorded would run past the end of the list below, so the length
    // is asserted first.
    ASSERT_GE(canvas.Calls().size(), expected.size()) << row.name;
    // Only the beginning is compared; labels, axis and ticks follow it and have their own tests.
    EXPECT_EQ(Calls(canvas.Calls().begin(), canvas.Calls().begin() + std::ssize(expected)),
              expected)
        << row.name;
  }
}

// Where the two level labels go, with the recording canvas's characters of 6 pixels.
struct LevelLabelCase {
  const char* name;
  // In the order minimum, maximum, mean; the levels need nothing else, as no items are drawn.
  ValueChartFigures figures;
  // The full calls, position and text, so a case fixes the place of a label as well as its number
  // format.
  std::string maximumLabel;
  std::string meanLabel;
};

// A label starts at x = 250, or further left if it would pass 339. It stands 15 rows above its
// line, or 3 below it where the cell above would reach another line. Mean 85 of 100 is on row 65,
// and 65 - 15 = 50 is the maximum's row, so the label goes to 68. Mean 84 is on row 66, and 51 is
// just clear. Mean -6 on row 87 would cover the level of 0 on row 83, so its label starts at 90.
const LevelLabelCase kLevelLabelCases[] = {
    {"a long mean ends at the axis's end: 27 characters from 339 - 162",
     {0, 37.9, 21.4916666666667},
     "TextOut 250 35 max = 37,9",
     "TextOut 177 78 A-průměr = 21,4916666666667"},
    {"10; 10; 9,9: on the maximum's row the mean's label goes below its line",
     {9.9, 10, 29.9 / 3},
     "TextOut 250 35 max = 10",
     "TextOut 177 53 A-průměr = 9,96666666666667"},
    {"15 rows below the maximum, above its line the label would reach that line",
     {0, 100, 85},
     "TextOut 250 35 max = 100",
     "TextOut 250 68 A-průměr = 85"},
    {"16 rows below the maximum the label fits above its line",
     {0, 100, 84},
     "TextOut 250 35 max = 100",
     "TextOut 250 51 A-průměr = 84"},
    {"a long maximum ends at the axis's end too",
     {0, 1.23456789012345e-300, 0},
     "TextOut 177 35 max = 1,23456789012345E-300",
     "TextOut 250 135 A-průměr = 0"},
    {"-6 just below the level of 0 on row 83: the mean's label goes below its line",
     {-100, 50, -6},
     "TextOut 250 35 max = 50",
     "TextOut 250 90 A-průměr = -6"},
    {"2 just above the level of 0: the mean's label stays above its line",
     {-100, 50, 2},
     "TextOut 250 35 max = 50",
     "TextOut 250 67 A-průměr = 2"},
    {"all negative: both labels above their lines, far apart",
     {-8, -3, -16.0 / 3},
     "TextOut 250 73 max = -3",
     "TextOut 171 102 A-průměr = -5,33333333333333"},
};

TEST(ValueChart, LevelLabelsEndAtTheAxisEndAndKeepOffTheMaximum) {
  // The expected texts have decimal commas, so this has to stand before the first chart is drawn.
  core::ScopedSeparator comma(U',');
  for (const LevelLabelCase& row : kLevelLabelCases) {
    RecordingCanvas canvas;
    DrawValueChart(canvas, std::span<const double>{}, row.figures);
    const Calls& calls = canvas.Calls();
    // Searched for by its text, because the line for the level of 0 is drawn in some cases and not
    // in others, which shifts the calls.
    const auto maximumLabel = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
      return c.starts_with("TextOut") && c.find("max = ") != std::string::npos;
    });
    ASSERT_NE(maximumLabel, calls.end()) << row.name;
    // The mean's label is expected right after the maximum's; this keeps the comparison below from
    // reading past the last call.
    ASSERT_NE(maximumLabel + 1, calls.end()) << row.name;
    EXPECT_EQ(*maximumLabel, row.maximumLabel) << row.name;
    EXPECT_EQ(*(maximumLabel + 1), row.meanLabel) << row.name;
  }
}

// Where tick i hangs below the axis, as a MoveTo to its lower end and a line up to the axis.
struct TickRow {
  int i;
  // 31 + 3i, the middle column of the bar of item i.
  int x;
  // 156 for a long tick, 154 for a middle one, 152 for a short one.
  int bottom;
};

// One of each length near the start, and the last two, which show that the row of ticks ends with
// the last item: 31 + 3 × 25 = 106.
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
  // The iterator is stepped back and forward below, which needs a call that was found.
  ASSERT_NE(countLabel, calls.end());
  EXPECT_EQ(*(countLabel - 1), "TextOut 30 155 0");
  // What lies between the count label and the three position labels 0, 10 and 20 at the very end.
  const Calls ticks(countLabel + 1, calls.end() - 3);
  // Items 1 to 25 and position 0 make 26 ticks of two calls. An extra call of another kind would
  // show up here, before it shifts the indices below.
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
  // Coordinates in the image's own pixels, so the tables fit a chart drawn at scale 1.
  int x, y;
  Color color;
  const char* what;
};

void ExpectPixels(const QImage& image, const std::vector<Pixel>& pixels) {
  // Failures do not stop the loop, so one run reports each wrong pixel with its description.
  for (const Pixel& p : pixels) {
    EXPECT_EQ(PixelAt(image, p.x, p.y), p.color) << p.what << " at " << p.x << ", " << p.y;
  }
}

// A dashed line from x = 30 starts with 4 pixels on, then 2 off, over the given background.
void ExpectDashedRow(const QImage& image, int y, int from, Color color,
                     Color background = Colors::kWhite) {
  // The start of the check can be moved past the bars, while the dashes still count from x = 30:
  // with from = 45 the first pixel is 15 along, 15 % 6 = 3, the last one of a dash, and 46 and 47
  // are the gap.
  for (int x = from; x < 339; ++x) {
    const Color expected = (x - 30) % 6 < 4 ? color : background;
    ASSERT_EQ(PixelAt(image, x, y), expected) << "row " << y << " at x " << x;
  }
  EXPECT_EQ(PixelAt(image, 339, y), background) << "the line ends before x = 339";
  EXPECT_EQ(PixelAt(image, 29, y), background) << "the line starts at x = 30";
}

TEST(ValueChartPixels, BarsWithOutlineFillAndExcludedEdges) {
  RasterCanvas canvas(342, 184);
  // The figures are set by hand without a minimum, so the span is 0 to 4 with 0 on the axis. The
  // item -0.5 then hangs below the axis by 12 pixels, rows 150 to 161, instead of raising the
  // level of 0.
  DrawValueChart(canvas, ListOf({4, 2, -0.5}), Figures(4, 5.5 / 3));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_three_items");
  // The bar of item 2 covers columns 36 to 38 and rows 100 to 149, that of item 3 columns 39 to
  // 41. The tick of position 3 is at x = 40, drawn after the bars and short, so it covers rows 151
  // and 152 and leaves row 153 green.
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
  // The bars end before x = 42, so from 45 on nothing else lies on this row.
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
    // The position the tick marks, counted from 0; it serves the messages.
    int i;
    int x;
    int lastRow;   // the tick's lowest row that can be seen
    int clearRow;  // the white row below it, or 0 where a label lies there
  };
  // A long tick is drawn down to row 156, but the label's cell from row 155 on is written over it,
  // so row 154 is the last one to look for. The ticks of 5 and 25 have no label over them and show
  // their true end.
  const TickPixels ticks[] = {
      {0, 31, 154, 0},      // long, its end under the label "0"
      {1, 34, 152, 153},    // short
      {5, 46, 154, 155},    // middle
      {10, 61, 154, 0},     // long, its end under the label "10"
      {24, 103, 152, 153},  // short
      {25, 106, 154, 155},  // the last item's, middle
  };
  for (const TickPixels& tick : ticks) {
    // Row 150 would be black without any tick, as it is the axis itself.
    for (int y = 151; y <= tick.lastRow; ++y) {
      EXPECT_EQ(PixelAt(image, tick.x, y), Colors::kBlack) << "tick " << tick.i << " at row " << y;
    }
    if (tick.clearRow != 0) {
      EXPECT_EQ(PixelAt(image, tick.x, tick.clearRow), Colors::kWhite)
          << "tick " << tick.i << " ends above row " << tick.clearRow;
    }
  }
  EXPECT_EQ(PixelAt(image, 47, 151), Colors::kWhite) << "nothing between two ticks";
  // 31 + 3 × 26 = 109 is where a tick for a 26th item would be.
  EXPECT_EQ(PixelAt(image, 109, 151), Colors::kWhite) << "no tick past the last item";
}

// The lower left corner of a small chart, pixel for pixel, away from the labels: the axis from
// x = 30, the ticks of positions 0 to 3, the bars' bottoms and a negative bar of 5 pixels.
TEST(ValueChartPixels, AroundTheAxisStartPixelForPixel) {
  RasterCanvas canvas(342, 184);
  // -0.2 of 4 is 5 pixels, rows 150 to 154, so the bar's bottom is the last row copied and the
  // label's cell from row 155 stays out. The mean's line on row 102 is outside the copy too.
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

// Each bar's first column holds nothing above the chart's top row 50 or below the axis.
void ExpectBarsWithinTheChart(const QImage& image, int count) {
  for (int i = 1; i <= count; ++i) {
    // The first column, because the ticks hang from the middle one, 3i + 31, and would count as
    // ink below the axis.
    const int x = 3 * i + 30;
    // Row 0 is the frame.
    for (int y = 1; y < 50; ++y) {
      ASSERT_EQ(PixelAt(image, x, y), Colors::kWhite) << "above bar " << i << " at row " << y;
    }
    // Row 155 is the first that a position label may write on.
    for (int y = 151; y < 155; ++y) {
      ASSERT_EQ(PixelAt(image, x, y), Colors::kWhite) << "below bar " << i << " at row " << y;
    }
  }
}

// From x = 30 up to, not including, x = end: a solid black row.
void ExpectSolidRow(const QImage& image, int y, int end) {
  // The pixel at the end itself is left to the caller, which knows what lies there.
  for (int x = 30; x < end; ++x) {
    ASSERT_EQ(PixelAt(image, x, y), Colors::kBlack) << "row " << y << " at x " << x;
  }
  EXPECT_EQ(PixelAt(image, 29, y), Colors::kWhite) << "the line starts at x = 30";
}

// -100 to 50 over 100 rows: the level of 0 on row 83, the mean -6 on row 87 with its label below.
TEST(ValueChartPixels, MixedListHangsNegativeBarsFromTheLevelOfZero) {
  const core::ItemList list = ListOf({-100, 50, 30, -20, 10});
  // The minimum -100 reaches the axis: its bar ends with row 149 and the axis follows on 150.
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, list, ComputedStatistics(list));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_mixed_signs");
  // Columns 34, 37, 40, 43 and 46 are the middles of the five bars. Whether a dashed line shows
  // there depends on its phase: (34 - 30) % 6 = 4 is in a gap, so the green of -100 shows through
  // on row 87, while 43 gives 1, inside a dash, and is blue. The solid line of 0 covers the tops
  // of the hanging bars.
  ExpectPixels(image, {
                          {34, 82, Colors::kWhite, "above -100"},
                          {34, 83, Colors::kBlack, "the level of 0 over the top of -100"},
                          {34, 84, Colors::kGreen, "the fill of -100"},
                          {34, 87, Colors::kGreen, "the fill of -100 in a gap of the mean's line"},
                          {34, 148, Colors::kGreen, "the fill of -100"},
                          {34, 149, Colors::kBlack, "the bottom of -100, the minimum"},
                          {34, 150, Colors::kBlack, "the axis under it"},
                          {33, 120, Colors::kBlack, "the left side of -100"},
                          {35, 120, Colors::kBlack, "the right side of -100"},
                          {37, 49, Colors::kWhite, "above 50"},
                          {37, 50, Colors::kRed, "the maximum's line over the top of 50"},
                          {37, 51, Colors::kGreen, "the fill of 50"},
                          {37, 82, Colors::kBlack, "the bottom of 50, just above the level of 0"},
                          {37, 84, Colors::kWhite, "nothing below a bar that stands up"},
                          {40, 62, Colors::kWhite, "above 30"},
                          {40, 63, Colors::kBlack, "the top of 30"},
                          {40, 82, Colors::kBlack, "the bottom of 30"},
                          {43, 82, Colors::kWhite, "above -20"},
                          {43, 84, Colors::kGreen, "the fill of -20"},
                          {43, 87, Colors::kBlue, "the mean's line across -20"},
                          {43, 96, Colors::kBlack, "the bottom of -20"},
                          {43, 97, Colors::kWhite, "below -20"},
                          {46, 76, Colors::kWhite, "above 10"},
                          {46, 77, Colors::kBlack, "the top of 10"},
                          {46, 78, Colors::kGreen, "the fill of 10"},
                          {339, 83, Colors::kWhite, "the level of 0 ends before x = 339"},
                      });
  // The mean's label stands below its line, clear of the level of 0.
  ExpectSolidRow(image, 83, 339);
  // The fifth bar ends before x = 48. Further left the tops and fills of bars would stand in the
  // gaps instead of white.
  ExpectDashedRow(image, 50, 48, Colors::kRed);
  ExpectDashedRow(image, 87, 48, Colors::kBlue);
  ExpectBarsWithinTheChart(image, 5);
}

// -8 to 0 over 100 rows: the level of 0 on the top row 50, the maximum -3 on row 88 and the mean
// -5,33… on row 117.
TEST(ValueChartPixels, AllNegativeListHangsFromTheTop) {
  const core::ItemList list = ListOf({-5, -3, -8});
  RasterCanvas canvas(342, 184);
  // The span is -8 to 0. -5 is 3 / 8 of it above the minimum, 37.5 pixels, which rounds to 38 and
  // row 112; -3 is 62.5 pixels, which rounds to the even 62 and row 88.
  DrawValueChart(canvas, list, ComputedStatistics(list));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_all_negative");
  // A hanging bar leaves out its lower edge, so -3 ends on row 87 and its own level, the maximum's
  // line, runs directly below. At x = 34 and 40 the dashed lines have a gap, at 37 a dash.
  ExpectPixels(image, {
                          {34, 49, Colors::kWhite, "nothing above the level of 0"},
                          {34, 50, Colors::kBlack, "the level of 0 over the top of -5"},
                          {34, 51, Colors::kGreen, "the fill of -5"},
                          {34, 88, Colors::kGreen, "the fill of -5 in a gap of the maximum's line"},
                          {34, 110, Colors::kGreen, "the fill of -5"},
                          {34, 111, Colors::kBlack, "the bottom of -5"},
                          {34, 112, Colors::kWhite, "below -5"},
                          {37, 87, Colors::kBlack, "the bottom of -3, the maximum"},
                          {37, 88, Colors::kRed, "the maximum's line just below it"},
                          {37, 89, Colors::kWhite, "below -3"},
                          {40, 117, Colors::kGreen, "the fill of -8 in a gap of the mean's line"},
                          {40, 148, Colors::kGreen, "the fill of -8"},
                          {40, 149, Colors::kBlack, "the bottom of -8, the minimum"},
                          {40, 150, Colors::kBlack, "the axis under it"},
                          {339, 50, Colors::kWhite, "the level of 0 ends before x = 339"},
                      });
  ExpectSolidRow(image, 50, 339);
  // Three bars end before x = 42, from where the gaps are white.
  ExpectDashedRow(image, 88, 42, Colors::kRed);
  ExpectDashedRow(image, 117, 42, Colors::kBlue);
  ExpectBarsWithinTheChart(image, 3);
}

// Whether any pixel in the columns [left, right) of the rows [top, bottom) is not white.
bool InkWithin(const QImage& image, int left, int right, int top, int bottom) {
  // The ends right and bottom are left out, and the area has to lie within the image. For an
  // enlarged chart the caller multiplies the bounds by the scale.
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (PixelAt(image, x, y) != Colors::kWhite) return true;
    }
  }
  return false;
}

// Eleven items of 20 and one of 37,9: the mean «21,4916666666667» on row 93, its label from row
// 78, moved left so as to end at x = 339, on the screen and in the PNG at four times the size.
TEST(ValueChartPixels, LongLevelLabelEndsAtTheAxisEnd) {
  std::vector<double> items(11, 20.0);
  // The mean is (11 × 20 + 37.9) / 12 = 21.4916…, whose label of 27 characters is far too long to
  // start at x = 250.
  items.push_back(37.9);
  const core::ItemList list = ListOf(items);
  const core::Statistics stats = ComputedStatistics(list);
  // The label's comma is chosen while drawing, so this has to be in force before draw is run for
  // either picture.
  core::ScopedSeparator comma(U',');
  // Holds references to the list and the figures, which outlive both runs.
  const ChartDrawing draw = [&](Canvas& canvas) { DrawValueChart(canvas, list, stats); };
  QImage png;
  // Reads the PNG back from its bytes, so the checks below see what a viewer of the picture would;
  // without a decoded image they would have no pixels to read.
  ASSERT_TRUE(png.loadFromData(ChartPng(draw), "PNG"));
  SavePicture(png, "value_chart_long_mean_png");
  struct Output {
    const char* name;
    QImage image;
    // Pixels of the image for one unit of the chart, the factor for the bounds below.
    int scale;
  };
  for (const Output& output : {Output{"screen", ChartImage(draw, 1), 1}, Output{"PNG", png, 4}}) {
    const int s = output.scale;
    // Columns 339 and 340 lie between the axis's end and the frame at 341, so a label that ran on
    // would be the only ink there.
    EXPECT_FALSE(InkWithin(output.image, 339 * s, 341 * s, 60 * s, 92 * s))
        << output.name << ": nothing of the label past x = 339";
    // The rows stop before the mean's line on row 93, and the twelve bars end before x = 69, so
    // ink found here belongs to the label.
    EXPECT_TRUE(InkWithin(output.image, 330 * s, 339 * s, 78 * s, 92 * s))
        << output.name << ": the label's end just before x = 339";
    // Ink this far left shows that the label was moved and not cut off at the axis's end.
    EXPECT_TRUE(InkWithin(output.image, 180 * s, 200 * s, 78 * s, 92 * s))
        << output.name << ": the label's start left of x = 250";
  }
}

// 10; 10; 9,9: the mean's line falls on the maximum's row 50. The maximum's line and label show
// as they would alone, and the mean's label stands below the two lines.
TEST(ValueChartPixels, MeanOnTheMaximumsRowLeavesTheMaximumWhole) {
  const core::ItemList list = ListOf({10, 10, 9.9});
  RasterCanvas canvas(342, 184);
  DrawValueChart(canvas, list, ComputedStatistics(list));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_mean_by_maximum");
  RasterCanvas alone(342, 184);
  // The same items and the same maximum, so the two pictures can differ only through the mean.
  DrawValueChart(alone, list.Items(), {9.9, 10, 0});  // the mean far below, on the axis
  // Columns 100 to 340 and rows 30 to 50: the maximum's label with its line as the last row, short
  // of the frame at x = 341.
  const QRect maximumLabelAndLine(100, 30, 241, 21);
  EXPECT_TRUE(image.copy(maximumLabelAndLine) == alone.Image().copy(maximumLabelAndLine));
  ExpectDashedRow(image, 50, 42, Colors::kRed);
  // The label starts 3 rows below the shared row 50, at 53, which leaves 51 and 52 white.
  EXPECT_FALSE(InkWithin(image, 42, 341, 51, 53)) << "two free rows below the lines";
  EXPECT_TRUE(InkWithin(image, 177, 339, 53, 66)) << "the mean's label below its line";
}

TEST(ValueChartPixels, EmptyListBeforeAnyFigures) {
  RasterCanvas canvas(342, 184);
  // Maximum and mean are both 0, so their lines fall on row 150. The black axis is drawn after
  // them and hides their dashes.
  DrawValueChart(canvas, core::ItemList{}, core::Statistics{});
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_empty");
  for (int x = 30; x < 339; ++x) {
    ASSERT_EQ(PixelAt(image, x, 150), Colors::kBlack) << "the axis covers both levels at x " << x;
  }
  // Row 154 is the last above the cell of the label 0. A second tick would be at x = 34.
  ExpectPixels(image, {
                          {31, 151, Colors::kBlack, "the one tick"},
                          {31, 154, Colors::kBlack, "the one tick"},
                          {34, 151, Colors::kWhite, "no second tick"},
                          {34, 149, Colors::kWhite, "no bar"},
                      });
}

TEST(ValueChartPixels, ClampedBarRunsToTheBottomEdge) {
  RasterCanvas canvas(342, 184);
  // Over the span 0 to 1 the second bar would end 100 × 1e12 = 1e14 rows below the axis, beyond
  // what an int holds. The mean's line would lie just as far off the surface.
  DrawValueChart(canvas, ListOf({1, -1e12}), Figures(1, -5e11 + 0.5));
  const QImage& image = canvas.Image();
  SavePicture(image, "value_chart_clamped_bar");
  // The bar still shows its fill on the last row, 183, over the frame, because its bottom side
  // lies below the surface. At x = 34 the maximum's line has a gap, so the black top of the short
  // bar can be seen on row 50.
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
  // Pixels 4 along the top and down the left side would be the first of a gap if the frame were
  // dashed from its corner. The fifth one shows that the brush fills the inside with white.
  const std::vector<Pixel> cleared{
      {4, 0, Colors::kBlack, "the frame's top, not dashed"},
      {0, 4, Colors::kBlack, "the frame's left side, not dashed"},
      {341, 100, Colors::kBlack, "the frame's right side"},
      {100, 183, Colors::kBlack, "the frame's bottom"},
      {1, 1, Colors::kWhite, "inside the frame"},
  };
  DrawValueChart(canvas, list, stats);
  // Same canvas, nothing reset in between: the histogram clears the surface with the brush and pen
  // that the value chart left.
  DrawHistogramChart(canvas, list, stats);
  ExpectPixels(canvas.Image(), cleared);
  // The item 1 had its bar on rows 125 to 149 of columns 36 to 38, so this pixel was green before.
  EXPECT_EQ(PixelAt(canvas.Image(), 37, 140), Colors::kWhite) << "the value chart's bar is gone";
  EXPECT_EQ(PixelAt(canvas.Image(), 34, 120), Colors::kRed) << "the histogram's bar";
  // Now the other way round, with the settings the histogram left behind.
  DrawValueChart(canvas, list, stats);
  ExpectPixels(canvas.Image(), cleared);
  EXPECT_EQ(PixelAt(canvas.Image(), 34, 120), Colors::kGreen) << "the value chart's bar again";
}

}  // namespace
}  // namespace statistika::charts
