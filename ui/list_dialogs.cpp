// SPDX-License-Identifier: MIT
#include "ui/list_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace statistika::ui {

QString DesktopListFileDialogs::FileToOpen(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Otevřít seznam"), folder,
                                      QString::fromUtf8(kOpenListFilters));
}

QString DesktopListFileDialogs::FileToSave(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Uložit seznam jako"), suggested,
                                      QString::fromUtf8(kListFileFilters));
}

QString DesktopListFileDialogs::PdfFileToSave(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, QStringLiteral("Uložit jako PDF"), suggested,
                     QString::fromUtf8(kPdfFileFilter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added before the dialog asks about a file of that name, not after.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool DesktopListFileDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Tisk"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace statistika::ui
