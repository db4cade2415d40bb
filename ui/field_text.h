// SPDX-License-Identifier: MIT
// How the program writes into a single-line field.
#pragma once

class QLineEdit;
class QString;

namespace statistika::ui {

// The room Qt's line edit keeps between its contents and its text, on either side, in pixels.
inline constexpr int kLineEditTextMargin = 2;

// Gives the field the face in which the text is seen whole: its own face where the text fits,
// narrower letters down to 70 % of their width for a wider text, and then a smaller face, down
// to 6 pixels, for one wider still, so that «10000 z 10000», a figure with its exponent or a
// modus with its «±…» are seen whole. A text wider even then keeps the field's own face.
void FitFaceToText(QLineEdit& field, const QString& text);

// Sets the field's text, in the face that FitFaceToText gives it, and shows it from its first
// character, as a desktop edit field does when a program sets its text.
void SetFieldText(QLineEdit& field, const QString& text);

}  // namespace statistika::ui
