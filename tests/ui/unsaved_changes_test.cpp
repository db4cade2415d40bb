// SPDX-License-Identifier: MIT
// No list is written to a file it does not belong to, and none with unsaved changes is put away
// without a question: the file that undo and redo bring back with the list, the question before
// Nový and Otevřít, and the heading a file's list keeps.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <string>
#include <vector>

#include "keep_list_fixture.h"
#include "ui/components.h"

namespace statistika::ui {

namespace {

const QString kQuestion = QStringLiteral("Seznam obsahuje neuložené změny. Uložit je?");

// Open a list file over a list never saved, press Ctrl+Z, press Ctrl+S: the list that comes back
// is not written over the file it never was in.
TEST_F(KeepListTest, UndoneOpenNeverSavesTheOldListOverTheFile) {
  const QString opened = File(QStringLiteral("seznam1.txt"));
  const QByteArray bytes = "Hodnota\n1\n2,5\n";
  Write(opened, bytes);
  AddItem(QStringLiteral("7"));
  boxes_.AnswerWith(QMessageBox::Discard);
  PressChoosing(QKeySequence::Open, opened);
  EXPECT_EQ(Items(), (std::vector<double>{1, 2.5}));
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam1.txt – Statistické výpočty"));

  Press(QKeySequence::Undo);
  EXPECT_EQ(Items(), std::vector<double>{7});
  EXPECT_EQ(form_->ListFile(), QString());
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty*"));

  // Ctrl+S asks for a file, suggesting a new one; cancelled, nothing is written anywhere.
  dialogs_->startsIn.clear();
  Press(QKeySequence::Save);
  EXPECT_EQ(LastStart(), File(QStringLiteral("seznam.txt")));
  EXPECT_EQ(Content(opened), bytes);
  EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files), QStringList{"seznam1.txt"});

  // Saved to a file of its own, the list keeps it when the open is made and taken back again;
  // the opened list saves to its own file, heading and all.
  const QString own = File(QStringLiteral("vlastní.txt"));
  PressChoosing(QKeySequence::Save, own);
  EXPECT_EQ(Content(own), "7\n");
  Press(QKeySequence::Redo);
  EXPECT_EQ(Items(), (std::vector<double>{1, 2.5}));
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam1.txt – Statistické výpočty"));
  dialogs_->startsIn.clear();
  Press(QKeySequence::Save);
  EXPECT_TRUE(dialogs_->startsIn.isEmpty());
  EXPECT_EQ(Content(opened), bytes);
  Press(QKeySequence::Undo);
  EXPECT_EQ(Items(), std::vector<double>{7});
  EXPECT_EQ(form_->ListFile(), own);
  EXPECT_EQ(ShownTitle(), QStringLiteral("vlastní.txt – Statistické výpočty"));
  EXPECT_EQ(Content(own), "7\n");
}

// Taking back "Nový seznam" brings back the list's file and its unsaved changes.
TEST_F(KeepListTest, UndoneNewBringsBackTheFileOfTheList) {
  const QString list = File(QStringLiteral("seznam.txt"));
  Write(list, "3\n4\n");
  form_->OpenListFile(list);
  AddItem(QStringLiteral("5"));
  boxes_.AnswerWith(QMessageBox::Discard);
  Press(QKeySequence::New);
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));

  Press(QKeySequence::Undo);
  EXPECT_EQ(Items(), (std::vector<double>{3, 4, 5}));
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));
  Press(QKeySequence::Save);
  EXPECT_TRUE(dialogs_->startsIn.isEmpty());
  EXPECT_EQ(Content(list), "3\n4\n5\n");
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt – Statistické výpočty"));

  // Made again, the new list has no file and nothing to save.
  Press(QKeySequence::Redo);
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
}

// The question before Nový and Otevřít, for a list of one item that never went to a file, and
// what each answer does. "Uložit" asks for a file first; its dialog cancelled cancels the command.
struct PutAwayCase {
  const char* name;
  QKeySequence::StandardKey key;
  QMessageBox::StandardButton answer;  // NoButton: Escape
  QStringList chosen;                  // the names the file dialogs choose in turn; "" cancels
  int dialogs;                         // how many file dialogs came
  std::vector<double> items;           // the list afterwards
  QByteArray saved;                    // "uložený.txt" afterwards
};

class PutAwayQuestion : public KeepListTest, public ::testing::WithParamInterface<PutAwayCase> {};

TEST_P(PutAwayQuestion, AnswerDecides) {
  const PutAwayCase& c = GetParam();
  Write(File(QStringLiteral("jiný.txt")), "8\n9\n");
  AddItem(QStringLiteral("1"));
  boxes_.Forget();
  boxes_.AnswerWith(c.answer);
  for (const QString& name : c.chosen) {
    dialogs_->next << (name.isEmpty() ? name : File(name));
  }
  Press(c.key);
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_EQ(boxes_.Seen().front().text, kQuestion);
  QStringList buttons = boxes_.Seen().front().buttonTexts;
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Uložit", "Zahodit", "Zrušit"}));
  EXPECT_EQ(dialogs_->startsIn.size(), c.dialogs);
  EXPECT_EQ(Items(), c.items);
  EXPECT_EQ(Content(File(QStringLiteral("uložený.txt"))), c.saved);
}

const QStringList kNone;
const QByteArray kNoFile = "(unreadable)";

INSTANTIATE_TEST_SUITE_P(
    Answers, PutAwayQuestion,
    ::testing::Values(
        PutAwayCase{"NewDiscard", QKeySequence::New, QMessageBox::Discard, kNone, 0, {}, kNoFile},
        PutAwayCase{"NewCancel", QKeySequence::New, QMessageBox::Cancel, kNone, 0, {1}, kNoFile},
        PutAwayCase{"NewEscape", QKeySequence::New, QMessageBox::NoButton, kNone, 0, {1}, kNoFile},
        PutAwayCase{"NewSave", QKeySequence::New, QMessageBox::Save, {"uložený.txt"}, 1, {}, "1\n"},
        PutAwayCase{
            "NewSaveCancelled", QKeySequence::New, QMessageBox::Save, {""}, 1, {1}, kNoFile},
        PutAwayCase{"OpenDiscard",
                    QKeySequence::Open,
                    QMessageBox::Discard,
                    {"jiný.txt"},
                    1,
                    {8, 9},
                    kNoFile},
        // Cancelled before its file dialog.
        PutAwayCase{
            "OpenCancel", QKeySequence::Open, QMessageBox::Cancel, {"jiný.txt"}, 0, {1}, kNoFile},
        PutAwayCase{"OpenSave",
                    QKeySequence::Open,
                    QMessageBox::Save,
                    {"uložený.txt", "jiný.txt"},
                    2,
                    {8, 9},
                    "1\n"},
        PutAwayCase{"OpenSaveCancelled",
                    QKeySequence::Open,
                    QMessageBox::Save,
                    {"", "jiný.txt"},
                    1,
                    {1},
                    kNoFile}),
    [](const auto& row) { return std::string(row.param.name); });

// A list of a file asks with the file's name, and its "Uložit" saves there without a dialog.
TEST_F(KeepListTest, NewAsksToSaveTheChangesOfAFilesList) {
  SaveThenChange();
  boxes_.AnswerWith(QMessageBox::Save);
  Press(QKeySequence::New);
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_EQ(boxes_.Seen().front().text,
            QStringLiteral("Seznam „seznam.txt“ obsahuje neuložené změny. Uložit je?"));
  EXPECT_TRUE(dialogs_->startsIn.isEmpty());
  EXPECT_EQ(Content(File(QStringLiteral("seznam.txt"))), "1\n2\n");
  EXPECT_TRUE(Items().empty());
}

// An empty list, and one unchanged since it was opened, are put away without a question. A file's
// list that was emptied is marked as changed, yet has nothing a question could keep.
TEST_F(KeepListTest, NothingToSaveAsksNothing) {
  const QString list = File(QStringLiteral("seznam.txt"));
  Write(list, "1\n");
  AddItem(QStringLiteral("5"));
  Click(form_->Button3);
  boxes_.Forget();
  PressChoosing(QKeySequence::Open, list);
  Press(QKeySequence::New);
  PressChoosing(QKeySequence::Open, list);
  EXPECT_EQ(Items(), std::vector<double>{1});
  Click(form_->Button3);
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));
  Press(QKeySequence::New);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));
}

// Once 1,000 steps are kept the oldest go: a list taken back to the state it was opened in is
// still unchanged since, though the open itself can no longer be taken back.
TEST_F(KeepListTest, OpenedStateOutlivesTheOldestSteps) {
  const QString list = File(QStringLiteral("seznam.txt"));
  Write(list, "1\n");
  form_->OpenListFile(list);
  for (int k = 2; k <= 1001; ++k) {
    form_->Edit2->setText(QString::number(k));
    form_->Button2Click();
  }
  ASSERT_EQ(form_->History().count(), 1000);
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));
  while (form_->History().canUndo()) form_->History().undo();
  EXPECT_EQ(Items(), std::vector<double>{1});
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt – Statistické výpočty"));
  form_->History().redo();
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));
}

// A list is the file's only while the file holds it. Saved to y.txt, then another list opened
// and saved over y.txt: taken back, the first list is y.txt's no longer.
TEST_F(KeepListTest, ListWrittenOverByAnotherIsUnsaved) {
  const QString y = File(QStringLiteral("y.txt"));
  const QString x = File(QStringLiteral("x.txt"));
  Write(x, "5\n6\n");
  AddItem(QStringLiteral("1"));
  PressChoosing(QKeySequence::Save, y);
  PressChoosing(QKeySequence::Open, x);
  PressChoosing(kSaveAs, y);
  ASSERT_EQ(Content(y), "5\n6\n");
  EXPECT_EQ(ShownTitle(), QStringLiteral("y.txt – Statistické výpočty"));

  Press(QKeySequence::Undo);
  EXPECT_EQ(Items(), std::vector<double>{1});
  EXPECT_EQ(form_->ListFile(), y);
  EXPECT_EQ(ShownTitle(), QStringLiteral("y.txt* – Statistické výpočty"));
  // The list that y.txt holds is unchanged once it comes back.
  Press(QKeySequence::Redo);
  EXPECT_EQ(ShownTitle(), QStringLiteral("y.txt – Statistické výpočty"));
  Press(QKeySequence::Undo);

  // Closing asks, and "Uložit" puts the list 1 back into y.txt.
  boxes_.Forget();
  boxes_.AnswerWith(QMessageBox::Save);
  EXPECT_TRUE(form_->close());
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_EQ(boxes_.Seen().front().text,
            QStringLiteral("Seznam „y.txt“ obsahuje neuložené změny. Uložit je?"));
  EXPECT_EQ(Content(y), "1\n");
  EXPECT_EQ(Content(x), "5\n6\n");
}

// An empty file, or one with a heading alone, is a list of no items that belongs to it: opened
// without a word, its title names it, and what is typed into it is saved there.
struct EmptyFileCase {
  const char* name;
  QByteArray bytes;
  QByteArray savedAfter;  // once 5 is typed into it
};

class EmptyFile : public KeepListTest, public ::testing::WithParamInterface<EmptyFileCase> {};

TEST_P(EmptyFile, OpensAsAnEmptyListOfThatFile) {
  const QString path = File(QStringLiteral("nový.txt"));
  Write(path, GetParam().bytes);
  AddItem(QStringLiteral("7"));
  boxes_.AnswerWith(QMessageBox::Discard);
  PressChoosing(QKeySequence::Open, path);
  ASSERT_EQ(boxes_.Seen().size(), 1U);  // the question about the 7 alone
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(form_->ListFile(), path);
  EXPECT_EQ(ShownTitle(), QStringLiteral("nový.txt – Statistické výpočty"));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
  EXPECT_EQ(form_->Edit2->text(), QString());
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("---"));

  form_->Edit2->setFocus();
  QTest::keyClick(form_->Edit2, Qt::Key_5);
  QTest::keyClick(form_->Edit2, Qt::Key_Return);
  EXPECT_EQ(ShownTitle(), QStringLiteral("nový.txt* – Statistické výpočty"));
  dialogs_->startsIn.clear();
  Press(QKeySequence::Save);
  EXPECT_TRUE(dialogs_->startsIn.isEmpty());
  EXPECT_EQ(Content(path), GetParam().savedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EmptyFile,
    ::testing::Values(EmptyFileCase{"Empty", "", "5\n"},
                      EmptyFileCase{"ByteOrderMarkAndBlankLines", "\xEF\xBB\xBF\r\n\n", "5\n"},
                      EmptyFileCase{"HeadingAlone", "Hodnota\n", "Hodnota\n5\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// A heading read from a file is written back to it; a new list has none.
TEST_F(KeepListTest, HeadingIsWrittenBackToItsFile) {
  const QString list = File(QStringLiteral("výšky.csv"));
  Write(list,
        "\xEF\xBB\xBF"
        "Výška [cm]\r\n170\r\n");
  form_->OpenListFile(list);
  AddItem(QStringLiteral("180,5"));
  Press(QKeySequence::Save);
  EXPECT_EQ(Content(list), QStringLiteral("Výška [cm]\n170\n180,5\n").toUtf8());

  boxes_.AnswerWith(QMessageBox::Discard);
  Press(QKeySequence::New);
  AddItem(QStringLiteral("1"));
  const QString other = File(QStringLiteral("jiný.txt"));
  PressChoosing(kSaveAs, other);
  EXPECT_EQ(Content(other), "1\n");
}

class ChartDialogTest : public KeepListTest {};

// The chart's save dialog, opened from its context menu, suggests "graf.png" in the folder of
// the lists.
TEST_F(ChartDialogTest, SaveDialogSuggestsGrafPng) {
  const QString list = File(QStringLiteral("seznam.txt"));
  Write(list, "1\n2\n");
  form_->OpenListFile(list);
  QString suggested;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    } else if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      suggested = dialog->selectedFiles().value(0);
      dialog->reject();
    }
  });
  poll.start(10);
  QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                    form_->Image1->mapTo(form_.get(), QPoint(100, 100)));
  EXPECT_EQ(suggested, File(QStringLiteral("graf.png")));
}

}  // namespace

}  // namespace statistika::ui
