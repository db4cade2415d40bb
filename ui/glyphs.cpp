// SPDX-License-Identifier: MIT
#include "ui/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// The letters are strokes on a grid of 4 × 6 units, like a segment display: they stay legible
// at 16 pixels and look the same whatever fonts the machine has.
QPainterPath LetterS() {
  QPainterPath s;
  s.moveTo(4, 0);
  s.lineTo(0, 0);
  s.lineTo(0, 3);
  s.lineTo(4, 3);
  s.lineTo(4, 6);
  s.lineTo(0, 6);
  return s;
}

QPainterPath LetterT() {
  QPainterPath t;
  t.moveTo(0, 0);
  t.lineTo(4, 0);
  t.moveTo(2, 0);
  t.lineTo(2, 6);
  return t;
}

}  // namespace

QImage DrawProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = size / 32.0;

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 70, 190));
  painter.drawRoundedRect(QRectF(0, 0, size, size), 5 * unit, 5 * unit);
  painter.setBrush(QColor(255, 214, 0));
  painter.drawEllipse(QRectF(2 * unit, 2 * unit, 28 * unit, 28 * unit));

  // Two letters of 4 × 6 grid units with a gap of 2 units, centred on the disc; the pen is
  // scaled with the grid.
  const qreal grid = 2.6 * unit;
  const qreal left = (size - 10 * grid) / 2;
  const qreal top = (size - 6 * grid) / 2;
  painter.setTransform(QTransform::fromTranslate(left, top).scale(grid, grid));
  QPen pen(Qt::black, 1.25);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(LetterS());
  painter.translate(6, 0);
  painter.drawPath(LetterT());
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
