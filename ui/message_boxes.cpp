// SPDX-License-Identifier: MIT
#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace statistika::ui {

QString ApplicationTitle() { return QCoreApplication::applicationName(); }

QString ErrorBoxText(const QString& message) {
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
