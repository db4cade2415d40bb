// SPDX-License-Identifier: MIT
#include "ui/field_text.h"

#include <QLineEdit>

namespace statistika::ui {

void SetFieldText(QLineEdit& field, const QString& text) {
  field.setText(text);
  // setText leaves the cursor after the last character, and the field scrolls to keep it seen.
  field.setCursorPosition(0);
}

}  // namespace statistika::ui
