// SPDX-License-Identifier: MIT
#include "charts/histogram_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "charts/chart_geometry.h"
#include "charts/raster_canvas.h"
#include "computed_statistics.h"
#include "core/separator.h"
#include "core/statistics.h"
#include "pixels.h"
#include "recording_canvas.h"

namespace statistika::charts {
namespace {

using Calls = std::vector<std::string>;

// Each list's histogram comes from the core, so every case is one the window can show.
struct HistogramCase {
  const char* name;
  std::vector<double> items;
  std::map<int, std::string> bars;  // bin → the rectangle it asks for
};

const HistogramCase kHistogramCases[] = {
    {"one item of 0 fills bin 1",
     {0},
     {{1, "Rectangle 33 150 36 50"}, {2, "Rectangle 36 150 39 150"}}},
    {"one item away from 0: the width is 0 and bin 1 holds it",
     {7},
     {{1, "Rectangle 33 150 36 50"}}},
    {"items 0 and 10: bins 1 and 100, each as full as the fullest",
     {0, 10},
     {{1, "Rectangle 33 150 36 50"},
      {2, "Rectangle 36 150 39 150"},
      {100, "Rectangle 330 150 333 50"}}},
    {"three of seven items in one bin, the others alone",
     {1, 1, 1, 2, 3, 4, 5},
     {{1, "Rectangle 33 150 36 50"}, {100, "Rectangle 330 150 333 117"}}},  // 100 / 3 = 33.3
    {"half a pixel rounds to even: 1 and 3 of the fullest 8",
     {0, 0, 0, 0, 0, 0, 0, 0, 50, 100, 100, 100},
     {{1, "Rectangle 33 150 36 50"},
      {51, "Rectangle 183 150 186 138"},     // 12.5
      {100, "Rectangle 330 150 333 112"}}},  // 37.5
    {"the maximum lies on the last bin's upper bound: bin 100 holds it",
     {1, 4},
     {{100, "Rectangle 330 150 333 50"}}},
    {"a range up to the largest double",
     {1.7976931348623157e308, -1e292},
     {{1, "Rectangle 33 150 36 50"},
      {2, "Rectangle 36 150 39 150"},
      {100, "Rectangle 330 150 333 50"}}},
};

TEST(HistogramChart, FullestBinIsTheChartsHeight) {
  for (const HistogramCase& row : kHistogramCases) {
    const core::ItemList list = ListOf(row.items);
    RecordingCanvas canvas;
    DrawHistogramChart(canvas, list, ComputedStatistics(list));
    for (const auto& [bin, bar] : row.bars) {
      EXPECT_EQ(canvas.Calls().at(1 + bin), bar) << row.name << ", bin " << bin;
    }
  }
}

TEST(HistogramChart, DrawsTheHundredBinsTheBoxPlotThenTheAxisWithoutTouchingThePen) {
  const core::ItemList list = ListOf({5});
  RecordingCanvas canvas;
  DrawHistogramChart(canvas, list, ComputedStatistics(list));
  const Calls& calls = canvas.Calls();
  constexpr std::size_t kBoxPlotCalls = 11;  // one item: every part on one column
  ASSERT_EQ(calls.size(), 2u + 100u + kBoxPlotCalls + 7u);
  EXPECT_EQ(calls[0], "Rectangle 0 0 342 184");
  EXPECT_EQ(calls[1], "Brush 255 0 0");
  EXPECT_EQ(calls[2], "Rectangle 33 150 36 50");
  EXPECT_EQ(calls[101], "Rectangle 330 150 333 150");
  EXPECT_EQ(calls[102], "MoveTo 33 18") << "the box plot's whiskers";
  for (const std::string& call : calls) EXPECT_NE(call.rfind("Pen", 0), 0u) << call;
  EXPECT_EQ(Calls(calls.end() - 7, calls.end()), (Calls{
                                                     "Brush 255 255 255",
                                                     "MoveTo 30 150",
                                                     "LineTo 339 150",
                                                     "TextOut 30 153 min",
                                                     "TextOut 320 153 max",
                                                     "TextOut 30 166 5",
                                                     "TextOut 320 166 5",
                                                 }));
}

// 325 items of 0 and 9675 of 1 to 99 in turn, each of those in its own bin 97 or 98 times.
std::vector<double> FullestBinOf325() {
  std::vector<double> items(325, 0.0);
  for (int k = 0; k < 9675; ++k) items.push_back(1 + k % 99);
  return items;
}

// Every bin holds 100 of 10,000 items: 0, 1, …, 99 in turn, and the maximum 100 once in place
// of a 99, as the last bin holds both.
std::vector<double> EveryBinEquallyFull() {
  std::vector<double> items;
  for (int k = 0; k < 10000; ++k) items.push_back(k % 100);
  items.back() = 100;
  return items;
}

// The fullest bin's count and share, written last, above the bars; none where one bin holds
// every item, whose bar is then as high as its share in percent.
TEST(HistogramChart, WritesWhatTheFullestBinHolds) {
  struct Case {
    const char* name;
    std::vector<double> items;
    const char* label;  // nullptr: no label
  };
  const Case cases[] = {
      {"one item", {7}, nullptr},
      {"all items equal", {3, 3, 3}, nullptr},
      {"1 of 2", {0, 10}, "TextOut 30 35 nejvíce 1 položka (50 %)"},
      // The share to three significant digits.
      {"2 of 3", {0, 0, 10}, "TextOut 30 35 nejvíce 2 položky (66,7 %)"},
      {"1 of 14",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       "TextOut 30 35 nejvíce 1 položka (7,14 %)"},
      {"4 of 5", {0, 0, 0, 0, 10}, "TextOut 30 35 nejvíce 4 položky (80 %)"},
      {"5 of 6", {0, 0, 0, 0, 0, 10}, "TextOut 30 35 nejvíce 5 položek (83,3 %)"},
      {"325 of 10,000", FullestBinOf325(), "TextOut 30 35 nejvíce 325 položek (3,25 %)"},
      {"every bin equally full", EveryBinEquallyFull(), "TextOut 30 35 nejvíce 100 položek (1 %)"},
  };
  core::ScopedSeparator comma(U',');
  for (const Case& row : cases) {
    const core::ItemList list = ListOf(row.items);
    RecordingCanvas canvas;
    DrawHistogramChart(canvas, list, ComputedStatistics(list));
    const std::string last = canvas.Calls().back();
    if (row.label == nullptr) {
      EXPECT_EQ(last.substr(0, 15), "TextOut 320 166") << row.name;
    } else {
      EXPECT_EQ(last, row.label) << row.name;
    }
  }
}

// The range's ends under «min» and «max»; a maximum wider than the room under «max» ends at the
// axis's right end.
TEST(HistogramChart, WritesTheRangeUnderItsEnds) {
  struct Case {
    const char* name;
    std::vector<double> items;
    const char* minimum;
    const char* maximum;
  };
  const Case cases[] = {
      {"short", {-2.5, 10, 3}, "TextOut 30 166 -2,5", "TextOut 320 166 10"},
      {"long maximum", {0, 123456.789}, "TextOut 30 166 0", "TextOut 279 166 123456,789"},
      {"exponents", {1e-300, 2.5e-300}, "TextOut 30 166 1E-300", "TextOut 291 166 2,5E-300"},
  };
  core::ScopedSeparator comma(U',');
  for (const Case& row : cases) {
    const core::ItemList list = ListOf(row.items);
    RecordingCanvas canvas;
    DrawHistogramChart(canvas, list, ComputedStatistics(list));
    const Calls& calls = canvas.Calls();
    const auto at = std::find(calls.begin(), calls.end(), "TextOut 320 153 max");
    ASSERT_GT(std::distance(at, calls.end()), 2) << row.name;
    EXPECT_EQ(*(at + 1), row.minimum) << row.name;
    EXPECT_EQ(*(at + 2), row.maximum) << row.name;
  }
}

TEST(HistogramChartPixels, BarsStandOnTheAxis) {
  struct Case {
    const char* name;
    const char* picture;
    std::vector<double> items;
    int column;  // the middle column of the bar to look at
    int top;     // its top row; the bar ends on row 149
  };
  const Case cases[] = {
      {"one item of 0", "histogram_one_zero", {0}, 34, 50},
      {"items 0, 0 and 10, first bin", "histogram_0_0_and_10", {0, 0, 10}, 34, 50},
      {"items 0, 0 and 10, bin 100", "histogram_0_0_and_10", {0, 0, 10}, 331, 100},
      {"three of seven items", "histogram_3_of_7", {1, 1, 1, 2, 3, 4, 5}, 34, 50},
      {"one of seven items", "histogram_3_of_7", {1, 1, 1, 2, 3, 4, 5}, 331, 117},
  };
  for (const Case& row : cases) {
    const core::ItemList list = ListOf(row.items);
    RasterCanvas canvas(342, 184);
    DrawHistogramChart(canvas, list, ComputedStatistics(list));
    const QImage& image = canvas.Image();
    SavePicture(image, row.picture);
    const int x = row.column;
    EXPECT_EQ(PixelAt(image, x, row.top - 1), Colors::kWhite) << row.name << ": above the bar";
    EXPECT_EQ(PixelAt(image, x, row.top), Colors::kBlack) << row.name << ": the bar's top";
    for (int y = row.top + 1; y < 149; ++y) {
      ASSERT_EQ(PixelAt(image, x, y), Colors::kRed) << row.name << ": the fill at row " << y;
    }
    EXPECT_EQ(PixelAt(image, x, 149), Colors::kBlack) << row.name << ": the bar's bottom";
    EXPECT_EQ(PixelAt(image, x, 150), Colors::kBlack) << row.name << ": the axis";
    EXPECT_EQ(PixelAt(image, x - 1, 120), Colors::kBlack) << row.name << ": the left side";
    EXPECT_EQ(PixelAt(image, x + 1, 120), Colors::kBlack) << row.name << ": the right side";
  }
}

// Whether any pixel in the columns [left, right) of the rows [top, bottom) is not white.
bool InkWithin(const QImage& image, int left, int right, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (PixelAt(image, x, y) != Colors::kWhite) return true;
    }
  }
  return false;
}

TEST(HistogramChartPixels, FullestBinsCountStandsAboveTheBars) {
  RasterCanvas twoBins(342, 184);
  const core::ItemList list = ListOf({0, 0, 10});
  DrawHistogramChart(twoBins, list, ComputedStatistics(list));
  SavePicture(twoBins.Image(), "histogram_peak_label");
  EXPECT_TRUE(InkWithin(twoBins.Image(), 30, 150, 35, 49)) << "«nejvíce 2 položky (…)»";
  EXPECT_FALSE(InkWithin(twoBins.Image(), 1, 341, 49, 50)) << "a free row above the bars";

  RasterCanvas oneItem(342, 184);
  DrawHistogramChart(oneItem, ListOf({7}), ComputedStatistics(ListOf({7})));
  EXPECT_FALSE(InkWithin(oneItem.Image(), 1, 341, kBoxBottom, 50)) << "one bin holds every item";
}

TEST(HistogramChartPixels, EmptyHistogramDrawsOnlyTheAxis) {
  // The core files every item in some bin, so no list gives an empty histogram; this one is made
  // by hand to show that bars of height 0 leave nothing but the axis.
  RasterCanvas canvas(342, 184);
  DrawHistogramChart(canvas, ListOf({7}), core::Statistics{});
  const QImage& image = canvas.Image();
  SavePicture(image, "histogram_empty");
  for (int x = 1; x < 341; ++x) {
    ASSERT_EQ(PixelAt(image, x, 149), Colors::kWhite) << "no bar at x " << x;
    const Color axis = x >= 30 && x < 339 ? Colors::kBlack : Colors::kWhite;
    ASSERT_EQ(PixelAt(image, x, 150), axis) << "the axis at x " << x;
  }
}

}  // namespace
}  // namespace statistika::charts
