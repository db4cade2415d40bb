// SPDX-License-Identifier: MIT
// The value chart beyond the bars that fit the axis: every item in its column, and the ticks and
// labels stepping so that they stay whole and apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_geometry.h"
#include "charts/item_axis.h"
#include "charts/raster_canvas.h"
#include "charts/value_chart.h"
#include "core/statistics.h"
#include "pixels.h"
#include "recording_canvas.h"

namespace statistika::charts {
namespace {

using Calls = std::vector<std::string>;

// Items 1 to 101 high in a scattered order, so that neighbours differ.
constexpr int kLargestItem = 101;
core::ItemList ScatteredList(int count) {
  std::vector<double> items;
  for (int i = 1; i <= count; ++i) items.push_back(1 + (i * 37) % kLargestItem);
  return ListOf(items);
}

// The maximum's and the mean's lines together at the top. The maximum's label stands above every
// bar; the mean's goes below the lines and covers the bars' tops in its rows from x = 250.
constexpr int kLevelsRow = 50;
constexpr int kMeanLabelBottom = kLevelsRow + kLevelLabelDrop + kLevelLabelRise;
bool UnderTheMeansLabel(int x, int y) { return x >= kLevelLabelLeft && y < kMeanLabelBottom; }
core::Statistics TopLevels() {
  core::Statistics stats;
  stats.Maximum = kLargestItem;
  stats.Mean = kLargestItem;
  return stats;
}

struct Label {
  int x, y;
  std::string text;
};

Label ParseTextOut(const std::string& call) {
  std::istringstream in(call);
  std::string verb;
  Label label;
  in >> verb >> label.x >> label.y;
  std::getline(in >> std::ws, label.text);
  return label;
}

// The calls of the axis's labels: the count label, and the position labels after the ticks.
struct AxisLabels {
  Label count;
  std::vector<Label> positions;
};

AxisLabels AxisLabelsOf(const Calls& calls) {
  AxisLabels labels;
  auto call = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
    return c.starts_with("TextOut") && ParseTextOut(c).y == kCountLabelTop;
  });
  EXPECT_NE(call, calls.end());
  if (call == calls.end()) return labels;
  labels.count = ParseTextOut(*call);
  for (++call; call != calls.end(); ++call) {
    if (call->starts_with("TextOut")) labels.positions.push_back(ParseTextOut(*call));
  }
  return labels;
}

struct LabelRow {
  int count;
  const char* positions;  // the texts of the position labels, in order
  const char* countLabel;
};

const LabelRow kLabelRows[] = {
    {25, "0 10 20", "TextOut 105 166 25"},
    {99, "0 10 20 30 40 50 60 70 80 90", "TextOut 327 166 99"},  // ends at the axis's end
    // «100» would run past the axis's end; the count label is moved left to end there.
    {100, "0 10 20 30 40 50 60 70 80 90", "TextOut 321 166 100"},
    {101, "0 10 20 30 40 50 60 70 80 90", "TextOut 321 166 101"},
    {102, "0 10 20 30 40 50 60 70 80 90", "TextOut 321 166 102"},
    {161, "0 20 40 60 80 100 120 140", "TextOut 321 166 161"},
    {1000, "0 100 200 300 400 500 600 700 800 900", "TextOut 315 166 1000"},
    {10000, "0 1000 2000 3000 4000 5000 6000 7000 8000 9000", "TextOut 309 166 10000"},
};

TEST(ValueChartManyItems, LabelsStepByARoundNumberAndStayWholeAndApart) {
  for (const LabelRow& row : kLabelRows) {
    RecordingCanvas canvas;
    DrawValueChart(canvas, ScatteredList(row.count), TopLevels());
    const AxisLabels labels = AxisLabelsOf(canvas.Calls());
    std::string texts;
    for (const Label& label : labels.positions) texts += (texts.empty() ? "" : " ") + label.text;
    EXPECT_EQ(texts, row.positions) << row.count << " items";
    EXPECT_EQ("TextOut " + std::to_string(labels.count.x) + " " + std::to_string(labels.count.y) +
                  " " + labels.count.text,
              row.countLabel)
        << row.count << " items";

    const auto right = [&canvas](const Label& label) {
      return label.x + canvas.TextWidth(label.text);
    };
    EXPECT_LE(right(labels.count), kAxisRight) << row.count << " items";
    for (std::size_t k = 0; k < labels.positions.size(); ++k) {
      const Label& label = labels.positions[k];
      EXPECT_EQ(label.y, kPositionLabelTop);
      EXPECT_GE(label.x, kAxisLeft) << row.count << " items, " << label.text;
      EXPECT_LE(right(label), kAxisRight) << row.count << " items, " << label.text;
      if (k > 0) {
        EXPECT_GE(label.x, right(labels.positions[k - 1]) + kLabelGap)
            << row.count << " items, " << label.text;
      }
    }
  }
}

// The ticks of 10,000 items, every 100 positions: (x, lower end) of a few.
TEST(ValueChartManyItems, TicksStepByATenthOfTheLabelStep) {
  RecordingCanvas canvas;
  DrawValueChart(canvas, ScatteredList(10000), TopLevels());
  const Calls& calls = canvas.Calls();
  const auto countLabel = std::find(calls.begin(), calls.end(), "TextOut 309 166 10000");
  ASSERT_NE(countLabel, calls.end());
  const Calls ticks(countLabel + 1, countLabel + 1 + 2 * 101);
  struct TickRow {
    int index;  // the tick's place in the row of ticks: position / 100
    const char* lowerEnd;
    const char* upperEnd;
  };
  const TickRow rows[] = {
      {0, "MoveTo 30 156", "LineTo 30 150"},     // long, at position 0
      {1, "MoveTo 33 152", "LineTo 33 150"},     // short, at 100
      {5, "MoveTo 45 154", "LineTo 45 150"},     // middle, at 500
      {10, "MoveTo 60 156", "LineTo 60 150"},    // long, at 1000
      {100, "MoveTo 338 156", "LineTo 338 150"}  // long, at 10,000
  };
  for (const TickRow& row : rows) {
    EXPECT_EQ(ticks[2 * row.index], row.lowerEnd) << "tick " << row.index;
    EXPECT_EQ(ticks[2 * row.index + 1], row.upperEnd) << "tick " << row.index;
  }
  EXPECT_TRUE(countLabel[1 + 2 * 101].starts_with("TextOut")) << "no tick past position 10,000";
}

// Every item's bar is within its column, from the baseline to its end; each column reaches just
// as high as its highest item, and nothing lies past the axis's end.
TEST(ValueChartManyItemsPixels, EveryItemShowsInItsColumn) {
  for (int count : {101, 102, 161, 1000, 10000}) {
    const core::ItemList list = ScatteredList(count);
    RasterCanvas canvas(kSurfaceWidth, kSurfaceHeight);
    DrawValueChart(canvas, list, TopLevels());
    const QImage& image = canvas.Image();
    SavePicture(image, "value_chart_" + std::to_string(count) + "_items");

    const ItemAxis axis(count);
    std::vector<int> columnTop(kSurfaceWidth, kBaseline);
    for (int i = 1; i <= count; ++i) {
      // Items 1 to 101 over a maximum of 101: 100 × value / 101 pixels high, rounded.
      const int height = static_cast<int>(std::lround(100.0 * list.Value(i) / kLargestItem));
      const int top = kBaseline - height;
      const int x = axis.Left(i);
      columnTop[static_cast<std::size_t>(x)] =
          std::min(columnTop[static_cast<std::size_t>(x)], top);
      for (int y = top; y < kBaseline; ++y) {
        if (UnderTheMeansLabel(x, y)) continue;
        ASSERT_NE(PixelAt(image, x, y), Colors::kWhite)
            << count << " items: item " << i << " at x " << x << ", y " << y;
      }
    }
    for (int x = kAxisLeft; x < kAxisRight; ++x) {
      const int top = columnTop[static_cast<std::size_t>(x)];
      // Row 50 is the levels' dashed row.
      if (top < kBaseline && top - 1 != kLevelsRow && !UnderTheMeansLabel(x, top - 1)) {
        EXPECT_EQ(PixelAt(image, x, top - 1), Colors::kWhite)
            << count << " items: above the column at x " << x;
      }
    }
    for (int x = kAxisRight; x < kSurfaceWidth - 1; ++x) {
      for (int y = 1; y < kSurfaceHeight - 1; ++y) {
        ASSERT_EQ(PixelAt(image, x, y), Colors::kWhite)
            << count << " items: past the axis at " << x << ", " << y;
      }
    }
  }
}

// 617 items put two positions into each column: position 2k and 2k + 1 into column 30 + k. The
// columns show the extents of their pairs as one green shape outlined in black, its sides
// running down to the lower neighbour.
TEST(ValueChartManyItemsPixels, ColumnsShowTheirItemsExtentOutlined) {
  std::vector<double> items(617, 0.0);
  // Heights in pixels over a maximum of 100: item 1 in column 30, then pairs.
  const double firstItems[] = {3, 5, 1, 5, 5, 5, 5, -2, 2, 0, 0, 2, 2};
  std::copy(std::begin(firstItems), std::end(firstItems), items.begin());
  core::Statistics stats;
  stats.Maximum = 100;
  stats.Mean = 100;
  RasterCanvas canvas(kSurfaceWidth, kSurfaceHeight);
  DrawValueChart(canvas, ListOf(items), stats);
  SavePicture(canvas.Image(), "value_chart_617_items");
  // Columns 29 to 37, rows 144 to 152: the axis on row 150, the ticks of positions 0 (long),
  // 5, 10 and 15 at x = 30, 32, 35 and 37 below it.
  // clang-format off
  EXPECT_EQ(Map(canvas.Image().copy(29, 144, 9, 9), {{Colors::kGreen, 'o'}}),
            (std::vector<std::string>{
      ".........",
      "..###....",  // columns 31 to 33 reach 5 pixels up
      "..#o#....",
      ".#oo#....",  // column 30 with item 1, 3 pixels, is all outline
      ".#ooo#.#.",  // column 34 spans -2 to 2; column 35 holds two zeros
      ".#####.#.",
      ".########",
      ".#.#.##.#",
      ".#.#..#.#",
  }));
  // clang-format on
}

}  // namespace
}  // namespace statistika::charts
