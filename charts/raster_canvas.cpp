// SPDX-License-Identifier: MIT
#include "charts/raster_canvas.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "charts/chart_font.h"

namespace statistika::charts {
namespace {

constexpr double kMetersPerInch = 0.0254;
constexpr int kDashLength = 4;
constexpr int kDashPeriod = 6;

__extension__ using Wide = __int128;

QRgb ToRgb(Color color) { return qRgb(color.red, color.green, color.blue); }

// numerator / denominator rounded to the nearest integer, halves upwards; denominator > 0.
std::int64_t RoundedRatio(Wide numerator, Wide denominator) {
  const Wide twice = 2 * numerator + denominator;
  const Wide divisor = 2 * denominator;
  Wide quotient = twice / divisor;
  if (twice % divisor != 0 && twice < 0) {
    --quotient;
  }
  return static_cast<std::int64_t>(quotient);
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32),
      font_(LabelFont(1)),
      metrics_(font_) {
  width_ = image_.width();
  height_ = image_.height();
  const int dotsPerMeter = qRound(kDotsPerInch / kMetersPerInch);
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  image_.fill(Qt::white);
  // A null image has no resolution to measure against.
  if (!image_.isNull()) metrics_ = QFontMetrics(font_, &image_);
}

void RasterCanvas::SetBrushColor(Color color) { brush_ = ToRgb(color); }
void RasterCanvas::SetPenColor(Color color) { pen_ = ToRgb(color); }
void RasterCanvas::SetPenStyle(PenStyle style) { penStyle_ = style; }

int RasterCanvas::TextWidth(std::string_view text) const {
  return metrics_.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Coord left = std::min(x1, x2);
  const Coord right = std::max(x1, x2);
  const Coord top = std::min(y1, y2);
  const Coord bottom = std::max(y1, y2);
  if (right - left < 1 || bottom - top < 1 || !Touches(left, top, right, bottom)) {
    return;
  }
  Fill(left + 1, top + 1, right - 1, bottom - 1, brush_);
  Stroke(left, top, right, top);
  Stroke(right - 1, top, right - 1, bottom);
  Stroke(left, bottom - 1, right, bottom - 1);
  Stroke(left, top, left, bottom);
}

void RasterCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void RasterCanvas::LineTo(int x, int y) {
  const Coord x0 = penX_;
  const Coord y0 = penY_;
  penX_ = x;
  penY_ = y;
  if (!Touches(std::min<Coord>(x0, x), std::min<Coord>(y0, y), std::max<Coord>(x0, x) + 1,
               std::max<Coord>(y0, y) + 1)) {
    return;
  }
  Stroke(x0, y0, x, y);
}

void RasterCanvas::TextOut(int x, int y, std::string_view text) {
  if (image_.isNull() || text.empty()) {
    return;
  }
  // Glyphs may reach a little beyond their cells; a cell's height is a generous margin.
  const Coord height = metrics_.height();
  const Coord margin = height;
  if (x >= Width() + margin || y >= Height() + margin || y + height + margin <= 0) {
    return;
  }
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const Coord width = metrics_.horizontalAdvance(string);
  if (x + width + margin <= 0) {
    return;
  }
  Fill(x, y, x + width, y + height, brush_);
  // Antialiased by the font engine, as the window writes its own texts.
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(x, y + metrics_.ascent()), string);
}

bool RasterCanvas::Touches(Coord left, Coord top, Coord right, Coord bottom) const {
  return right > 0 && left < width_ && bottom > 0 && top < height_;
}

void RasterCanvas::Fill(Coord left, Coord top, Coord right, Coord bottom, QRgb color) {
  left = std::max<Coord>(left, 0);
  top = std::max<Coord>(top, 0);
  right = std::min<Coord>(right, width_);
  bottom = std::min<Coord>(bottom, height_);
  if (left >= right) {
    return;
  }
  // One call to bits() for the whole area: each makes sure the image is not shared first.
  uchar* const bits = image_.bits();
  const auto stride = static_cast<Coord>(image_.bytesPerLine());
  for (Coord y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + left, row + right, color);
  }
}

void RasterCanvas::Stroke(Coord x0, Coord y0, Coord x1, Coord y1) {
  // Step k = 0, 1, … moves one pixel along the longer (major) axis; the shorter one follows
  // the ideal line, rounded. Only the steps on the surface are visited, so a line of any
  // length costs at most the surface's width or height.
  const Coord dx = x1 - x0;
  const Coord dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const Coord steps = xMajor ? std::llabs(dx) : std::llabs(dy);
  if (steps == 0) {
    return;
  }
  const Coord majorStart = xMajor ? x0 : y0;
  const Coord majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const Coord minorStart = xMajor ? y0 : x0;
  const Coord minorDelta = xMajor ? dy : dx;
  const Coord majorSize = xMajor ? width_ : height_;
  const Coord minorSize = xMajor ? height_ : width_;

  Coord first = 0;
  Coord last = steps - 1;  // the end point is excluded
  if (majorStep > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, majorSize - 1 - majorStart);
  } else {
    first = std::max(first, majorStart - (majorSize - 1));
    last = std::min(last, majorStart);
  }

  // Steps from..to (both included) on the row (or column) minor, filled as one run.
  const auto fillRun = [&](Coord from, Coord to, Coord minor) {
    const Coord a = majorStart + majorStep * from;
    const Coord b = majorStart + majorStep * to;
    const Coord low = std::min(a, b);
    const Coord high = std::max(a, b) + 1;
    if (xMajor) {
      Fill(low, minor, high, minor + 1, pen_);
    } else {
      Fill(minor, low, minor + 1, high, pen_);
    }
  };
  // A solid line along an axis is one run; otherwise consecutive visible pixels on one row (or
  // column) are.
  if (minorDelta == 0 && penStyle_ == PenStyle::Solid) {
    if (first <= last) fillRun(first, last, minorStart);
    return;
  }
  Coord runStart = -1;
  Coord runMinor = 0;
  for (Coord k = first; k <= last; ++k) {
    const Coord minor =
        minorDelta == 0 ? minorStart : minorStart + RoundedRatio(Wide{k} * minorDelta, steps);
    const bool inked = penStyle_ == PenStyle::Solid || k % kDashPeriod < kDashLength;
    const bool visible = inked && minor >= 0 && minor < minorSize;
    if (runStart >= 0 && (!visible || minor != runMinor)) {
      fillRun(runStart, k - 1, runMinor);
      runStart = -1;
    }
    if (visible && runStart < 0) {
      runStart = k;
      runMinor = minor;
    }
  }
  if (runStart >= 0) {
    fillRun(runStart, last, runMinor);
  }
}

}  // namespace statistika::charts
