// SPDX-License-Identifier: MIT
#include "charts/histogram_chart.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "charts/raster_canvas.h"
#include "computed_statistics.h"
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
    {"items 0 and 10: bins 1 and 100",
     {0, 10},
     {{1, "Rectangle 33 150 36 100"},
      {100, "Rectangle 330 150 333 100"},
      {101, "Rectangle 333 150 336 150"}}},
    {"three of seven items in one bin",
     {1, 1, 1, 2, 3, 4, 5},
     {{1, "Rectangle 33 150 36 107"}}},  // 300 / 7 = 42.9
    {"half a pixel rounds to even: 1 and 3 of 8 items",
     {0, 2.5, 3.5, 3.5, 3.5, 50, 50, 100},
     {{3, "Rectangle 39 150 42 138"}, {4, "Rectangle 42 150 45 112"}}},  // 12.5 and 37.5
    {"bin 101 is drawn: bin 100 ends at 100 × 0.03 + 1, just short of the maximum 4",
     {1, 4},
     {{100, "Rectangle 330 150 333 150"}, {101, "Rectangle 333 150 336 100"}}},
};

TEST(HistogramChart, BarHeightIsTheBinsShareInPercent) {
  for (const HistogramCase& row : kHistogramCases) {
    const core::ItemList list = ListOf(row.items);
    RecordingCanvas canvas;
    DrawHistogramChart(canvas, list, ComputedStatistics(list));
    for (const auto& [bin, bar] : row.bars) {
      EXPECT_EQ(canvas.Calls().at(1 + bin), bar) << row.name << ", bin " << bin;
    }
  }
}

TEST(HistogramChart, DrawsBinsOneToHundredAndOneThenTheAxisWithoutTouchingThePen) {
  const core::ItemList list = ListOf({5});
  core::Statistics stats = ComputedStatistics(list);
  // The core never fills a bin above 101; only a state made by hand shows that the chart leaves
  // them out even when they hold something.
  stats.Histogram[102] = 1;
  RecordingCanvas canvas;
  DrawHistogramChart(canvas, list, stats);
  const Calls& calls = canvas.Calls();
  ASSERT_EQ(calls.size(), 2u + 101u + 5u);
  EXPECT_EQ(calls[0], "Rectangle 0 0 342 184");
  EXPECT_EQ(calls[1], "Brush 255 0 0");
  EXPECT_EQ(calls[2], "Rectangle 33 150 36 50");
  EXPECT_EQ(calls[102], "Rectangle 333 150 336 150");
  EXPECT_EQ(Calls(calls.end() - 5, calls.end()), (Calls{
                                                     "Brush 255 255 255",
                                                     "MoveTo 30 150",
                                                     "LineTo 339 150",
                                                     "TextOut 30 153 min",
                                                     "TextOut 320 153 max",
                                                 }));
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
      {"items 0 and 10, first bin", "histogram_0_and_10", {0, 10}, 34, 100},
      {"items 0 and 10, bin 100", "histogram_0_and_10", {0, 10}, 331, 100},
      {"three of seven items", "histogram_3_of_7", {1, 1, 1, 2, 3, 4, 5}, 34, 107},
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
