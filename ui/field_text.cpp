// SPDX-License-Identifier: MIT
#include "ui/field_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include "charts/typeface.h"

namespace statistika::ui {

namespace {

// The room a line edit keeps between its frame and its text, on either side.
constexpr int kLineEditInnerMargin = 2;

int TextRoom(const QLineEdit& field) {
  const int frame = field.hasFrame()
                        ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field)
                        : 0;
  const QMargins margins = field.textMargins() + field.contentsMargins();
  return field.width() - 2 * (frame + kLineEditInnerMargin) - margins.left() - margins.right();
}

// The field's face at its designed width, or narrowed just enough for the text to fit whole.
void FitFace(QLineEdit& field, const QString& text) {
  QFont font = field.font();
  font.setStretch(QFont::Unstretched);
  const int room = TextRoom(field);
  int stretch = QFont::Unstretched;
  while (stretch > charts::kNarrowestStretch && QFontMetrics(font).horizontalAdvance(text) > room) {
    stretch -= charts::kStretchStep;
    font.setStretch(stretch);
  }
  if (QFontMetrics(font).horizontalAdvance(text) > room) font.setStretch(QFont::Unstretched);
  if (font != field.font()) field.setFont(font);
}

}  // namespace

void SetFieldText(QLineEdit& field, const QString& text) {
  // A field the user types into keeps its face: what is typed there must not change width.
  if (field.isReadOnly()) FitFace(field, text);
  field.setText(text);
  // setText leaves the cursor after the last character, and the field scrolls to keep it seen.
  field.setCursorPosition(0);
}

}  // namespace statistika::ui
