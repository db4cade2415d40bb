// SPDX-License-Identifier: MIT
// The canvas on any QPainter device, at any scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "charts/canvas.h"

namespace statistika::charts {

// Draws `scale` device pixels to a surface pixel: the window at a screen's device pixel ratio,
// the pictures as PNG and SVG. Rectangles and lines cover what the raster canvas's pixels cover,
// grown by the scale: at a whole scale k a 1-pixel line is k pixels thick at k times its place,
// and edges fall between device pixels; at a fractional one the edges are antialiased. Labels are
// laid out by the font engine at scale times their size. Rectangles are shapes and labels are
// text, as a vector device keeps them.
//
// At scale 1 on pixels, Qt draws lines no wider than a pixel by rules of its own: the raster
// canvas is the output there. The device is taken at its own pixels (a device pixel ratio of 1) and
// at kDotsPerInch, and stays painted on until the canvas is gone. Needs a QGuiApplication for its
// font.
class PainterCanvas : public Canvas {
 public:
  // A surface of width × height surface pixels with a white brush and a solid black pen; the
  // device is not cleared.
  PainterCanvas(QPaintDevice& device, int width, int height, double scale);

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetBrushColor(Color color) override;
  void SetPenColor(Color color) override;
  // Dashes of 4 pixels with gaps of 2, counted from where each line starts.
  void SetPenStyle(PenStyle style) override;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) const override;

 private:
  // The 1-pixel pen in the colour and style set, in surface pixels.
  QPen Pen() const;

  QPainter painter_;
  int width_;
  int height_;
  double scale_;
  QColor brush_{Qt::white};
  QColor pen_{Qt::black};
  PenStyle penStyle_ = PenStyle::Solid;
  QFont font_;
  QFontMetrics metrics_;
  // The width TextWidth gives is that of the label font at scale 1, as on the raster canvas.
  QFontMetrics designMetrics_;
  // A raster device rather than a vector one, which keeps lines as lines.
  bool onPixels_;
  bool antialiased_;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace statistika::charts
