// SPDX-License-Identifier: MIT
#include "charts/painter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "charts/chart_geometry.h"
#include "charts/raster_canvas.h"
#include "charts/value_chart.h"
#include "core/statistics.h"
#include "pixels.h"

namespace statistika::charts {
namespace {

using Picture = std::vector<std::string>;

// A white image of the surface's size times the scale, drawn on by a painter canvas.
QImage Painted(int width, int height, int scale, const std::function<void(Canvas&)>& draw) {
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    PainterCanvas canvas(image, width, height, scale);
    draw(canvas);
  }
  return image;
}

QImage Rastered(int width, int height, const std::function<void(Canvas&)>& draw) {
  RasterCanvas canvas(width, height);
  draw(canvas);
  return canvas.Image();
}

// Each pixel of the picture as a square of scale × scale.
Picture Grown(const Picture& picture, int scale) {
  Picture grown;
  for (const std::string& row : picture) {
    std::string wide;
    for (char pixel : row) wide += std::string(static_cast<std::size_t>(scale), pixel);
    for (int k = 0; k < scale; ++k) grown.push_back(wide);
  }
  return grown;
}

// Rectangles of every kind and lines along both axes, solid and dashed, some partly off the
// surface: what the charts draw.
void DrawShapes(Canvas& canvas) {
  canvas.SetBrushColor(Colors::kGreen);
  canvas.Rectangle(2, 1, 7, 5);
  canvas.Rectangle(9, 5, 8, 1);    // one pixel wide, corners swapped
  canvas.Rectangle(10, 2, 14, 4);  // two pixels high
  canvas.Rectangle(-3, 6, 4, 15);  // partly off the surface
  canvas.SetPenColor(Colors::kBlue);
  canvas.MoveTo(1, 8);
  canvas.LineTo(12, 8);
  canvas.LineTo(12, 3);  // upwards from where the last line ended
  canvas.SetPenStyle(PenStyle::Dash);
  canvas.SetPenColor(Colors::kRed);
  canvas.MoveTo(-3, 10);
  canvas.LineTo(16, 10);
  canvas.MoveTo(15, 11);
  canvas.LineTo(0, 11);
  canvas.MoveTo(14, 0);
  canvas.LineTo(14, 13);
}

const std::vector<std::pair<Color, char>> kLegend{
    {Colors::kGreen, 'o'}, {Colors::kBlue, 'b'}, {Colors::kRed, 'r'}};

TEST(PainterCanvas, AtAWholeScaleShapesCoverTheRasterPixelsGrown) {
  const Picture raster = Map(Rastered(16, 13, DrawShapes), kLegend);
  for (int scale : {2, 3}) {
    EXPECT_EQ(Map(Painted(16, 13, scale, DrawShapes), kLegend), Grown(raster, scale))
        << "scale " << scale;
  }
}

// Columns one pixel wide side by side, as the value chart packs many items: at a fractional scale
// they share the device pixels out without a pale seam between them.
TEST(PainterCanvas, ColumnsSideBySideLeaveNoSeamAtAFractionalScale) {
  QImage image(30, 15, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    PainterCanvas canvas(image, 20, 10, 1.5);
    canvas.SetPenColor(Colors::kGreen);
    for (int x = 2; x < 12; ++x) canvas.Rectangle(x, 2, x + 1, 8);
  }
  for (int x = 3; x < 18; ++x) {
    EXPECT_EQ(PixelAt(image, x, 7), Colors::kGreen) << "x " << x;
  }
  EXPECT_EQ(PixelAt(image, 2, 7), Colors::kWhite);
  EXPECT_EQ(PixelAt(image, 18, 7), Colors::kWhite);
}

core::Statistics Figures(double maximum, double mean) {
  core::Statistics stats;
  stats.Maximum = maximum;
  stats.Mean = mean;
  return stats;
}

// The value chart at scale 2: every 1-pixel line of scale 1 is 2 pixels thick at twice its place,
// and the labels are written anew at twice their size, not enlarged.
TEST(PainterCanvas, ChartAtScaleTwoIsDrawnAtTwiceItsSizeNotEnlarged) {
  const core::ItemList list = ListOf({4, 2, -0.5});
  const auto draw = [&list](Canvas& canvas) { DrawValueChart(canvas, list, Figures(4, 5.5 / 3)); };
  const QImage single = Rastered(kSurfaceWidth, kSurfaceHeight, draw);
  const QImage twice = Painted(kSurfaceWidth, kSurfaceHeight, 2, draw);
  SavePicture(twice, "value_chart_scale_2");

  // The bars, the axis, the ticks and the lines, away from the labels: rows 50 to 88 and 103 to
  // 154 across, and the mean's label rows left of its label, which ends at the axis's end.
  for (const QRect& area :
       {QRect(0, 50, kSurfaceWidth, 39), QRect(0, 103, kSurfaceWidth, 52), QRect(0, 89, 160, 14)}) {
    const QRect doubled(area.topLeft() * 2, area.size() * 2);
    EXPECT_EQ(Map(twice.copy(doubled), kLegend), Grown(Map(single.copy(area), kLegend), 2))
        << "rows " << area.top() << " to " << area.bottom();
  }

  // The axis's row 150 becomes rows 300 and 301 from x = 60 up to 678.
  EXPECT_EQ(PixelAt(twice, 60, 300), Colors::kBlack);
  EXPECT_EQ(PixelAt(twice, 677, 301), Colors::kBlack);
  EXPECT_EQ(PixelAt(twice, 678, 300), Colors::kWhite);
  EXPECT_EQ(PixelAt(twice, 100, 299), Colors::kWhite);
  EXPECT_EQ(PixelAt(twice, 100, 302), Colors::kWhite);

  // Within the label «A-průměr = …» some square of 2 × 2 pixels holds more than one shade: the
  // glyphs are drawn at the finer pixels.
  int mixedSquares = 0;
  for (int y = 2 * 89; y < 2 * 103; y += 2) {
    for (int x = 2 * 250; x < 2 * kAxisRight; x += 2) {
      const QRgb corner = twice.pixel(x, y);
      const bool mixed = twice.pixel(x + 1, y) != corner || twice.pixel(x, y + 1) != corner ||
                         twice.pixel(x + 1, y + 1) != corner;
      mixedSquares += mixed ? 1 : 0;
    }
  }
  EXPECT_GT(mixedSquares, 20);
}

// The rectangle around every pixel that is not white.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (PixelAt(image, x, y) != Colors::kWhite) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST(PainterCanvas, LabelsAreLaidOutAtTheScaledSize) {
  const auto draw = [](Canvas& canvas) { canvas.TextOut(2, 2, "A-průměr = 1,25"); };
  const QRect single = InkBounds(Rastered(100, 20, draw));
  for (int scale : {2, 4}) {
    const QRect scaled = InkBounds(Painted(100, 20, scale, draw));
    EXPECT_NEAR(scaled.width(), scale * single.width(), scale) << "scale " << scale;
    EXPECT_NEAR(scaled.height(), scale * single.height(), scale) << "scale " << scale;
    EXPECT_NEAR(scaled.left(), scale * single.left(), scale) << "scale " << scale;
  }
}

TEST(PainterCanvas, MeasuresTextAsTheRasterCanvas) {
  const RasterCanvas raster(10, 10);
  QImage image(20, 20, QImage::Format_RGB32);
  image.setDotsPerMeterX(raster.Image().dotsPerMeterX());
  image.setDotsPerMeterY(raster.Image().dotsPerMeterY());
  const PainterCanvas painter(image, 10, 10, 2);
  for (const char* text : {"0", "10000", "A-průměr = 1,25"}) {
    EXPECT_EQ(painter.TextWidth(text), raster.TextWidth(text)) << text;
  }
}

}  // namespace
}  // namespace statistika::charts
