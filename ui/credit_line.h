// SPDX-License-Identifier: MIT
// The credit line near the bottom of the window, written out one character at a time, over
// and over, each pass after the first in a new shade of red.
#pragma once

#include <QChar>
#include <QColor>
#include <QPoint>
#include <array>
#include <random>
#include <string_view>

namespace statistika::ui {

// Exactly 20 characters, addressed by positions 1 to 20.
inline constexpr std::u16string_view kCreditText = u"© tvůrci Statistiky.";
inline constexpr int kCreditLength = 20;
// Character n stands at x = outer width / 2 − kCreditCentreOffset + kCreditPitch × n and
// y = outer height − kCreditRise: at x = 264 … 530, y = 552 in a window of 800 × 600.
inline constexpr int kCreditCentreOffset = 150;
inline constexpr int kCreditPitch = 14;
inline constexpr int kCreditRise = 48;
static_assert(kCreditText.size() == kCreditLength);

// The first pass is in the window's text colour; every later one in a shade of red, drawn from
// 0 to 255 at the start of the pass.
inline constexpr int kTextShade = -1;
inline constexpr int kDarkestShade = 0;
inline constexpr int kLightestShade = 255;

struct CreditGlyph {
  QChar character;
  QPoint topLeft;
  int shade = kTextShade;
  bool written = false;
};

// The colour of a shade of red on the window's colour: on a light window from black (0) to full
// red (255), as designed; on a dark one from full red towards a light red. Where the designed
// range would come closer to the window than kDecorationContrast, it is narrowed to the shades
// that keep that contrast.
QColor CreditShadeColor(int shade, const QColor& window);

class CreditMarquee {
 public:
  // The generator for the shades is seeded from the clock.
  CreditMarquee();

  // Writes the next character for a window of the given outer size and returns it. Every pass
  // after the first starts with a new shade of red.
  const CreditGlyph& Step(int outerWidth, int outerHeight);

  int Position() const { return position_; }
  // The last character written at each position, so that a repaint can restore the line.
  const std::array<CreditGlyph, kCreditLength>& Written() const { return written_; }
  // The window was resized: the written characters stand where the line no longer is.
  void ForgetWritten() { written_ = {}; }

 private:
  int position_ = 0;  // the position last written, 0 before the first step
  int shade_ = kTextShade;
  std::minstd_rand random_;
  std::array<CreditGlyph, kCreditLength> written_{};
};

}  // namespace statistika::ui
