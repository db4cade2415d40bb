// SPDX-License-Identifier: MIT
// Tables and workbooks into the window: the dialog that asks for the sheet and the column,
// answered with keys as a person presses them, and the list that comes of it. Texts assume the
// Czech decimal comma: the tests run under Czech regional settings.
#include "ui/table_choice.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <functional>

#include "keep_list_fixture.h"

namespace statistika::ui {

namespace {

// What the dialog showed before a key that moved it on: its title and its rows, the selected one
// marked with ">".
struct DialogStep {
  QString title;
  QStringList rows;  // the row's columns joined by " | "
};

// What the dialog shows: its title and its rows, the selected one marked with ">".
DialogStep StepOf(const QDialog& dialog) {
  DialogStep step{dialog.windowTitle(), {}};
  const auto* list = dialog.findChild<QTreeWidget*>();
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    QStringList columns;
    for (int column = 0; column < item->columnCount(); ++column) columns << item->text(column);
    step.rows << (item == list->currentItem() ? QStringLiteral("> ") : QString()) +
                     columns.join(QStringLiteral(" | "));
  }
  return step;
}

// Answers the table dialog, once it shows, with the keys given, pressed on the key's widget as
// a person presses them, and then with the action given; notes each step the dialog showed
// before Enter or Escape.
class DialogKeys {
 public:
  explicit DialogKeys(std::vector<Qt::Key> keys,
                      std::function<void(TTableChoiceDialog&)> then = nullptr)
      : keys_(std::move(keys)), then_(std::move(then)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }
  const std::vector<DialogStep>& Steps() const { return steps_; }
  bool Answered() const { return answered_; }

 private:
  void Answer() {
    auto* dialog = dynamic_cast<TTableChoiceDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || answered_) return;
    answered_ = true;
    for (const Qt::Key key : keys_) {
      if (key == Qt::Key_Return || key == Qt::Key_Escape) steps_.push_back(StepOf(*dialog));
      // The dialog's own keyboard focus, whether or not the platform made it the active window.
      QWidget* focus = dialog->focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, key);
    }
    if (then_) then_(*dialog);
    // Never left waiting: a dialog the answer did not close fails the test instead.
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog is still open after the answer";
      dialog->reject();
    }
  }

  QTimer timer_;
  std::vector<Qt::Key> keys_;
  std::function<void(TTableChoiceDialog&)> then_;
  std::vector<DialogStep> steps_;
  bool answered_ = false;
};

const char kTable[] =
    "Jméno\tVýška\tVáha\n"
    "Anna\t165,5\t60\n"
    "Petr\t180\t\n"
    "Eva\t172\t55\n";

class TableChoiceTest : public KeepListTest {
 protected:
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    form_->Edit2->setFocus();
    QTest::keyClick(form_->Edit2, Qt::Key_V, Qt::ControlModifier);
  }

  // A copy of a workbook of tests/files/workbooks in the test's own folder.
  QString Workbook(const char* name) {
    const QString copy = File(QString::fromUtf8(name));
    EXPECT_TRUE(
        QFile::copy(QStringLiteral(STATISTIKA_WORKBOOKS_DIR "/") + QString::fromUtf8(name), copy));
    return copy;
  }

  void DropFile(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint where(500, 300);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &drop);
    QCoreApplication::processEvents();
  }
};

// Down and Enter take the column below the one selected at first, the first that holds numbers.
TEST_F(TableChoiceTest, PastedTableAsksForTheColumn) {
  AddItem(QStringLiteral("10"));
  const int steps = form_->History().count();
  boxes_.Forget();
  const DialogKeys keys({Qt::Key_Down, Qt::Key_Return});
  Paste(QString::fromUtf8(kTable));
  ASSERT_EQ(keys.Steps().size(), 1u);
  EXPECT_EQ(keys.Steps()[0].title, QStringLiteral("Vyberte sloupec"));
  EXPECT_EQ(keys.Steps()[0].rows,
            (QStringList{"Jméno | 0 | 0 | 3 | nejen čísla — Anna; Petr; Eva",
                         "Výška | 3 | 0 | 0 | 165,5; 180; 172", "> Váha | 2 | 1 | 0 | 60; 55"}));
  EXPECT_EQ(Items(), (std::vector<double>{10, 60, 55}));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("3 z 3"));
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::NoIcon,
      QStringLiteral("Ze sloupce „Váha“ přidána 2 čísla, vynechána 1 prázdná buňka.")));
  // One step: Ctrl+Z takes the whole column back.
  EXPECT_EQ(form_->History().count(), steps + 1);
  form_->History().undo();
  EXPECT_EQ(Items(), (std::vector<double>{10}));
}

TEST_F(TableChoiceTest, EscapeChangesNothing) {
  AddItem(QStringLiteral("10"));
  const int steps = form_->History().count();
  boxes_.Forget();
  const DialogKeys keys({Qt::Key_Down, Qt::Key_Escape});
  Paste(QString::fromUtf8(kTable));
  ASSERT_EQ(keys.Steps().size(), 1u);
  EXPECT_EQ(Items(), (std::vector<double>{10}));
  EXPECT_EQ(form_->History().count(), steps);
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(TableChoiceTest, DoubleClickTakesTheColumn) {
  const DialogKeys keys({}, [](TTableChoiceDialog& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>();
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    // A double click as the platform delivers it: a click, then the second press as a double
    // click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  });
  Paste(QString::fromUtf8(kTable));
  EXPECT_EQ(Items(), (std::vector<double>{165.5, 180, 172}));
}

// The other columns may hold anything; a column with a cell that is no number is marked, and
// choosing it says why and stays in the dialog, where another can be chosen.
TEST_F(TableChoiceTest, ColumnThatCannotBeTakenSaysWhyAndStays) {
  const DialogKeys keys({Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape});
  Paste(QStringLiteral("Body;Jméno\n1;Anna\nnepřišel;Petr\n3;Eva\n7,5;Ola\n"));
  ASSERT_EQ(keys.Steps().size(), 3u);
  EXPECT_EQ(keys.Steps()[0].rows,
            (QStringList{"Body | 3 | 0 | 1 | nejen čísla — 1; nepřišel; 3; 7,5",
                         "> Jméno | 0 | 0 | 4 | nejen čísla — Anna; Petr; Eva; Ola"}));
  ASSERT_EQ(boxes_.Seen().size(), 2u);
  EXPECT_EQ(boxes_.Seen()[0].text,
            QStringLiteral("Sloupec „Jméno“ nelze vzít: řádek 2 („Anna“) není reálné číslo."));
  EXPECT_EQ(boxes_.Seen()[1].text,
            QStringLiteral("Sloupec „Body“ nelze vzít: řádek 3 („nepřišel“) není reálné číslo."));
  EXPECT_EQ(form_->List().Count(), 0);
}

// An English CSV of whole numbers: the heading's words split by commas say how to read it.
TEST_F(TableChoiceTest, EnglishCsvOfWholeNumbersIsReadByItsCommas) {
  QFile file(File(QStringLiteral("data.csv")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("rok,pocet\n1871,1120\n1872,1150\n1873,1180\n");
  file.close();
  const DialogKeys keys({Qt::Key_Down, Qt::Key_Return});
  form_->OpenListFile(file.fileName());
  ASSERT_EQ(keys.Steps().size(), 1u);
  EXPECT_EQ(keys.Steps()[0].rows, (QStringList{"rok | 3 | 0 | 0 | 1871; 1872; 1873",
                                               "> pocet | 3 | 0 | 0 | 1120; 1150; 1180"}));
  EXPECT_EQ(Items(), (std::vector<double>{1120, 1150, 1180}));
}

// A text that reads two ways shows the reading it took; the person switches the separator by
// keys, the columns follow at once, and the column taken is of the reading switched to.
TEST_F(TableChoiceTest, SwitchingTheSeparatorReadsTheTextAgain) {
  QStringList before;
  QStringList after;
  const DialogKeys keys({}, [&](TTableChoiceDialog& dialog) {
    before = StepOf(dialog).rows;
    // Alt keys reach the active window, as the dialog is on a desktop.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_End);
    after = StepOf(dialog).rows;
    QTest::keyClick(dialog.focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
  });
  Paste(QStringLiteral("1871,1120\n1872,1150\n"));
  EXPECT_EQ(before, (QStringList{"> Sloupec 1 | 2 | 0 | 0 | 1871; 1872",
                                 "Sloupec 2 | 2 | 0 | 0 | 1120; 1150"}));
  EXPECT_EQ(after, (QStringList{"> Sloupec 1 | 2 | 0 | 0 | 1871,112; 1872,115"}));
  EXPECT_EQ(Items(), (std::vector<double>{1871.112, 1872.115}));
}

// A workbook of several sheets asks for the sheet first, by its name, then for the column. The
// list opened in place keeps the column's heading and is saved to a text file of its own.
TEST_F(TableChoiceTest, OpenedWorkbookAsksForTheSheetThenTheColumn) {
  const QString workbook = Workbook("tabulka.xlsx");
  const QByteArray bytes = Content(workbook);
  const DialogKeys keys({Qt::Key_Return, Qt::Key_Return});
  PressChoosing(QKeySequence::Open, workbook);
  ASSERT_EQ(keys.Steps().size(), 2u);
  EXPECT_EQ(keys.Steps()[0].title, QStringLiteral("Vyberte list"));
  EXPECT_EQ(keys.Steps()[0].rows,
            (QStringList{"> Měření | 10 | Jméno; Výška [cm]; Narozen; Dvojnásobek; Poznámka; "
                         "Podíl",
                         "Teploty | 3 | Teplota °C"}));
  EXPECT_EQ(keys.Steps()[1].title, QStringLiteral("Vyberte sloupec"));
  EXPECT_EQ(keys.Steps()[1].rows.size(), 6);
  EXPECT_EQ(keys.Steps()[1].rows[1],
            QStringLiteral("> Výška [cm] | 3 | 1 | 0 | 165,5; 180; 172,25"));
  EXPECT_EQ(keys.Steps()[1].rows[2],
            QStringLiteral("Narozen | 0 | 1 | 3 | nejen čísla — 2011-03-14; 2010-11-02; 12:30:00"));
  EXPECT_EQ(Items(), (std::vector<double>{165.5, 180, 172.25}));
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::NoIcon,
      QStringLiteral("Ze sloupce „Výška [cm]“ načtena 3 čísla, vynechána 1 prázdná buňka.")));
  EXPECT_EQ(ShownTitle(), QStringLiteral("tabulka.xlsx – Statistické výpočty"));

  // Ctrl+S asks for a text file beside the workbook, which stays as it was.
  PressChoosing(QKeySequence::Save, File(QStringLiteral("vyska.txt")));
  EXPECT_EQ(LastStart(), File(QStringLiteral("tabulka.txt")));
  EXPECT_EQ(Content(workbook), bytes);
  EXPECT_EQ(Content(File(QStringLiteral("vyska.txt"))), QByteArray("Výška [cm]\n165,5\n180\n"
                                                                   "172,25\n"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("vyska.txt – Statistické výpočty"));
}

// Down chooses the second sheet, which is one column: it is taken without a second question.
TEST_F(TableChoiceTest, SheetOfOneColumnIsTakenWhole) {
  const DialogKeys keys({Qt::Key_Down, Qt::Key_Return});
  form_->OpenListFile(Workbook("tabulka.ods"));
  EXPECT_EQ(keys.Steps().size(), 1u);
  EXPECT_EQ(Items(), (std::vector<double>{21.5, -3, 18.5}));
  EXPECT_TRUE(boxes_.Seen().empty());
  // Saved with its heading, which reads back.
  ASSERT_TRUE(form_->SaveListFile(File(QStringLiteral("teploty.txt"))));
  EXPECT_EQ(Content(File(QStringLiteral("teploty.txt"))),
            QByteArray("Teplota °C\n21,5\n-3\n18,5\n"));
}

// "< Zpět" goes from the columns back to the sheets, where another sheet can be chosen.
TEST_F(TableChoiceTest, BackToTheSheets) {
  const DialogKeys keys({Qt::Key_Return}, [](TTableChoiceDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("< &Zpět")) button->click();
    }
    auto* list = dialog.findChild<QTreeWidget*>();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vyberte list"));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
  });
  form_->OpenListFile(Workbook("tabulka.xlsx"));
  EXPECT_EQ(Items(), (std::vector<double>{21.5, -3, 18.5}));
}

// A dropped workbook adds its numbers; one of one column asks nothing.
TEST_F(TableChoiceTest, DroppedWorkbookAppends) {
  AddItem(QStringLiteral("1"));
  boxes_.Forget();
  DropFile(Workbook("sloupec.ods"));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(Items(), (std::vector<double>{1, 7, 9.5, 10}));
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty*"));
}

TEST_F(TableChoiceTest, RefusedWorkbooksChangeNothing) {
  AddItem(QStringLiteral("1"));
  boxes_.Forget();
  const QString damaged = Workbook("poskozeny.xlsx");
  DropFile(damaged);
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::NoIcon,
      QStringLiteral("POZOR, sešit „%1“ je poškozený a nelze jej přečíst, nic nebylo přidáno.")
          .arg(damaged)));
  boxes_.Forget();
  const QString legacy = Workbook("stary.xls");
  form_->OpenListFile(legacy);
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::NoIcon,
      QStringLiteral("POZOR, soubor „%1“ je sešit ve starém formátu .xls, který program nečte; "
                     "uložte jej jako .xlsx nebo .ods, seznam nebyl otevřen.")
          .arg(legacy)));
  EXPECT_EQ(Items(), (std::vector<double>{1}));
  EXPECT_TRUE(form_->ListFile().isEmpty());
}

// Given on the command line, a workbook asks its questions once the window shows; the list it
// brings is where the history starts.
TEST_F(TableChoiceTest, WorkbookGivenAtStart) {
  const DialogKeys keys(
      {Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
  form_->StartWithListFile(Workbook("tabulka.ods"));
  EXPECT_EQ(keys.Steps().size(), 2u);
  // 0,1 is the decimal 0,1 the file writes, and a percentage its value.
  EXPECT_EQ(Items(), (std::vector<double>{0.1, 1e-5, 0.25, -12345678.9}));
  EXPECT_EQ(ShownTitle(), QStringLiteral("tabulka.ods – Statistické výpočty"));
  EXPECT_FALSE(form_->UndoAction->isEnabled());
}

}  // namespace

}  // namespace statistika::ui
