// SPDX-License-Identifier: MIT
// The few drawing operations the charts use. Coordinates are pixels from the surface's top
// left corner, y downwards.
#pragma once

#include <cstdint>
#include <string_view>

namespace statistika::charts {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kBlue{0, 0, 255};
}  // namespace Colors

enum class PenStyle { Solid, Dash };

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void SetBrushColor(Color color) = 0;
  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;

  // Fills between the corners (in any order) with the brush and outlines with the 1-pixel pen;
  // the right and bottom edges are excluded.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // Draws from the pen position to (x, y), the end point excluded, and moves the pen there.
  virtual void LineTo(int x, int y) = 0;
  // Writes UTF-8 text in black with its top left corner at (x, y), the character cells first
  // filled with the brush colour.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // How wide TextOut's cells are for the text, in surface pixels as at scale 1, so that a chart
  // lays out its labels alike on every output.
  virtual int TextWidth(std::string_view text) const = 0;
};

}  // namespace statistika::charts
