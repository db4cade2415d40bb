// SPDX-License-Identifier: MIT
// The canvas on a QImage: what the window shows.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cstdint>

#include "charts/canvas.h"

namespace statistika::charts {

// Pixel-exact and without antialiasing, but for the text, which the font engine draws smoothly
// in the label font (chart_font.h). An operation that lies wholly outside
// the surface is skipped (the picture is the same), so a chart of thousands of bars that run
// off the right edge costs only the bars that can be seen. Any int coordinate is safe.
// Rectangles and lines are whole pixels and are written straight into the image; only text
// goes through QPainter, whose set-up for each call would otherwise cost more than the
// drawing itself. Needs a QGuiApplication for its font.
class RasterCanvas : public Canvas {
 public:
  // A white surface with a white brush and a solid black pen.
  RasterCanvas(int width, int height);

  const QImage& Image() const { return image_; }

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
  // 64 bits, so that no sum or difference of two int coordinates can overflow.
  using Coord = std::int64_t;

  bool Touches(Coord left, Coord top, Coord right, Coord bottom) const;
  // The pixels [left, right) × [top, bottom) that lie on the surface.
  void Fill(Coord left, Coord top, Coord right, Coord bottom, QRgb color);
  // A pen line from (x0, y0) to (x1, y1), the end point excluded.
  void Stroke(Coord x0, Coord y0, Coord x1, Coord y1);

  QImage image_;
  int width_ = 0;
  int height_ = 0;
  QRgb brush_ = qRgb(255, 255, 255);
  QRgb pen_ = qRgb(0, 0, 0);
  PenStyle penStyle_ = PenStyle::Solid;
  QFont font_;
  QFontMetrics metrics_;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace statistika::charts
