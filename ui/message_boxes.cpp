// SPDX-License-Identifier: MIT
#include "ui/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace statistika::ui {

// Shows the program's modal boxes over the active window, captioned with the application's name,
// and waits until they are closed. The plain messages share one helper and differ in icon and in
// the full stop added to errors, while the question about unsaved changes returns an answer.
// Exceptions caught elsewhere come here to be turned into an error box.
QString ApplicationTitle() { return QCoreApplication::applicationName(); }

QString ErrorBoxText(const QString& message) {
  // The empty check comes first because back() needs a character. The comparison is by code: a
  // letter lies above "." and gains a full stop, while ")" lies below it, so a text ending in a
  // bracket stays as it is.
  if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
  return message;
}

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void ShowWarningBox(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void ShowErrorBox(const QString& message) { ShowBox(QMessageBox::Critical, ErrorBoxText(message)); }

SaveAnswer AskToSaveChanges(const QString& fileName) {
  const QString list =
      fileName.isEmpty() ? QStringLiteral("Seznam") : QStringLiteral("Seznam „%1“").arg(fileName);
  QMessageBox box(QMessageBox::Warning, ApplicationTitle(),
                  list + QStringLiteral(" obsahuje neuložené změny. Uložit je?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  QApplication::activeWindow());
  // The program's own words, with or without Qt's translation.
  box.button(QMessageBox::Save)->setText(QStringLiteral("Uložit"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Zahodit"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Zrušit"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveAnswer::Save;
    case QMessageBox::Discard:
      return SaveAnswer::Discard;
    // Whatever is not a clear Save or Discard counts as Cancel.
    default:
      return SaveAnswer::Cancel;
  }
}

// The bare throw raises the handled exception again so that its type can be told apart here; with
// none being handled it would end the program. The outer try is needed because showing the box can
// throw too, and nothing may leave a noexcept function.
void ShowCurrentException() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
      ShowErrorBox(QStringLiteral("Unknown exception"));
    }
  } catch (...) {
    // Not even the box could be shown (out of memory): the program goes on without it.
  }
}

}  // namespace statistika::ui
