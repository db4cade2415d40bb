// SPDX-License-Identifier: MIT
#include "charts/painter_canvas.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/chart_font.h"

namespace statistika::charts {
namespace {

constexpr qreal kDashLength = 4;
constexpr qreal kDashGap = 2;
// A pixel's centre lies half a pixel into it.
constexpr qreal kHalf = 0.5;

QColor ToQColor(Color color) { return {color.red, color.green, color.blue}; }

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PainterCanvas::PainterCanvas(QPaintDevice& device, int width, int height, double scale)
    : painter_(&device),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(scale),
      font_(LabelFont(scale)),
      metrics_(font_, &device),
      designMetrics_(LabelFont(1), &device),
      onPixels_(painter_.paintEngine()->type() == QPaintEngine::Raster),
      // At a whole scale every edge falls between device pixels, where antialiasing would change
      // nothing but the cost.
      antialiased_(scale != std::floor(scale)) {
  painter_.setRenderHint(QPainter::Antialiasing, antialiased_);
  painter_.scale(scale_, scale_);
}

void PainterCanvas::SetBrushColor(Color color) { brush_ = ToQColor(color); }
void PainterCanvas::SetPenColor(Color color) { pen_ = ToQColor(color); }
void PainterCanvas::SetPenStyle(PenStyle style) { penStyle_ = style; }

QPen PainterCanvas::Pen() const {
  QPen pen(pen_, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (penStyle_ == PenStyle::Dash) pen.setDashPattern({kDashLength, kDashGap});
  return pen;
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const qreal left = std::min(x1, x2);
  const qreal right = std::max(x1, x2);
  const qreal top = std::min(y1, y2);
  const qreal bottom = std::max(y1, y2);
  if (right - left < 1 || bottom - top < 1) return;
  if (right - left >= 2 && bottom - top >= 2) {
    // The outline runs along the pixels just inside the corners' rectangle, the fill within.
    painter_.setPen(Pen());
    painter_.setBrush(brush_);
    painter_.drawRect(QRectF(left + kHalf, top + kHalf, right - left - 1, bottom - top - 1));
  } else if (penStyle_ == PenStyle::Solid) {
    // A rectangle one pixel wide or high is all outline. Such rectangles stand side by side where
    // the value chart packs its items into columns; antialiased at a fractional scale, each would
    // leave a device pixel on their shared edge half covered, and the two halves show as a pale
    // seam. Without antialiasing the neighbours share the device pixels out between them.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(QRectF(left, top, right - left, bottom - top), pen_);
    painter_.setRenderHint(QPainter::Antialiasing, antialiased_);
  } else {
    painter_.setPen(Pen());
    const bool column = right - left < 2;
    painter_.drawLine(column ? QLineF(left + kHalf, top, left + kHalf, bottom)
                             : QLineF(left, top + kHalf, right, top + kHalf));
  }
}

void PainterCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void PainterCanvas::LineTo(int x, int y) {
  const qreal dx = static_cast<qreal>(x) - penX_;
  const qreal dy = static_cast<qreal>(y) - penY_;
  const qreal steps = std::max(std::abs(dx), std::abs(dy));
  if (steps > 0 && penStyle_ == PenStyle::Solid && (dx == 0 || dy == 0) && onPixels_) {
    // On pixels a solid line along an axis fills the rectangle of pixels it covers, as its stroke
    // would, at a fraction of the stroke's cost.
    const qreal left = std::min<qreal>(penX_, x) + (dx < 0 ? 1 : 0);
    const qreal top = std::min<qreal>(penY_, y) + (dy < 0 ? 1 : 0);
    painter_.fillRect(QRectF(left, top, dy == 0 ? steps : 1, dx == 0 ? steps : 1), pen_);
  } else if (steps > 0) {
    // The raster covers one pixel for each step along the longer axis, from the start's pixel
    // up to the end's, which it leaves out: the band of the pixel centres, moved half a step
    // back.
    const qreal backX = dx / steps * kHalf;
    const qreal backY = dy / steps * kHalf;
    painter_.setPen(Pen());
    painter_.drawLine(
        QLineF(penX_ + kHalf - backX, penY_ + kHalf - backY, x + kHalf - backX, y + kHalf - backY));
  }
  penX_ = x;
  penY_ = y;
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const QString string = ToQString(text);
  // In device pixels, where the font engine lays the text out at its scaled size; on whole ones,
  // so that a fractional scale does not blur the glyphs' hinted edges.
  const QPointF corner(qRound(x * scale_), qRound(y * scale_));
  painter_.save();
  painter_.resetTransform();
  painter_.fillRect(QRectF(corner, QSizeF(metrics_.horizontalAdvance(string), metrics_.height())),
                    brush_);
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  painter_.drawText(corner + QPointF(0, metrics_.ascent()), string);
  painter_.restore();
}

int PainterCanvas::TextWidth(std::string_view text) const {
  return designMetrics_.horizontalAdvance(ToQString(text));
}

}  // namespace statistika::charts
