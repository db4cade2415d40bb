// SPDX-License-Identifier: MIT
// The dialogs that choose where the list goes: its file, the PDF of its description, the printer.
// The window asks through this interface, so that a test can choose without a dialog.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace statistika::ui {

// The files a list is saved to; and those it is opened from, which include tables and workbooks.
inline constexpr char kListFileFilters[] = "Textové soubory (*.txt *.csv);;Všechny soubory (*)";
inline constexpr char kOpenListFilters[] =
    "Seznamy, tabulky a sešity (*.txt *.csv *.ods *.xlsx);;Textové soubory (*.txt *.csv);;"
    "Sešity (*.ods *.xlsx);;Všechny soubory (*)";
// The name a list gets until the user names it.
inline constexpr char kSuggestedListName[] = "seznam.txt";
inline constexpr char kPdfFileFilter[] = "Dokumenty PDF (*.pdf)";

// What the print dialog offers: the file that printing to a file suggests, and the document's
// count of pages, where the dialog's page range stops.
struct PrintOffer {
  QString pdfFile;
  int pages = 1;
};

class ListFileDialogs {
 public:
  virtual ~ListFileDialogs() = default;

  // The file to open, starting in folder; empty when the user cancels.
  virtual QString FileToOpen(QWidget* parent, const QString& folder) = 0;
  // The file to save to, starting with suggested (a folder and a name); saving over an existing
  // file is confirmed first. Empty when the user cancels.
  virtual QString FileToSave(QWidget* parent, const QString& suggested) = 0;
  // The PDF file to save the list's description to, as FileToSave asks; a name typed without a
  // suffix gets ".pdf".
  virtual QString PdfFileToSave(QWidget* parent, const QString& suggested) = 0;
  // The printer and its settings, chosen into printer; false when the user cancels.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer, const PrintOffer& offer) = 0;
};

// Qt's file dialogs: the desktop's own where it offers them, Qt's in Czech elsewhere.
class DesktopListFileDialogs final : public ListFileDialogs {
 public:
  QString FileToOpen(QWidget* parent, const QString& folder) override;
  QString FileToSave(QWidget* parent, const QString& suggested) override;
  QString PdfFileToSave(QWidget* parent, const QString& suggested) override;
  // Qt's print dialog, in Czech as the other dialogs.
  bool ChoosePrinter(QWidget* parent, QPrinter& printer, const PrintOffer& offer) override;
};

}  // namespace statistika::ui
