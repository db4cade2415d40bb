// SPDX-License-Identifier: MIT
// The program's two message boxes: the warning a command gives for bad input, and the error box
// that shows an exception a handler raised. Both are modal, carry one OK button and the
// application title as caption.
#pragma once

#include <QString>
#include <utility>

namespace statistika::ui {

// The program file's name without its extension.
QString ApplicationTitle();

// The message as the error box shows it: with a full stop appended when its last character
// comes after "." in the character set (so "…soubor" gains one, "…soubor." or "…!" do not).
QString ErrorBoxText(const QString& message);

// No icon.
void ShowWarningBox(const QString& text);
// The stop icon; the text by ErrorBoxText.
void ShowErrorBox(const QString& message);

enum class SaveAnswer { Save, Discard, Cancel };
// "Seznam „seznam.txt“ obsahuje neuložené změny. Uložit je?", or without a file's name for a
// list that never went to a file, with "Uložit", "Zahodit" and "Zrušit"; Escape and the window's
// close button answer "Zrušit".
SaveAnswer AskToSaveChanges(const QString& fileName);

// Shows the exception that is being handled in the error box. Only inside a catch block.
void ShowCurrentException() noexcept;

// Runs a handler and shows whatever it throws in the error box, after which the program goes
// on: no exception reaches Qt's event loop. What the handler did before the throw stays done.
template <class Handler>
void RunGuarded(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ShowCurrentException();
  }
}

}  // namespace statistika::ui
