// SPDX-License-Identifier: MIT
// "Tisk…" and "Uložit jako PDF…" in the window: their keys and menus, greyed for an empty list,
// the file and the printer they write to, their errors, and a list, history and title that stay
// as they were.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <utility>

#include "pdf_reading.h"
#include "ui/list_dialogs.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

const QKeySequence kPrint(Qt::CTRL | Qt::Key_P);
const QKeySequence kSavePdf(Qt::CTRL | Qt::SHIFT | Qt::Key_P);

const QString kNoSuchFile = QStringLiteral("soubor nebo složka neexistuje");

// Answers in place of the dialogs: the PDF file a test names, and a printer that writes a PDF
// file (Qt's print to file) instead of going to a printer.
class ChosenOutput final : public ListFileDialogs {
 public:
  QString FileToOpen(QWidget*, const QString&) override { return {}; }
  QString FileToSave(QWidget*, const QString&) override { return {}; }
  QString PdfFileToSave(QWidget*, const QString& suggested) override {
    suggestions << suggested;
    return std::exchange(pdfFile, QString());
  }
  bool ChoosePrinter(QWidget*, QPrinter& printer, const PrintOffer& offer) override {
    offered = printer.pageLayout();
    offers.push_back(offer);
    ++printersAsked;
    if (printFile.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(std::exchange(printFile, QString()));
    if (onlyPage > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(onlyPage, onlyPage);
    }
    return true;
  }

  QString pdfFile;    // the next save dialog's answer; empty cancels it
  QString printFile;  // where the next print goes; empty cancels the print dialog
  int onlyPage = 0;   // the one page to print; 0 for all
  QStringList suggestions;
  int printersAsked = 0;
  QPageLayout offered;  // the page layout the print dialog was offered
  std::vector<PrintOffer> offers;
};

class PrintCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(files_.isValid());
    auto dialogs = std::make_unique<ChosenOutput>();
    output_ = dialogs.get();
    form_->SetFileDialogs(std::move(dialogs));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // A key as a person presses it, with the keyboard on a button.
  void Press(const QKeySequence& key) {
    form_->Button1->setFocus();
    QTest::keySequence(form_->Button1, key);
  }

  QString File(const QString& name) const { return files_.filePath(name); }
  QString PageText(const QString& pdf, int page) const {
    return PdfPageText(pdf, page).value_or(QStringLiteral("(unreadable)"));
  }

  // What neither command may change.
  struct Kept {
    std::vector<double> items;
    int steps;
    int index;
    bool clean;
    QString title;
    bool modified;
    QString file;
    bool operator==(const Kept&) const = default;
  };
  Kept Now() const {
    const auto items = form_->List().Items();
    return {{items.begin(), items.end()},
            form_->History().count(),
            form_->History().index(),
            form_->History().isClean(),
            form_->windowTitle(),
            form_->isWindowModified(),
            form_->ListFile()};
  }

  QTemporaryDir files_;
  ChosenOutput* output_ = nullptr;
};

TEST_F(PrintCommandsTest, GreyedWhileTheListIsEmpty) {
  struct Step {
    const char* what;
    std::function<void()> act;
    bool enabled;
  };
  const Step steps[] = {
      {"a new window", [] {}, false},
      {"an item added", [this] { AddItem(QStringLiteral("7")); }, true},
      {"the item removed", [this] { Click(form_->Button3); }, false},
      {"the removal taken back", [this] { Press(QKeySequence::Undo); }, true},
      {"the store and the adding taken back",
       [this] {
         Press(QKeySequence::Undo);
         Press(QKeySequence::Undo);
       },
       false},
      {"made again", [this] { Press(QKeySequence::Redo); }, true},
  };
  for (const Step& step : steps) {
    step.act();
    for (const QAction* action : {form_->PrintAction, form_->SavePdfAction}) {
      EXPECT_EQ(action->isEnabled(), step.enabled) << step.what;
    }
  }
}

TEST_F(PrintCommandsTest, KeysOnAnEmptyListAskNothing) {
  output_->pdfFile = File(QStringLiteral("popis.pdf"));
  Press(kSavePdf);
  Press(kPrint);
  EXPECT_TRUE(output_->suggestions.isEmpty());
  EXPECT_EQ(output_->printersAsked, 0);
  EXPECT_TRUE(QDir(files_.path()).isEmpty());
}

TEST_F(PrintCommandsTest, SavedPdfDescribesTheListAndChangesNothing) {
  AddItem(QStringLiteral("2,5"));
  AddItem(QStringLiteral("4"));
  const Kept before = Now();
  const QString pdf = File(QStringLiteral("popis.pdf"));
  output_->pdfFile = pdf;
  Press(kSavePdf);

  // A list without a file suggests its name in the home folder.
  EXPECT_EQ(output_->suggestions, QStringList{QDir::home().filePath(QStringLiteral("seznam.pdf"))});
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_EQ(PdfTitle(pdf), QStringLiteral("Statistické výpočty – neuložený seznam"));
  const QString first = PageText(pdf, 1);
  EXPECT_TRUE(first.contains(QStringLiteral("Statistické výpočty")));
  EXPECT_TRUE(first.contains(QStringLiteral("neuložený seznam")));
  EXPECT_TRUE(first.contains(QStringLiteral("6,5")));  // the sum
  EXPECT_TRUE(first.contains(QStringLiteral("strana 1 z 2")));
  const QString second = PageText(pdf, 2);
  EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("\\b1 +2,5\\b"))));
  EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("\\b2 +4\\b"))));
  EXPECT_TRUE(second.contains(QStringLiteral("strana 2 z 2")));

  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintCommandsTest, ListFromAFileGivesItsNameAndKeepsItsChangeMark) {
  AddItem(QStringLiteral("1"));
  ASSERT_TRUE(form_->SaveListFile(File(QStringLiteral("mereni.txt"))));
  AddItem(QStringLiteral("3"));
  const Kept before = Now();
  ASSERT_TRUE(before.modified);
  const QString pdf = File(QStringLiteral("jinam.pdf"));
  output_->pdfFile = pdf;

  // From the window's context menu, as a person chooses it.
  const std::unique_ptr<QMenu> menu(form_->CreateWindowMenu());
  QAction* savePdf = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Uložit jako PDF…")) savePdf = action;
  }
  ASSERT_NE(savePdf, nullptr);
  savePdf->trigger();

  EXPECT_EQ(output_->suggestions, QStringList{File(QStringLiteral("mereni.pdf"))});
  EXPECT_TRUE(PageText(pdf, 1).contains(QStringLiteral("mereni.txt")));
  EXPECT_EQ(Now(), before);
}

TEST_F(PrintCommandsTest, PdfThatCannotBeWrittenIsExplainedAndLeavesNoFile) {
  AddItem(QStringLiteral("1"));
  const QString pdf = File(QStringLiteral("chybi/popis.pdf"));
  output_->pdfFile = pdf;
  Press(kSavePdf);
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::Critical,
                               QStringLiteral("PDF nelze uložit do „%1“ (%2).")
                                   .arg(QDir::toNativeSeparators(pdf), kNoSuchFile)));
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintCommandsTest, CancelledSaveWritesNothing) {
  AddItem(QStringLiteral("1"));
  Press(kSavePdf);
  EXPECT_EQ(output_->suggestions.size(), 1);
  EXPECT_TRUE(QDir(files_.path()).isEmpty());
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(PrintCommandsTest, PrintGoesToThePrinterChosenOnA4) {
  AddItem(QStringLiteral("2,5"));
  AddItem(QStringLiteral("4"));
  const Kept before = Now();
  const QString printed = File(QStringLiteral("tisk.pdf"));
  output_->printFile = printed;
  Press(kPrint);

  // The dialog is offered A4 upright with margins of 2,5 cm.
  ASSERT_EQ(output_->printersAsked, 1);
  EXPECT_EQ(output_->offered.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(output_->offered.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(output_->offered.margins(QPageLayout::Millimeter), QMarginsF(25, 25, 25, 25));

  // Printing to a file suggests the PDF that Uložit jako PDF… suggests, and the page range
  // stops at the document's last page.
  ASSERT_EQ(output_->offers.size(), 1U);
  EXPECT_EQ(output_->offers[0].pdfFile, QDir::home().filePath(QStringLiteral("seznam.pdf")));
  EXPECT_EQ(output_->offers[0].pages, 2);

  EXPECT_EQ(PdfPageCount(printed), 2);
  EXPECT_EQ(PdfTitle(printed), QStringLiteral("Statistické výpočty – neuložený seznam"));
  const QString first = PageText(printed, 1);
  EXPECT_TRUE(first.contains(QStringLiteral("neuložený seznam")));
  EXPECT_TRUE(first.contains(QStringLiteral("strana 1 z 2")));
  EXPECT_TRUE(PageText(printed, 2).contains(QRegularExpression(QStringLiteral("\\b2 +4\\b"))));
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(PrintCommandsTest, PrintOfAListFromAFileFollowsItsFile) {
  FillUpTo(300);
  ASSERT_TRUE(form_->SaveListFile(File(QStringLiteral("mereni.txt"))));
  const QString printed = File(QStringLiteral("tisk.pdf"));
  output_->printFile = printed;
  Press(kPrint);
  ASSERT_EQ(output_->offers.size(), 1U);
  EXPECT_EQ(output_->offers[0].pdfFile, File(QStringLiteral("mereni.pdf")));
  EXPECT_EQ(output_->offers[0].pages, PdfPageCount(printed));
  EXPECT_EQ(output_->offers[0].pages, 3);
  EXPECT_EQ(PdfTitle(printed), QStringLiteral("Statistické výpočty – mereni.txt"));
}

TEST_F(PrintCommandsTest, PrintOfOnePageChosenHasThatPageAlone) {
  AddItem(QStringLiteral("2,5"));
  AddItem(QStringLiteral("4"));
  const QString printed = File(QStringLiteral("tisk.pdf"));
  output_->printFile = printed;
  output_->onlyPage = 2;
  Press(kPrint);
  EXPECT_EQ(PdfPageCount(printed), 1);
  const QString page = PageText(printed, 1);
  EXPECT_TRUE(page.contains(QStringLiteral("strana 2 z 2")));
  EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\b2 +4\\b"))));
  EXPECT_FALSE(page.contains(QStringLiteral("Statistické výpočty")));
}

TEST_F(PrintCommandsTest, CancelledPrintPrintsNothing) {
  AddItem(QStringLiteral("1"));
  Press(kPrint);
  EXPECT_EQ(output_->printersAsked, 1);
  EXPECT_TRUE(QDir(files_.path()).isEmpty());
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(PrintCommandsTest, PrintThatFailsIsReported) {
  AddItem(QStringLiteral("1"));
  output_->printFile = File(QStringLiteral("chybi/tisk.pdf"));
  Press(kPrint);
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::Critical, QStringLiteral("Seznam nelze vytisknout.")));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Qt's own save dialog, as a person sees it where the desktop has none.
TEST_F(PrintCommandsTest, SaveDialogOffersPdfAndAddsTheSuffix) {
  DesktopListFileDialogs dialogs;
  QTimer::singleShot(50, [this] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Uložit jako PDF"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->directory().absolutePath(), files_.path());
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Dokumenty PDF (*.pdf)")});
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("vysledky"));  // without a suffix
    static_cast<QDialog*>(dialog)->accept();             // as its Uložit button does
  });
  EXPECT_EQ(dialogs.PdfFileToSave(form_.get(), File(QStringLiteral("seznam.pdf"))),
            File(QStringLiteral("vysledky.pdf")));
}

// Qt's own print dialog offers the list's PDF to print to and pages up to the last one.
TEST_F(PrintCommandsTest, PrintDialogOffersTheListsPdfAndItsPages) {
  DesktopListFileDialogs dialogs;
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tisk"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text(), QStringLiteral("/data/mereni.pdf"));
    for (const char* name : {"from", "to"}) {
      auto* page = dialog->findChild<QSpinBox*>(QString::fromLatin1(name));
      ASSERT_NE(page, nullptr) << name;
      EXPECT_EQ(page->minimum(), 1) << name;
      EXPECT_EQ(page->maximum(), 7) << name;
    }
    EXPECT_EQ(dialog->findChild<QSpinBox*>(QStringLiteral("to"))->value(), 7);
    dialog->reject();
  });
  QPrinter printer;
  EXPECT_FALSE(
      dialogs.ChoosePrinter(form_.get(), printer, {QStringLiteral("/data/mereni.pdf"), 7}));
}

// Qt's print dialog speaks Czech as the other dialogs, whatever the desktop's language.
TEST(CzechQtTexts, PrintDialog) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    texts << button->text();
  }
  // Its buttons beside the printers, whichever the machine has.
  for (const QString& text : {QStringLiteral("&Tisk"), QStringLiteral("Zrušit"),
                              QStringLiteral("&Nastavení >>"), QStringLiteral("&Vlastnosti")}) {
    EXPECT_TRUE(texts.contains(text))
        << text.toStdString() << " not in " << texts.join(u'|').toStdString();
  }
}

}  // namespace

}  // namespace statistika::ui
