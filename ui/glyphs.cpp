// SPDX-License-Identifier: MIT
#include "ui/glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QRect>

namespace statistika::ui {

namespace {

// The letters "S" and "T" as strokes one cell thick on a grid of 16 × 16 cells, like a segment
// display: a cell is a whole number of pixels at every icon size, so they stay sharp even at
// 16 pixels, and they look the same whatever fonts the machine has.
constexpr QRect kLetterCells[] = {
    {3, 4, 4, 1}, {3, 4, 1, 4},  {3, 7, 4, 1}, {6, 7, 1, 4}, {3, 10, 4, 1},  // S
    {8, 4, 5, 1}, {10, 4, 1, 7},                                             // T
};

}  // namespace

QImage DrawProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal cell = size / 16.0;

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 70, 190));
  painter.drawRoundedRect(QRectF(0, 0, size, size), 2.5 * cell, 2.5 * cell);
  painter.setBrush(QColor(255, 214, 0));
  painter.drawEllipse(QRectF(cell, cell, 14 * cell, 14 * cell));

  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const QRect& stroke : kLetterCells) {
    painter.fillRect(
        QRectF(stroke.x() * cell, stroke.y() * cell, stroke.width() * cell, stroke.height() * cell),
        Qt::black);
  }
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32}) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
  return icon;
}

QIcon ArrowGlyph(ArrowDirection direction) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(128, 0, 0), 1));
  painter.setBrush(QColor(230, 0, 0));
  // An arrow pointing up: a head over a shaft; the down arrow is its mirror image.
  QPolygonF arrow{{8, 1.5}, {14.5, 8}, {10.5, 8}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8}, {1.5, 8}};
  if (direction == ArrowDirection::Down) {
    for (QPointF& p : arrow) p.setY(16 - p.y());
  }
  painter.drawPolygon(arrow);
  painter.end();
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace statistika::ui
