// SPDX-License-Identifier: MIT
#include "ui/list_dialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace statistika::ui {

namespace {

// The print dialog's field of the file that printing to a file writes.
constexpr char kPrintFileFieldName[] = "filename";

}  // namespace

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

bool DesktopListFileDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer,
                                           const PrintOffer& offer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Tisk"));
  dialog.setMinMax(1, offer.pages);
  dialog.setFromTo(1, offer.pages);
  // Qt names the file to print to after the document, in the working or the home folder; the
  // list's own name and folder take its place. The field is Qt's own, found by its name.
  if (auto* file = dialog.findChild<QLineEdit*>(QLatin1StringView(kPrintFileFieldName))) {
    file->setText(offer.pdfFile);
  }
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace statistika::ui
