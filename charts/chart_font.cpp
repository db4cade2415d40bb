// SPDX-License-Identifier: MIT
#include "charts/chart_font.h"

#include <QGuiApplication>

namespace statistika::charts {

QFont LabelFont(double scale) {
  constexpr double kPointsPerInch = 72;
  QFont font = QGuiApplication::font();
  // Points can be fractional, unlike setPixelSize's whole pixels: 11 × 72 / 96 gives 8.25 at scale
  // 1.
  font.setPointSizeF(kLabelPixels * scale * kPointsPerInch / kDotsPerInch);
  return font;
}

}  // namespace statistika::charts
