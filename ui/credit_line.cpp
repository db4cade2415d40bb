// SPDX-License-Identifier: MIT
#include "ui/credit_line.h"

#include <chrono>

namespace statistika::ui {

CreditMarquee::CreditMarquee()
    : random_(static_cast<std::minstd_rand::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

const CreditGlyph& CreditMarquee::Step(int outerWidth, int outerHeight, QColor windowText) {
  ++position_;
  if (position_ > kCreditLength) {
    position_ = 1;
    wrapped_ = true;
    shade_ = QColor(std::uniform_int_distribution<int>(0, 255)(random_), 0, 0);
  }
  CreditGlyph& glyph = written_[static_cast<std::size_t>(position_ - 1)];
  glyph.character = QChar(kCreditText[static_cast<std::size_t>(position_ - 1)]);
  glyph.topLeft = QPoint(outerWidth / 2 - kCreditCentreOffset + kCreditPitch * position_,
                         outerHeight - kCreditRise);
  glyph.color = wrapped_ ? shade_ : windowText;
  glyph.written = true;
  return glyph;
}

}  // namespace statistika::ui
