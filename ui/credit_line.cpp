// SPDX-License-Identifier: MIT
#include "ui/credit_line.h"

#include <algorithm>
#include <chrono>

#include "ui/contrast.h"

namespace statistika::ui {

namespace {

// The reds from black through full red to white, by a step from 0 to 2 × 255: the luminance
// grows with the step.
constexpr int kFullRed = 255;
constexpr int kWhite = 2 * 255;
// How far towards white the shades go on a dark window: a light red, not yet pink.
constexpr int kPalestRed = kFullRed + 170;

QColor RedAt(int step) {
  if (step <= kFullRed) return {step, 0, 0};
  return {255, step - kFullRed, step - kFullRed};
}

bool Readable(int step, const QColor& window) {
  return ContrastRatio(RedAt(step), window) >= kDecorationContrast;
}

// Shade 0 to 255 spread evenly over the steps first to last.
QColor Spread(int shade, int first, int last) {
  return RedAt(first + (last - first) * shade / kLightestShade);
}

}  // namespace

QColor CreditShadeColor(int shade, const QColor& window) {
  // A window darker than the middle grey takes the reds above full red: black, or white, reaches
  // more than 4.5 : 1 on its side, so each side holds readable shades.
  const bool dark = ContrastRatio(Qt::white, window) > ContrastRatio(Qt::black, window);
  if (!dark) {
    int last = kFullRed;
    while (last > 0 && !Readable(last, window)) --last;
    return Spread(shade, 0, last);
  }
  int first = kFullRed;
  while (first < kWhite && !Readable(first, window)) ++first;
  return Spread(shade, first, std::max(first, kPalestRed));
}

CreditMarquee::CreditMarquee()
    : random_(static_cast<std::minstd_rand::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

const CreditGlyph& CreditMarquee::Step(int outerWidth, int outerHeight) {
  ++position_;
  if (position_ > kCreditLength) {
    position_ = 1;
    shade_ = std::uniform_int_distribution<int>(kDarkestShade, kLightestShade)(random_);
  }
  CreditGlyph& glyph = written_[static_cast<std::size_t>(position_ - 1)];
  glyph.character = QChar(kCreditText[static_cast<std::size_t>(position_ - 1)]);
  glyph.topLeft = QPoint(outerWidth / 2 - kCreditCentreOffset + kCreditPitch * position_,
                         outerHeight - kCreditRise);
  glyph.shade = shade_;
  glyph.written = true;
  return glyph;
}

}  // namespace statistika::ui
