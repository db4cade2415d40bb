// SPDX-License-Identifier: MIT
#include "charts/chart_picture.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <cmath>

#include "charts/chart_font.h"
#include "charts/chart_geometry.h"
#include "charts/painter_canvas.h"
#include "charts/raster_canvas.h"

namespace statistika::charts {
namespace {

constexpr double kMetersPerInch = 0.0254;

// Rounds up so that a partly covered last column or row still fits: at 1.25, 342 becomes 428 (from
// 427.5).
int Scaled(int length, double scale) { return static_cast<int>(std::ceil(length * scale)); }

QImage PaintedImage(const ChartDrawing& draw, double scale) {
  QImage image(Scaled(kSurfaceWidth, scale), Scaled(kSurfaceHeight, scale), QImage::Format_RGB32);
  // LabelFont's point size gives the intended pixels only at this resolution: 96 / 0.0254 rounds
  // to 3780 dots per metre.
  const int dotsPerMeter = qRound(kDotsPerInch / kMetersPerInch);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  {
    PainterCanvas canvas(image, kSurfaceWidth, kSurfaceHeight, scale);
    draw(canvas);
  }
  return image;
}

}  // namespace

QImage ChartImage(const ChartDrawing& draw, double scale) {
  QImage image;
  if (scale == 1) {
    RasterCanvas canvas(kSurfaceWidth, kSurfaceHeight);
    draw(canvas);
    image = canvas.Image();
  } else {
    // A fractional scale too is drawn at itself: the glyphs stay hinted at their size, which a
    // picture drawn at the next whole scale and scaled down smoothly would blur.
    image = PaintedImage(draw, scale);
  }
  image.setDevicePixelRatio(scale);
  return image;
}

QByteArray ChartPng(const ChartDrawing& draw) {
  QImage image = ChartImage(draw, kPngScale);
  // ChartImage leaves a ratio of 4, which would make the picture count as 342 × 184; at 1 it
  // counts as its full 1368 × 736 pixels.
  image.setDevicePixelRatio(1);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray ChartSvg(const ChartDrawing& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  // The buffer needs no opening here, as the generator opens a closed device itself when painting
  // begins.
  generator.setOutputDevice(&buffer);
  generator.setSize({kSurfaceWidth, kSurfaceHeight});
  generator.setViewBox(QRect(0, 0, kSurfaceWidth, kSurfaceHeight));
  generator.setResolution(kDotsPerInch);
  generator.setTitle(QStringLiteral("Graf"));
  generator.setDescription(QStringLiteral("Statistické výpočty"));
  {
    // The block ends the canvas before the bytes are returned, since QSvgGenerator writes the
    // document out only when painting ends.
    PainterCanvas canvas(generator, kSurfaceWidth, kSurfaceHeight, 1);
    draw(canvas);
  }
  return bytes;
}

}  // namespace statistika::charts
