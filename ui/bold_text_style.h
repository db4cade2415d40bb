// SPDX-License-Identifier: MIT
// Bold captions that stay bold at every device pixel ratio.
#pragma once

#include <QProxyStyle>

namespace statistika::ui {

// A face that the font engine makes bold (the free Tahoma Bold, typeface.h) has its strokes
// thickened by FreeType by a share of the font's size in logical pixels. On a screen of device
// pixel ratio r the glyphs are r times larger but the thickening stays as it was, so at 200 % a
// heading looks regular. This style writes such text once more, shifted right by the device
// pixels the thickening falls short of, as bold was once made of a regular face on screens.
class TBoldTextStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole textRole) const override;
};

}  // namespace statistika::ui
