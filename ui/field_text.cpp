// SPDX-License-Identifier: MIT
#include "ui/field_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>

#include "charts/typeface.h"

namespace statistika::ui {

namespace {

// Past the narrowest letters the face grows smaller, down to this size in pixels: small enough
// for the longest modus, «-4,99999987716052E-93±5,00000000061728E-93», in its field.
constexpr int kSmallestPixels = 6;
// Where a field keeps the face it was given, before any narrowing.
constexpr char kDesignedFace[] = "statistika_designedFace";

int TextRoom(const QLineEdit& field) {
  const int frame = field.hasFrame()
                        ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field)
                        : 0;
  const QMargins margins = field.textMargins() + field.contentsMargins();
  return field.width() - 2 * (frame + kLineEditTextMargin) - margins.left() - margins.right();
}

QFont DesignedFace(QLineEdit& field) {
  const QVariant kept = field.property(kDesignedFace);
  if (kept.isValid()) return kept.value<QFont>();
  QFont designed = field.font();
  designed.setStretch(QFont::Unstretched);
  // In pixels, so that it can be made smaller a pixel at a time.
  designed.setPixelSize(QFontInfo(designed).pixelSize());
  field.setProperty(kDesignedFace, designed);
  return designed;
}

bool Fits(const QFont& font, const QString& text, int room) {
  return QFontMetrics(font).horizontalAdvance(text) <= room;
}

// The designed face, or the first of the narrower and then smaller faces in which the text fits;
// the designed one where none fits.
QFont FittingFace(const QFont& designed, const QString& text, int room) {
  if (Fits(designed, text, room)) return designed;
  QFont font = designed;
  for (int stretch = QFont::Unstretched - charts::kStretchStep;
       stretch >= charts::kNarrowestStretch; stretch -= charts::kStretchStep) {
    font.setStretch(stretch);
    if (Fits(font, text, room)) return font;
  }
  for (int pixels = designed.pixelSize() - 1; pixels >= kSmallestPixels; --pixels) {
    font.setPixelSize(pixels);
    if (Fits(font, text, room)) return font;
  }
  return designed;
}

}  // namespace

void FitFaceToText(QLineEdit& field, const QString& text) {
  const QFont font = FittingFace(DesignedFace(field), text, TextRoom(field));
  if (font != field.font()) field.setFont(font);
}

void SetFieldText(QLineEdit& field, const QString& text) {
  FitFaceToText(field, text);
  field.setText(text);
  // setText leaves the cursor after the last character, and the field scrolls to keep it seen.
  field.setCursorPosition(0);
}

}  // namespace statistika::ui
