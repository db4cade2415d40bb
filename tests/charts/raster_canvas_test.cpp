// SPDX-License-Identifier: MIT
#include "charts/raster_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "pixels.h"

namespace statistika::charts {
namespace {

using Picture = std::vector<std::string>;

// Draws on small raster canvases and compares the image, turned into rows of characters by Map,
// with pictures written out in the source. Tables feed the rectangle and line tests; a fresh
// canvas per row keeps pen position, colours and dash style from leaking into the next. Text
// depends on the font, so it is checked by its bounds and counts of shades instead. The remaining
// tests leave the surface behind: a shifted scene must match the same part of a larger canvas, and
// extreme coordinates or a surface without pixels must be taken as well.
TEST(RasterCanvas, StartsWhiteWithWhiteBrushAndSolidBlackPen) {
  RasterCanvas canvas(342, 184);
  EXPECT_EQ(canvas.Width(), 342);
  EXPECT_EQ(canvas.Height(), 184);
  for (const std::string& row : Map(canvas.Image())) {
    ASSERT_EQ(row, std::string(342, '.'));
  }

  // Nothing is set on this canvas, so the picture shows the defaults. Row 0 is black throughout; a
  // dashed pen would leave x = 4 and 5 white.
  RasterCanvas small(6, 4);
  small.Rectangle(1, 1, 5, 4);
  small.MoveTo(0, 0);
  small.LineTo(6, 0);
  // clang-format off
  EXPECT_EQ(Map(small.Image()), (Picture{
      "######",
      ".####.",
      ".#..#.",
      ".####.",
  }));
  // clang-format on
}

// Corners as passed to Rectangle, in either order, and the whole 10 × 6 surface expected: '#' for
// the pen's outline, 'o' for the brush.
struct RectangleCase {
  const char* name;
  int x1, y1, x2, y2;
  Picture expected;
};

// The pictures read best one row a line.
// clang-format off
const Picture kFilledBox{
    "..........",
    "..#####...",
    "..#ooo#...",
    "..#ooo#...",
    "..#####...",
    "..........",
};

// The box from (2, 1) to (7, 5) covers columns 2 to 6 and rows 1 to 4, which leaves 3 × 2 pixels
// for the fill; naming it from another corner must not shift it. In the last case the left side
// and the bottom lie off the surface, so the fill runs to the edge without an outline there.
const RectangleCase kRectangleCases[] = {
    {"top left to bottom right", 2, 1, 7, 5, kFilledBox},
    {"bottom right to top left", 7, 5, 2, 1, kFilledBox},
    {"top right to bottom left", 7, 1, 2, 5, kFilledBox},
    {"bottom left to top right", 2, 5, 7, 1, kFilledBox},
    {"one pixel wide is all outline", 3, 1, 4, 4, {
        "..........",
        "...#......",
        "...#......",
        "...#......",
        "..........",
        "..........",
    }},
    {"two pixels high has no inside", 1, 2, 5, 4, {
        "..........",
        "..........",
        ".####.....",
        ".####.....",
        "..........",
        "..........",
    }},
    {"no width draws nothing", 3, 1, 3, 5, Picture(6, "..........")},
    {"no height draws nothing", 1, 2, 8, 2, Picture(6, "..........")},
    {"partly off the surface", -3, 3, 4, 9, {
        "..........",
        "..........",
        "..........",
        "####......",
        "ooo#......",
        "ooo#......",
    }},
};

// clang-format on

TEST(RasterCanvas, RectangleExcludesRightAndBottomEdges) {
  for (const RectangleCase& row : kRectangleCases) {
    RasterCanvas canvas(10, 6);
    // Without a colour of its own the fill could not be told from the white surface.
    canvas.SetBrushColor(Colors::kGreen);
    canvas.Rectangle(row.x1, row.y1, row.x2, row.y2);
    EXPECT_EQ(Map(canvas.Image(), {{Colors::kGreen, 'o'}}), row.expected) << row.name;
  }
}

// The drawing is a function because the cases differ in their calls, some setting the pen style
// first; the picture covers 10 × 5 pixels.
struct LineCase {
  const char* name;
  std::function<void(Canvas&)> draw;
  Picture expected;
};

// clang-format off
const LineCase kLineCases[] = {
    {"rightwards, end point excluded",
     [](Canvas& c) { c.MoveTo(1, 1); c.LineTo(6, 1); },
     {"..........", ".ooooo....", "..........", "..........", ".........."}},
    {"leftwards, end point excluded",
     [](Canvas& c) { c.MoveTo(6, 1); c.LineTo(1, 1); },
     {"..........", "..ooooo...", "..........", "..........", ".........."}},
    {"upwards, end point excluded",
     [](Canvas& c) { c.MoveTo(2, 4); c.LineTo(2, 0); },
     {"..........", "..o.......", "..o.......", "..o.......", "..o......."}},
    {"the pen stays at the end point",
     [](Canvas& c) { c.MoveTo(1, 0); c.LineTo(4, 0); c.LineTo(4, 3); c.LineTo(7, 3); },
     {".oooo.....", "....o.....", "....o.....", "....ooo...", ".........."}},
    {"diagonal",
     [](Canvas& c) { c.MoveTo(0, 0); c.LineTo(4, 4); },
     {"o.........", ".o........", "..o.......", "...o......", ".........."}},
    {"shallow",
     [](Canvas& c) { c.MoveTo(0, 4); c.LineTo(8, 0); },
     {"..........", "......oo..", "....oo....", "..oo......", "oo........"}},
    {"a line to its own start draws nothing",
     [](Canvas& c) { c.MoveTo(3, 3); c.LineTo(3, 3); },
     Picture(5, "..........")},
    {"dashes of four with gaps of two from the start",
     [](Canvas& c) { c.SetPenStyle(PenStyle::Dash); c.MoveTo(0, 1); c.LineTo(10, 1); },
     {"..........", "oooo..oooo", "..........", "..........", ".........."}},
    {"dashes counted from a start off the surface",
     [](Canvas& c) { c.SetPenStyle(PenStyle::Dash); c.MoveTo(-3, 2); c.LineTo(10, 2); },
     {"..........", "..........", "o..oooo..o", "..........", ".........."}},
    {"dashes leftwards",
     [](Canvas& c) { c.SetPenStyle(PenStyle::Dash); c.MoveTo(9, 0); c.LineTo(0, 0); },
     {".ooo..oooo", "..........", "..........", "..........", ".........."}},
};

// clang-format on

TEST(RasterCanvas, LineToExcludesItsEndPointAndMovesThePen) {
  for (const LineCase& row : kLineCases) {
    // A canvas kept from the row before would still have its pen style, and a dashed case would
    // spoil the ones after it.
    RasterCanvas canvas(10, 5);
    canvas.SetPenColor(Colors::kBlue);
    row.draw(canvas);
    EXPECT_EQ(Map(canvas.Image(), {{Colors::kBlue, 'o'}}), row.expected) << row.name;
  }
}

TEST(RasterCanvas, TextFillsItsCellsWithTheBrushAndWritesSmoothlyInBlack) {
  constexpr Color kGrey{192, 192, 192};
  RasterCanvas canvas(80, 30);
  canvas.SetBrushColor(kGrey);
  canvas.TextOut(5, 6, "Ab 1,5");

  // The cells start at the given point and are as wide as TextWidth says. Within them the glyphs
  // are black or nearly so at their cores, with shades up to the cells' grey along their edges.
  const int width = canvas.TextWidth("Ab 1,5");
  // A pixel counts as dark when its three channels are below this; other pixels that are neither
  // white nor the cells' grey count as shades.
  constexpr int kDark = 64;
  // The bounds start inside out, so that the first pixel found sets them. The right one is
  // exclusive, hence the x + 1 below, and can be compared with 5 + width directly.
  int left = 80, right = 0, top = 30, darkPixels = 0, shades = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      const Color pixel = PixelAt(canvas.Image(), x, y);
      // White is the surface around the cells, since the cells themselves are filled with grey.
      if (pixel == Colors::kWhite) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      const bool dark = pixel.red < kDark && pixel.green < kDark && pixel.blue < kDark;
      darkPixels += dark ? 1 : 0;
      shades += !dark && pixel != kGrey ? 1 : 0;
    }
  }
  EXPECT_EQ(left, 5);
  EXPECT_EQ(top, 6);
  EXPECT_EQ(right, 5 + width);
  EXPECT_EQ(PixelAt(canvas.Image(), 5, 6), kGrey);
  // Lower limits, not exact counts, because the glyphs differ from font to font.
  EXPECT_GT(darkPixels, 10);
  EXPECT_GT(shades, 10);
}

// Draws the same picture shifted, so that a part of it lands on a small canvas.
void DrawScene(Canvas& canvas, int dx, int dy) {
  canvas.SetBrushColor(Colors::kGreen);
  canvas.Rectangle(150 + dx, 80 + dy, 300 + dx, 150 + dy);
  canvas.SetPenStyle(PenStyle::Dash);
  canvas.SetPenColor(Colors::kRed);
  // The dashes have to count from the line's own start. Shifted by -200 the line starts at x =
  // -189, so column 1 lies 190 pixels along it: 190 = 31 × 6 + 4, the first pixel of a gap.
  canvas.MoveTo(11 + dx, 150 + dy);
  canvas.LineTo(690 + dx, 150 + dy);
  canvas.SetPenColor(Colors::kBlue);
  canvas.MoveTo(dx, dy);
  // Still dashed. At x = 200 the line is at 200 × 350 / 699 = 100.1, so it enters the window near
  // its corner, and its steps must be those of the whole line.
  canvas.LineTo(699 + dx, 350 + dy);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.Rectangle(600 + dx, 10 + dy, 650 + dx, 20 + dy);
  // Each of these touches only the small canvas's outermost column or row.
  canvas.MoveTo(200 + dx, 390 + dy);
  // 200 - 200 = 0, the window's first column.
  canvas.LineTo(200 + dx, 20 + dy);
  // 541 - 200 = 341, the last of 342 columns, shows the rectangle's left side.
  canvas.Rectangle(541 + dx, 50 + dy, 600 + dx, 120 + dy);
  canvas.MoveTo(100 + dx, 283 + dy);
  canvas.LineTo(400 + dx, 283 + dy);
  // The bottom edge 101 is excluded, so the last row drawn is 100, the window's row 0.
  canvas.Rectangle(250 + dx, 40 + dy, 300 + dx, 101 + dy);
  canvas.SetBrushColor(Colors::kWhite);
  // Starts 10 pixels left of the window and 5 above it, so glyphs are cut at both edges; the
  // second text starts 12 columns and 4 rows before the far corner.
  canvas.TextOut(190 + dx, 95 + dy, "max = 4");
  canvas.TextOut(530 + dx, 280 + dy, "max = 4");
}

TEST(RasterCanvas, ClippingLeavesThePictureAsOnALargerSurface) {
  RasterCanvas large(700, 400);
  DrawScene(large, 0, 0);
  RasterCanvas window(342, 184);
  DrawScene(window, -200, -100);
  // The copied area starts at (200, 100), the shift taken back, and has the window's size; the
  // larger canvas holds it whole, as 542 and 284 are within 700 and 400.
  EXPECT_TRUE(window.Image() == large.Image().copy(200, 100, 342, 184));
  SavePicture(large.Image(), "clipping_scene");
}

TEST(RasterCanvas, TakesAnyIntCoordinate) {
  RasterCanvas canvas(20, 10);
  canvas.SetBrushColor(Colors::kGreen);
  // The corners are swapped and their distance does not fit an int. The outline lies beyond the
  // surface, so the fill alone shows.
  canvas.Rectangle(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  EXPECT_EQ(Map(canvas.Image(), {{Colors::kGreen, 'o'}}), Picture(10, std::string(20, 'o')));

  // A row, a diagonal and a column, each from one end of the int range to the other.
  canvas.MoveTo(INT_MIN, 5);
  canvas.LineTo(INT_MAX, 5);
  canvas.MoveTo(INT_MIN, INT_MIN);
  // From equal coordinates to equal coordinates the line passes through (k, k), which is where the
  // picture below has it.
  canvas.LineTo(INT_MAX, INT_MAX);
  canvas.MoveTo(3, INT_MAX);
  canvas.LineTo(3, INT_MIN);
  // This text and the drawing after it lie wholly off the surface and leave no trace in the
  // picture. Here the right end, x plus the text's width, would be past the int range.
  canvas.TextOut(INT_MAX, INT_MAX, "0");
  canvas.TextOut(INT_MIN, INT_MIN, "0");
  canvas.TextOut(INT_MIN, 0, "0");
  canvas.Rectangle(INT_MIN, 0, INT_MIN + 5, 5);
  // clang-format off
  EXPECT_EQ(Map(canvas.Image(), {{Colors::kGreen, 'o'}}), (Picture{
      "#oo#oooooooooooooooo",
      "o#o#oooooooooooooooo",
      "oo##oooooooooooooooo",
      "ooo#oooooooooooooooo",
      "ooo##ooooooooooooooo",
      "####################",
      "ooo#oo#ooooooooooooo",
      "ooo#ooo#oooooooooooo",
      "ooo#oooo#ooooooooooo",
      "ooo#ooooo#oooooooooo",
  }));
  // clang-format on
}

TEST(RasterCanvas, SurfaceWithoutPixelsTakesEveryOperation) {
  // No pixels at all, then a negative width, then a negative height.
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{-5, 7}, std::pair{7, -5}}) {
    RasterCanvas canvas(width, height);
    canvas.Rectangle(-1, -1, 2, 2);
    canvas.MoveTo(-1, 0);
    canvas.LineTo(3, 0);
    canvas.TextOut(0, 0, "max = 4");
    // Either side of zero or less leaves no pixel at all, whatever the other side asks for.
    EXPECT_TRUE(canvas.Image().isNull()) << width << " × " << height;
    // For 7 × -5 the width asked for is positive, yet both sides are reported as 0, in step with
    // the null image.
    EXPECT_EQ(canvas.Width(), 0) << width << " × " << height;
    EXPECT_EQ(canvas.Height(), 0) << width << " × " << height;
  }
}

}  // namespace
}  // namespace statistika::charts
