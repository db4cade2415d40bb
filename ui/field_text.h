// SPDX-License-Identifier: MIT
// How the program writes into a single-line field.
#pragma once

class QLineEdit;
class QString;

namespace statistika::ui {

// Sets the field's text and shows it from its first character, as a desktop edit field does
// when a program sets its text. A read-only field narrows its face, down to 70 % of its width,
// for a text that is wider than the field, so that «10000 z 10000» or a figure with its exponent
// is seen whole; a figure wider still shows its sign and leading digits, not its end. What the
// user types is left alone; this is only for the program's texts.
void SetFieldText(QLineEdit& field, const QString& text);

}  // namespace statistika::ui
