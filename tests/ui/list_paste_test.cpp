// SPDX-License-Identifier: MIT
// Lists pasted into the value field through the clipboard and dropped onto the window. Texts
// assume the Czech decimal comma: the tests run under Czech regional settings.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <memory>

#include "window_fixture.h"

namespace statistika::ui {

namespace {

// Sends lists into the main window by paste and by drop and checks what the window makes of them.
// Paste puts a text on the clipboard and triggers the value field by one of three routes; Drop
// sends the window a drag-enter and a drop event and then runs the event loop, and DropFile hands
// it a file's URL. The tests read back the item count, the position, the value, the sum and the
// message boxes. A refused text must leave the list as it was, so those tests start from known
// items and call Forget where an earlier step may have left a box behind.
enum class PasteRoute { ControlV, ShiftInsert, ContextMenu };

class ListPasteTest : public WindowTest {
 protected:
  void Paste(const QString& text, PasteRoute route = PasteRoute::ControlV) {
    QGuiApplication::clipboard()->setText(text);
    TValueEdit* field = form_->Edit2;
    field->setFocus();
    // The pasted text replaces what the field holds: 2,5 pasted over 7 must read 2,5, not 72,5.
    field->selectAll();
    switch (route) {
      case PasteRoute::ControlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
      case PasteRoute::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case PasteRoute::ContextMenu: {
        // The caller owns the menu, and the action is looked up inside it, so the menu has to live
        // until the trigger has returned.
        const std::unique_ptr<QMenu> menu(field->CreateContextMenu());
        QAction* paste = TValueEdit::PasteAction(*menu);
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        break;
      }
    }
  }

  // A drag that enters the window and is dropped on it, as the platform delivers one.
  void Drop(QMimeData* data) {
    const QPoint where(500, 300);
    QDragEnterEvent enter(where, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    // A platform sends no drop after a refused enter, but sendEvent would deliver one regardless,
    // so acceptance is checked here. A failed ASSERT leaves only this helper; the test itself runs
    // on.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    // The list is taken once the drop is over.
    QCoreApplication::processEvents();
  }

  void DropFile(const QString& path) {
    // On the stack, as Drop only borrows it: it outlives both events and the event loop run that
    // takes the list.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    Drop(&data);
  }

  // Writes into the current directory, replacing a file of the same name. The file is closed on
  // return, so its bytes are on disk before the path is dropped. EXPECT rather than ASSERT, which
  // cannot be used in a function that returns a value.
  QString WriteFile(const char* name, const QByteArray& bytes) {
    const QString path = QDir::current().absoluteFilePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }

  int Count() const { return form_->List().Count(); }
};

TEST_F(ListPasteTest, ColumnWithDecimalCommas) {
  Paste(QStringLiteral("1\n2,5\n3\n"));
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("3 z 3"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("3"));
  // 6,5 is 1 + 2,5 + 3, the next figure a third of it, and 1,957… the cube root of the product
  // 7,5. The final line break makes no fourth item.
  EXPECT_EQ(Results(), (std::vector<QString>{"6,5", "2,16666666666667", "1,95743382058443", "1",
                                             "3", "2,5", "1,01±0,01"}));
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(ListPasteTest, SpreadsheetColumnWithHeadingAndGroupedDigits) {
  // The heading is skipped without a box, a no-break space groups digits, U+2212 counts as a minus
  // and the quotes fall away: 1234,5 - 2 + 3 = 1235,5.
  Paste(QStringLiteral("Výška [mm]\n1\u00A0234,5\n\u22122\n\"3\"\n"));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("3 z 3"));
  EXPECT_EQ(form_->List().Value(1), 1234.5);
  EXPECT_EQ(form_->List().Value(2), -2);
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("1235,5"));
}

TEST_F(ListPasteTest, RowWithTabsAppendsAfterTheItems) {
  AddItem(QStringLiteral("10"));
  Paste(QStringLiteral("1\t2\t3\t4\r\n"), PasteRoute::ShiftInsert);
  EXPECT_EQ(form_->List().Items().size(), 5u);
  // Positions count from 1, so the row takes places 2 to 5 behind the 10, and its last item
  // becomes the current one.
  EXPECT_EQ(form_->List().Value(2), 1);
  EXPECT_EQ(form_->List().Value(5), 4);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("5 z 5"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("4"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("20"));
}

// Lines of different numbers of cells are neither a list nor a table to choose a column of:
// refused whole, pasted or dropped as a file. (Tables: table_choice_test.cpp.)
TEST_F(ListPasteTest, UnevenLinesAddNothing) {
  AddItem(QStringLiteral("10"));
  // A refused list must not leave an undo step either.
  const int steps = form_->History().count();
  boxes_.Forget();
  Paste(QStringLiteral("x\ty\r\n1\t2\r\n3\r\n4\t5\t6\r\n"));
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::NoIcon,
                               QStringLiteral("POZOR, řádky textu mají různý počet sloupců: řádek "
                                              "3 má 1, řádek 1 má 2, nic nebylo přidáno.")));
  boxes_.Forget();
  DropFile(WriteFile("tabulka.csv", "1;2;3;4;5\n6;7\n"));
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::NoIcon,
                               QStringLiteral("POZOR, řádky textu mají různý počet sloupců: řádek "
                                              "2 má 2, řádek 1 má 5, nic nebylo přidáno.")));
  // Commas as well: the heading's words say that they separate the cells.
  boxes_.Forget();
  DropFile(WriteFile("data.csv", "rok,pocet\n1871,1120\n1872\n"));
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::NoIcon,
                               QStringLiteral("POZOR, řádky textu mají různý počet sloupců: řádek "
                                              "3 má 1, řádek 1 má 2, nic nebylo přidáno.")));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(form_->History().count(), steps);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("10"));
}

TEST_F(ListPasteTest, ContextMenuPastesAList) {
  Paste(QStringLiteral("4;5"), PasteRoute::ContextMenu);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("2 z 2"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("9"));
}

// One pasted number is text for the field, not a list: the item 7, its position and the sum stay
// until the user adds the value.
TEST_F(ListPasteTest, SingleNumberOnlyFillsTheField) {
  AddItem(QStringLiteral("7"));
  for (const PasteRoute route : {PasteRoute::ControlV, PasteRoute::ContextMenu}) {
    Paste(QStringLiteral("2,5"), route);
    EXPECT_EQ(form_->Edit2->text(), QStringLiteral("2,5"));
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
    EXPECT_EQ(form_->Edit3->text(), QStringLiteral("7"));
    EXPECT_EQ(Count(), 1);
  }
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(ListPasteTest, BadPieceAddsNothing) {
  AddItem(QStringLiteral("7"));
  Paste(QStringLiteral("1\n2\n\n3\n4\n5\nabc\n8\n"));
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::NoIcon,
      QStringLiteral("POZOR, řádek 7 („abc“) není reálné číslo, nic nebylo přidáno.")));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("7"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("7"));
}

TEST_F(ListPasteTest, ListBeyondTheFreePlacesAddsNothing) {
  FillUpTo(core::ItemList::kCapacity - 2);
  Click(form_->Button1);  // 9,999 items
  // One place is free for three numbers, and the list is refused whole rather than cut to fit.
  Paste(QStringLiteral("1\n2\n3\n"));
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::NoIcon,
      QStringLiteral(
          "POZOR, seznam pojme už jen 1 položku, vkládá se jich 3, nic nebylo přidáno.")));
  EXPECT_EQ(Count(), core::ItemList::kCapacity - 1);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("9999 z 9999"));
}

TEST_F(ListPasteTest, FigureBeyondDoublesUndoesTheWholeList) {
  AddItem(QStringLiteral("1e308"));
  // Each number is a valid double, but 1e308 + 1 + 1e308 passes the largest one, about 1.8e308.
  // The failure shows only in the sum, so the items must be taken back.
  Paste(QStringLiteral("1\n1e308\n1e308\n"));
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::Critical,
      QStringLiteral("Součet položek přesahuje rozsah reálných čísel, nic nebylo přidáno.")));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("1E308"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("1E308"));

  // The list and its figures are whole again: the next list adds to them.
  boxes_.Forget();
  // 1e308 - 5e307 leaves 5e307; the 2 is far too small to change a double of that size.
  Paste(QStringLiteral("-5e307\n2\n"));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("3 z 3"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("5E307"));
}

// A dropped file adds to a list that was never saved without a question: nothing is lost.
TEST_F(ListPasteTest, DroppedFileWithByteOrderMark) {
  AddItem(QStringLiteral("1"));
  ASSERT_TRUE(form_->HasUnsavedChanges());
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // 2 would become part of \xBF.
  DropFile(WriteFile("sloupec.txt", QByteArray("\xEF\xBB\xBF"
                                               "2,5\r\n-1\r\n\r\n4\r\n")));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("4 z 4"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("4"));
  // The mark does not spoil the first number and the blank line adds nothing: 1 + 2,5 - 1 + 4 =
  // 6,5.
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("6,5"));
}

// Unlike a single pasted number, which only fills the field, a dropped one becomes an item at
// once.
TEST_F(ListPasteTest, DroppedFileOfOneNumberAddsIt) {
  DropFile(WriteFile("jedno.txt", "42"));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("42"));
}

TEST_F(ListPasteTest, DroppedTextOnTheWindow) {
  QMimeData data;
  data.setText(QStringLiteral("1;2;3"));
  Drop(&data);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("3 z 3"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("6"));
}

TEST_F(ListPasteTest, DroppedFolderBringsTheErrorBox) {
  // A folder left by an earlier run serves as well, so the result of mkdir does not matter.
  QDir::current().mkdir(QStringLiteral("slozka"));
  const QString path = QDir::current().absoluteFilePath(QStringLiteral("slozka"));
  DropFile(path);
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::Critical,
      QStringLiteral("„%1“ je složka, ne textový soubor, nic nebylo přidáno.").arg(path)));
  EXPECT_EQ(Count(), 0);
}

}  // namespace

}  // namespace statistika::ui
