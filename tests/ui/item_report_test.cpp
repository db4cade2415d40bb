// SPDX-License-Identifier: MIT
// The report of the items in the text panel, and how long it stays there.
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "window_fixture.h"

namespace statistika::ui {

namespace {

QStringList Report(const QStringList& entered, const QStringList& sorted) {
  QStringList lines{"Seznam jednotlivých položek", "   ", "Položka:\tObsah položky:"};
  for (int i = 0; i < entered.size(); ++i)
    lines << QStringLiteral("%1.\t%2").arg(i + 1).arg(entered[i]);
  lines << "   "
        << "Seřazený seznam položek"
        << "   "
        << "Položka:\tObsah položky:";
  for (int i = 0; i < sorted.size(); ++i)
    lines << QStringLiteral("%1.\t%2").arg(i + 1).arg(sorted[i]);
  return lines;
}

const QStringList kFiguresHeading{"Další statistické parametry", "   ", "Parametr:\tHodnota:"};

TEST_F(WindowTest, EmptyListReportsHeadingsOnly) {
  Click(form_->Button4);
  EXPECT_EQ(PanelLines(), kFiguresHeading + QStringList{"   "} + Report({}, {}));
}

// The report opens with the figures beyond the window's, in the same two columns.
TEST_F(WindowTest, ReportOpensWithTheFurtherFigures) {
  struct Case {
    std::vector<const char*> items;
    QStringList rows;
  };
  const Case cases[] = {
      {{"2", "8"},
       {"Počet položek\t2", "Rozpětí (max − min)\t6", "Výběrový rozptyl s² (n − 1)\t18",
        "Výběrová směrodatná odchylka s\t4,24264068711928", "Populační rozptyl σ² (n)\t9",
        "Populační směrodatná odchylka σ\t3",
        "Variační koeficient s / |průměr|\t84,8528137423857 %", "Dolní kvartil Q₁\t3,5",
        "Horní kvartil Q₃\t6,5", "Mezikvartilové rozpětí Q₃ − Q₁\t3", "Směrodatná chyba průměru\t3",
        "95% interval spolehlivosti průměru\tod -33,1186142085241 do 43,1186142085241",
        "Šikmost\tnemá smysl", "Špičatost\tnemá smysl", "Dolní decil P₁₀\t2,6",
        "Horní decil P₉₀\t7,4", "Nejčastější hodnota\tžádná hodnota se neopakuje",
        "Odlehlé hodnoty\tžádné"}},
      {{"-2,5"},
       {"Počet položek\t1", "Rozpětí (max − min)\t0", "Výběrový rozptyl s² (n − 1)\tnemá smysl",
        "Výběrová směrodatná odchylka s\tnemá smysl", "Populační rozptyl σ² (n)\t0",
        "Populační směrodatná odchylka σ\t0", "Variační koeficient s / |průměr|\tnemá smysl",
        "Dolní kvartil Q₁\t-2,5", "Horní kvartil Q₃\t-2,5", "Mezikvartilové rozpětí Q₃ − Q₁\t0",
        "Směrodatná chyba průměru\tnemá smysl", "95% interval spolehlivosti průměru\tnemá smysl",
        "Šikmost\tnemá smysl", "Špičatost\tnemá smysl", "Dolní decil P₁₀\t-2,5",
        "Horní decil P₉₀\t-2,5", "Nejčastější hodnota\tžádná hodnota se neopakuje",
        "Odlehlé hodnoty\tžádné"}},
  };
  boxes_.AnswerWith(QMessageBox::Discard);  // the list before, never saved
  for (const Case& c : cases) {
    QTest::keyClick(form_.get(), Qt::Key_N, Qt::ControlModifier);  // Nový seznam
    for (const char* item : c.items) AddItem(QString::fromUtf8(item));
    Click(form_->Button4);
    EXPECT_EQ(PanelLines().mid(0, 22), kFiguresHeading + c.rows + QStringList{"   "});
    EXPECT_EQ(ItemLines().mid(3, 1), QStringList{QStringLiteral("1.\t") + c.items[0]});
  }
}

// The further figures' values stand in one column, whatever the length of their names.
TEST_F(WindowTest, ReportFiguresStandInOneColumn) {
  for (const char* v : {"2", "8", "5"}) AddItem(QString::fromUtf8(v));
  Click(form_->Button4);
  QTextDocument& document = *form_->Memo1->document();
  QList<int> valueStarts;
  // The heading's line, "Parametr:\tHodnota:", and the eighteen figures after it.
  for (int line = 2; line < 21; ++line) {
    const QTextBlock block = document.findBlockByNumber(line);
    ASSERT_TRUE(block.text().contains(u'\t')) << block.text().toStdString();
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + static_cast<int>(block.text().indexOf(u'\t')) + 1);
    valueStarts << form_->Memo1->cursorRect(cursor).left();
  }
  EXPECT_EQ(std::count(valueStarts.begin(), valueStarts.end(), valueStarts.front()),
            valueStarts.size())
      << "the values start at different places";
}

TEST_F(WindowTest, ReportListsEntryOrderThenSorted) {
  for (const char* v : {"3", "1", "2,5"}) AddItem(QString::fromUtf8(v));
  Click(form_->Button4);
  EXPECT_EQ(ItemLines(), Report({"3", "1", "2,5"}, {"1", "2,5", "3"}));
}

// The report stays through navigation, a refused value and an emptying removal; the next
// recalculation brings the introductory text back.
TEST_F(WindowTest, ReportStaysUntilNextRecalculation) {
  AddItem(QStringLiteral("4"));
  Click(form_->Button4);
  const QStringList report = Report({"4"}, {"4"});
  Click(form_->BitBtn2);
  Store(QStringLiteral("abc"));
  EXPECT_EQ(ItemLines(), report);
  Store(QStringLiteral("5"));
  EXPECT_EQ(form_->Memo1->toPlainText(), kSampleIntroText);

  Click(form_->Button4);
  Click(form_->Button3);
  EXPECT_EQ(ItemLines(), Report({"5"}, {"5"}));
  Click(form_->Button1);
  EXPECT_EQ(form_->Memo1->toPlainText(), kSampleIntroText);
}

// A full list's report is painted before its lower part is added; in the end the panel holds
// the whole report, shown from its top, with nothing to undo.
TEST_F(WindowTest, FullListReportIsWhole) {
  QStringList entered;
  QStringList sorted{QStringLiteral("0")};
  std::vector<int> values;
  for (int value = core::ItemList::kCapacity - 1; value >= 1; --value) {
    values.push_back(value);
    entered << QString::number(value);
    sorted << QString::number(core::ItemList::kCapacity - value);
  }
  PasteValues(values);
  Click(form_->Button1);
  entered << QStringLiteral("0");

  Click(form_->Button4);
  const QStringList shown = ItemLines();
  const QStringList expected = Report(entered, sorted);
  ASSERT_EQ(shown.size(), expected.size());
  // The first difference only: twenty thousand lines would bury it.
  const auto [line, _] = std::mismatch(shown.begin(), shown.end(), expected.begin());
  EXPECT_TRUE(line == shown.end())
      << "line " << line - shown.begin() + 1 << ": " << line->toStdString();
  EXPECT_EQ(form_->Memo1->verticalScrollBar()->value(), 0);
  EXPECT_EQ(form_->Memo1->textCursor().position(), 0);
  EXPECT_FALSE(form_->Memo1->document()->isUndoAvailable());
  EXPECT_FALSE(form_->Memo1->document()->isModified());
}

// The recalculation puts the introductory text back from what it read last while the file is
// unchanged: bytes changed behind the program's back under the same size and modification time
// do not show. A file that changed shows its new text.
TEST_F(WindowTest, IntroComesBackFromTheLastReadingWhileTheFileIsUnchanged) {
  const QByteArray path = QFile::encodeName(IntroPath());
  struct stat before {};
  ASSERT_EQ(::stat(path.constData(), &before), 0);
  QByteArray sameSize = kSampleIntro;
  sameSize[sameSize.size() - 1] = 'X';
  WriteIntro(sameSize);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);

  AddItem(QStringLiteral("4"));
  Click(form_->Button4);
  ASSERT_EQ(ItemLines(), Report({"4"}, {"4"}));
  Click(form_->Button1);
  EXPECT_EQ(form_->Memo1->toPlainText(), kSampleIntroText);

  WriteIntro(QByteArray("Nový úvod"));
  Click(form_->Button1);
  EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Nový úvod"));
}

}  // namespace

}  // namespace statistika::ui
