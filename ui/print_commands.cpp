// SPDX-License-Identifier: MIT
// The list's description on paper and as a PDF: "Tisk…" and "Uložit jako PDF…".
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "files/whole_file.h"
#include "print/list_description.h"
#include "ui/Unit1.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

// The document's name where the list has no file of its own.
constexpr char kSuggestedPdfBase[] = "seznam";

QAction* PrintCommand(QWidget* form, const QString& text, const QKeySequence& key) {
  auto* action = new QAction(text, form);
  action->setShortcut(key);
  action->setEnabled(false);  // the list starts empty
  // Its shortcut works in the whole window, not only in a menu that shows the action.
  form->addAction(action);
  return action;
}

// A list's description made now.
print::ListDescription DescriptionOf(const TForm1& form) {
  const QString file = form.ListFile();
  return {file.isEmpty() ? QString::fromUtf8(print::kUnsavedListName) : QFileInfo(file).fileName(),
          QDateTime::currentDateTime(), form.List(), form.Stats()};
}

// The pages the print dialog chose: all, or a range of them.
print::PageRange PrintedPages(const QPrinter& printer) {
  if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1) return {};
  return {printer.fromPage(), printer.toPage()};
}

// The busy cursor while the document is laid out and written.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

void TForm1::CreatePrintActions() {
  PrintAction = PrintCommand(this, QStringLiteral("Tisk…"), QKeySequence(Qt::CTRL | Qt::Key_P));
  SavePdfAction = PrintCommand(this, QStringLiteral("Uložit jako PDF…"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  connect(PrintAction, &QAction::triggered, this, [this] { RunGuarded([this] { PrintList(); }); });
  connect(SavePdfAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { SaveListPdf(); }); });
}

bool TForm1::PrintList() {
  if (list_.Count() == 0) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(print::DocumentPageLayout());
  // The print queue's name of the job, and the title of a PDF printed to a file.
  printer.setDocName(print::DocumentTitle(DescriptionOf(*this)));
  printer.setCreator(QString::fromUtf8(print::kDocumentHeading));
  const PrintOffer offer{SuggestedPdfFile(),
                         print::ListDocumentPages(printer, DescriptionOf(*this))};
  if (!dialogs_->ChoosePrinter(this, printer, offer)) return false;
  bool printed = false;
  {
    const BusyCursor busy;
    printed =
        print::PaintListDocument(printer, DescriptionOf(*this), PrintedPages(printer)).has_value();
  }
  if (!printed) ShowErrorBox(QStringLiteral("Seznam nelze vytisknout."));
  return printed;
}

QString TForm1::SuggestedPdfFile() const {
  const QString suffix = QStringLiteral(".pdf");
  if (document_.file.isEmpty()) {
    return QDir(StartFolder()).filePath(QString::fromUtf8(kSuggestedPdfBase) + suffix);
  }
  const QFileInfo file(document_.file);
  return file.dir().filePath(file.completeBaseName() + suffix);
}

bool TForm1::SaveListPdf() {
  if (list_.Count() == 0) return false;
  const QString path = dialogs_->PdfFileToSave(this, SuggestedPdfFile());
  if (path.isEmpty()) return false;
  return SaveListPdfFile(path);
}

bool TForm1::SaveListPdfFile(const QString& path) {
  QString reason;
  {
    const BusyCursor busy;
    reason = files::WriteWholeFile(path, print::ListDocumentPdf(DescriptionOf(*this)));
  }
  if (!reason.isEmpty()) {
    ShowErrorBox(QStringLiteral("PDF nelze uložit do „%1“ (%2).")
                     .arg(QDir::toNativeSeparators(path), reason));
    return false;
  }
  return true;
}

}  // namespace statistika::ui
