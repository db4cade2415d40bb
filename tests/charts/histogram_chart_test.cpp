// SPDX-License-Identifier: MIT
#include "charts/histogram_chart.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "charts/raster_canvas.h"
#include "core/statistics.h"
#include "pixels.h"
#include "recording_canvas.h"

namespace statistika::charts {
namespace {

using Calls = std::vector<std::string>;

struct HistogramCase {
  const char* name;
  std::vector<double> items;
  std::map<int, int> bins;          // bin → items in it; every other bin is empty
  std::map<int, std::string> bars;  // bin → the rectangle it asks for
};

const HistogramCase kHistogramCases[] = {
    {"one item of 0",
     {0},
     {{1, 1}},
     {{1, "Rectangle 33 150 36 50"}, {2, "Rectangle 36 150 39 150"}}},
    {"one item away from 0: no bin holds it", {7}, {}, {{1, "Rectangle 33 150 36 150"}}},
    {"items 0 and 10",
     {0, 10},
     {{1, 1}, {100, 1}},
     {{1, "Rectangle 33 150 36 100"}, {100, "Rectangle 330 150 333 100"}}},
    {"three of seven items in one bin",
     {1, 1, 1, 2, 3, 4, 5},
     {{1, 3}},
     {{1, "Rectangle 33 150 36 107"}}},  // 300 / 7 = 42.9
    {"half a percent rounds to even",
     std::vector<double>(200, 1.0),
     {{3, 1}, {4, 3}},
     {{3, "Rectangle 39 150 42 150"}, {4, "Rectangle 42 150 45 148"}}},  // 0.5 and 1.5
    {"bin 101 is drawn", {0, 10}, {{101, 2}}, {{101, "Rectangle 333 150 336 50"}}},
};

TEST(HistogramChart, BarHeightIsTheBinsShareInPercent) {
  for (const HistogramCase& row : kHistogramCases) {
    Statistics stats;
    for (const auto& [bin, items] : row.bins) {
      stats.Histogram[bin] = items;
    }
    RecordingCanvas canvas;
    DrawHistogramChart(canvas, ListOf(row.items), stats);
    for (const auto& [bin, bar] : row.bars) {
      EXPECT_EQ(canvas.Calls().at(1 + bin), bar) << row.name << ", bin " << bin;
    }
  }
}

TEST(HistogramChart, DrawsBinsOneToHundredAndOneThenTheAxisWithoutTouchingThePen) {
  Statistics stats;
  stats.Histogram[102] = 1;  // bins above 101 never receive items and are not drawn
  RecordingCanvas canvas;
  DrawHistogramChart(canvas, ListOf({5}), stats);
  const Calls& calls = canvas.Calls();
  ASSERT_EQ(calls.size(), 2u + 101u + 5u);
  EXPECT_EQ(calls[0], "Rectangle 0 0 342 184");
  EXPECT_EQ(calls[1], "Brush 255 0 0");
  EXPECT_EQ(calls[2], "Rectangle 33 150 36 150");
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
    std::map<int, int> bins;
    int column;  // the middle column of the bar to look at
    int top;     // its top row; the bar ends on row 149
  };
  const Case cases[] = {
      {"one item of 0", "histogram_one_zero", {0}, {{1, 1}}, 34, 50},
      {"items 0 and 10, first bin", "histogram_0_and_10", {0, 10}, {{1, 1}, {100, 1}}, 34, 100},
      {"items 0 and 10, bin 100", "histogram_0_and_10", {0, 10}, {{1, 1}, {100, 1}}, 331, 100},
      {"three of seven items",
       "histogram_3_of_7",
       {1, 1, 1, 2, 3, 4, 5},
       {{1, 3}, {20, 1}, {40, 1}, {60, 1}, {100, 1}},
       34,
       107},
  };
  for (const Case& row : cases) {
    Statistics stats;
    for (const auto& [bin, items] : row.bins) {
      stats.Histogram[bin] = items;
    }
    RasterCanvas canvas(342, 184);
    DrawHistogramChart(canvas, ListOf(row.items), stats);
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
  RasterCanvas canvas(342, 184);
  DrawHistogramChart(canvas, ListOf({7}), Statistics{});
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
