// SPDX-License-Identifier: MIT
#include "charts/box_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart_geometry.h"
#include "charts/chart_picture.h"
#include "charts/histogram_chart.h"
#include "charts/raster_canvas.h"
#include "computed_statistics.h"
#include "pixels.h"
#include "recording_canvas.h"

namespace statistika::charts {
namespace {

constexpr Color kFill{255, 204, 204};

// 0 to 300, one unit a column from column 33: Q₁ 22,5 (column 55), the median 45 (78), Q₃ 67,5
// (100); the whiskers end at 0 (33) and 80 (113); 300 lies beyond Q₃ + 1,5·IQR = 135 and is
// marked in the last bar's right column, 332.
const std::vector<double> kOneOutlier{0, 10, 20, 30, 40, 50, 60, 70, 80, 300};

struct Pixel {
  const char* what;
  int x, y;
  Color color;
};

const Pixel kOneOutlierPixels[] = {
    {"the lower whisker's cap", 33, 18, Colors::kBlack},
    {"the cap's top", 33, 13, Colors::kBlack},
    {"above the cap", 33, 12, Colors::kWhite},
    {"the cap's bottom", 33, 23, Colors::kBlack},
    {"below the cap", 33, 24, Colors::kWhite},
    {"the lower whisker", 40, 18, Colors::kBlack},
    {"beside the whisker", 40, 17, Colors::kWhite},
    {"the box's left side at Q₁", 55, 18, Colors::kBlack},
    {"left of the box, off the whisker", 54, 12, Colors::kWhite},
    {"the box's top", 60, 10, Colors::kBlack},
    {"above the box", 60, 9, Colors::kWhite},
    {"the box's bottom", 60, 26, Colors::kBlack},
    {"below the box", 60, 27, Colors::kWhite},
    {"inside the box", 60, 14, kFill},
    {"the box's inside covers the whisker", 60, 18, kFill},
    {"the median", 78, 12, Colors::kBlack},
    {"right of the median", 79, 12, kFill},
    {"the box's right side at Q₃", 100, 12, Colors::kBlack},
    {"the upper whisker", 105, 18, Colors::kBlack},
    {"the upper whisker's cap", 113, 14, Colors::kBlack},
    {"past the whisker", 114, 18, Colors::kWhite},
    {"nothing between the whisker and the outlier", 200, 18, Colors::kWhite},
    {"the outlier's mark, left side", 330, 18, Colors::kBlack},
    {"the outlier's mark, inside", 332, 18, Colors::kWhite},
    {"the outlier's mark, right side", 334, 18, Colors::kBlack},
    {"the outlier's mark, top", 332, 16, Colors::kBlack},
    {"above the mark", 332, 15, Colors::kWhite},
};

TEST(BoxPlotPixels, BoxWhiskersAndOutlierOnTheHistogramsScale) {
  const core::ItemList list = ListOf(kOneOutlier);
  RasterCanvas canvas(kSurfaceWidth, kSurfaceHeight);
  DrawHistogramChart(canvas, list, ComputedStatistics(list));
  SavePicture(canvas.Image(), "box_plot_one_outlier");
  for (const Pixel& pixel : kOneOutlierPixels) {
    EXPECT_EQ(PixelAt(canvas.Image(), pixel.x, pixel.y), pixel.color) << pixel.what;
  }
  // The bars below: bin 1 holds 0, bin 100 the outlier 300.
  EXPECT_EQ(PixelAt(canvas.Image(), 34, 148), Colors::kRed);
  EXPECT_EQ(PixelAt(canvas.Image(), 331, 148), Colors::kRed);
}

// At twice the size each surface pixel is two by two device pixels, drawn by the painter: the
// picture the PNG, the SVG and a scaled screen get.
TEST(BoxPlotPixels, PainterDrawsTheSameAtTwiceTheSize) {
  const core::ItemList list = ListOf(kOneOutlier);
  const HistogramChartFigures figures = HistogramChartFiguresOf(list, ComputedStatistics(list));
  const QImage image = ChartImage([&](Canvas& canvas) { DrawHistogramChart(canvas, figures); }, 2);
  SavePicture(image, "box_plot_one_outlier_scale_2");
  for (const Pixel& pixel : kOneOutlierPixels) {
    for (const int dx : {0, 1}) {
      EXPECT_EQ(PixelAt(image, 2 * pixel.x + dx, 2 * pixel.y + 1), pixel.color) << pixel.what;
    }
  }
}

// Where every item is equal, the box, the median and the whiskers fall on the minimum's column.
TEST(BoxPlotPixels, EqualItemsDrawOneLine) {
  for (const std::vector<double>& items : {std::vector<double>{7}, std::vector<double>{2, 2, 2}}) {
    const core::ItemList list = ListOf(items);
    RasterCanvas canvas(kSurfaceWidth, kSurfaceHeight);
    DrawHistogramChart(canvas, list, ComputedStatistics(list));
    SavePicture(canvas.Image(), "box_plot_equal_items");
    const QImage& image = canvas.Image();
    for (int y = 1; y < kPeakLabelTop; ++y) {
      for (int x = 1; x < kSurfaceWidth - 1; ++x) {
        const bool line = x == kScaleLeft && y >= kBoxTop && y < kBoxBottom;
        ASSERT_EQ(PixelAt(image, x, y), line ? Colors::kBlack : Colors::kWhite)
            << items.size() << " items, at " << x << ", " << y;
      }
    }
  }
}

// Many outliers in a column show one mark; the band keeps clear of the fullest bin's label.
TEST(BoxPlotPixels, OutliersShareTheirColumnsMark) {
  // Q₁ = Q₃ = 0: every other item is an outlier, 20 of them at 1,000 and one at 1,001.
  std::vector<double> items(80, 0.0);
  items.insert(items.end(), 20, 1000.0);
  items.push_back(1001);
  const core::ItemList list = ListOf(items);
  const core::Statistics stats = ComputedStatistics(list);
  ASSERT_EQ(stats.Ranks.HighOutliers, 21);
  RasterCanvas canvas(kSurfaceWidth, kSurfaceHeight);
  DrawHistogramChart(canvas, list, stats);
  SavePicture(canvas.Image(), "box_plot_many_outliers");
  const QImage& image = canvas.Image();
  // 1,000 in column 33 + ⌊300 · 1000/1001⌋ = 332, as 1,001: one mark for all 21.
  EXPECT_EQ(PixelAt(image, 330, 18), Colors::kBlack);
  EXPECT_EQ(PixelAt(image, 332, 18), Colors::kWhite);
  RecordingCanvas recording;
  DrawHistogramChart(recording, list, stats);
  EXPECT_EQ(std::count(recording.Calls().begin(), recording.Calls().end(),
                       std::string("Rectangle 330 16 335 21")),
            1);
  for (int y = kBoxBottom; y < kPeakLabelTop; ++y) {
    for (int x = 1; x < kSurfaceWidth - 1; ++x) {
      ASSERT_EQ(PixelAt(image, x, y), Colors::kWhite)
          << "between the band and the label, " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace statistika::charts
