// SPDX-License-Identifier: MIT
#include "ui/bold_text_style.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "charts/typeface.h"

namespace statistika::ui {
namespace {

// FreeType thickens a glyph's strokes by its size in pixels over this.
constexpr double kEmboldenDivisor = 24;
// Less than this share of a device pixel does not show.
constexpr double kLeastShift = 0.25;

// Whole device pixels the thickening at the device pixel ratio falls short of.
int MissingPixels(const QPainter& painter) {
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (ratio <= 1 || !charts::EmboldenedByFontEngine(painter.font())) return 0;
  const double missing = (ratio - 1) * QFontInfo(painter.font()).pixelSize() / kEmboldenDivisor;
  return missing < kLeastShift ? 0 : std::max(1, qRound(missing));
}

}  // namespace

void TBoldTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                  const QPalette& palette, bool enabled, const QString& text,
                                  QPalette::ColorRole textRole) const {
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
  const int missing = MissingPixels(*painter);
  if (missing == 0) return;
  const qreal devicePixel = 1 / painter->device()->devicePixelRatioF();
  painter->save();
  for (int k = 0; k < missing; ++k) {
    painter->translate(devicePixel, 0);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
  }
  painter->restore();
}

}  // namespace statistika::ui
