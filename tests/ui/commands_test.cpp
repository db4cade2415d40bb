// SPDX-License-Identifier: MIT
// The item commands, the recalculation they run and the chart toggle. Texts assume the Czech
// decimal comma: the tests run under Czech regional settings.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/components.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

using Texts = std::vector<QString>;

const QString kNotANumber =
    QStringLiteral("POZOR, výraz není reálné číslo, hodnota nebyla změněna!");

TEST_F(WindowTest, FirstItemIsZero) {
  Click(form_->Button1);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("0"));
  EXPECT_EQ(Results(), (Texts{"0", "0", "nemá smysl", "0", "0", "0", "0±0"}));
  EXPECT_EQ(ChartPixel(0, 0), kBlack);
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(WindowTest, StoredValueReachesEveryFigure) {
  AddItem(QStringLiteral("2,5"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("2,5"));
  EXPECT_EQ(Results(), (Texts{"2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "2,5±0"}));
  // The one bar reaches the maximum's height, 100 pixels over the baseline at 150.
  // Inside its black outline, which spans y = 50 to 149.
  EXPECT_EQ(ChartPixel(34, 51), kChartGreen);
  EXPECT_EQ(ChartPixel(34, 148), kChartGreen);
  EXPECT_EQ(ChartPixel(34, 50), kBlack);
  EXPECT_EQ(ChartPixel(34, 48), kWhite);
}

struct StoreCase {
  const char* name;
  QString typed;
  QString shown;  // Edit2 afterwards
  QString sum;
  bool refused;
};

class Storing : public WindowTest, public ::testing::WithParamInterface<StoreCase> {};

// One item of 7 is current; what the user types decides what is stored.
TEST_P(Storing, TypedTextIsReadOrRefused) {
  AddItem(QStringLiteral("7"));
  boxes_.Forget();
  Store(GetParam().typed);
  EXPECT_EQ(form_->Edit2->text(), GetParam().shown);
  EXPECT_EQ(form_->Edit3->text(), GetParam().sum);
  if (GetParam().refused) {
    EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::NoIcon, kNotANumber));
  } else {
    EXPECT_TRUE(boxes_.Seen().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, Storing,
    ::testing::Values(
        StoreCase{"DecimalComma", "2,5", "2,5", "2,5", false},
        StoreCase{"DecimalPoint", "2.5", "2,5", "2,5", false},
        StoreCase{"NormalFormReplacesTyped", "2,50", "2,5", "2,5", false},
        StoreCase{"Exponent", "-1,5e3", "-1500", "-1500", false},
        StoreCase{"LeadingBlanks", "  4", "4", "4", false},
        StoreCase{"BlanksAtBothEnds", " -4 ", "-4", "-4", false},
        // Digits grouped as a pasted number's are: never
        // 1,234 for «1 234».
        StoreCase{"GroupedByBlanks", "1 234", "1234", "1234", false},
        StoreCase{"GroupedWithDecimals", "1 234 567,5", "1234567,5", "1234567,5", false},
        StoreCase{"GroupedByApostrophes", "12'345", "12345", "12345", false},
        // Nothing is repaired.
        StoreCase{"TwoNumbers", "1 5", "7", "7", true},
        StoreCase{"TrailingLetter", "5x", "7", "7", true},
        StoreCase{"LoneLetter", "x", "7", "7", true}, StoreCase{"Czech", "dvě", "7", "7", true},
        StoreCase{"Word", "abc", "7", "7", true}, StoreCase{"Empty", "", "7", "7", true},
        StoreCase{"TwoCommas", "1,5,3", "7", "7", true},
        StoreCase{"BeyondDoubles", "1e400", "7", "7", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, EnterInValueFieldStores) {
  Click(form_->Button1);
  TypeInto(form_->Edit2, QStringLiteral("3,25"));
  QTest::keyClick(form_->Edit2, Qt::Key_Return);
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("3,25"));
  // Also while the save button blinks.
  TypeInto(form_->Edit2, QStringLiteral("4"));
  QTest::keyClick(form_->Edit2, Qt::Key_Enter);
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("4"));
}

// After a command that brings up an item, what the person types goes into the value field and
// replaces the value shown there.
struct BringUpCase {
  const char* name;
  QPushButton* TForm1::*button;
  int changedPosition;
};

class BringingUpAnItem : public WindowTest, public ::testing::WithParamInterface<BringUpCase> {};

TEST_P(BringingUpAnItem, TypingReplacesItsValue) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  for (const char* v : {"7", "8", "9"}) AddItem(QString::fromUtf8(v));
  Click(form_->BitBtn2);  // item 2 of 3
  form_->Memo1->setFocus();

  Click(form_.get()->*GetParam().button);
  EXPECT_EQ(QApplication::focusWidget(), form_->Edit2);
  QTest::keyClick(form_->windowHandle(), Qt::Key_5);
  QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(form_->List().Value(GetParam().changedPosition), 5);
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(, BringingUpAnItem,
                         ::testing::Values(BringUpCase{"Append", &TForm1::Button1, 4},
                                           BringUpCase{"StepUp", &TForm1::BitBtn1, 3},
                                           BringUpCase{"StepDown", &TForm1::BitBtn2, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// A long value is selected whole, yet the field still shows its first digits.
TEST_F(WindowTest, SelectedValueShowsItsStart) {
  AddItem(QStringLiteral("-1,23456789012345E-300"));
  Click(form_->Button1);
  Click(form_->BitBtn2);
  EXPECT_EQ(form_->Edit2->selectedText(), QStringLiteral("-1,23456789012345E-300"));
  EXPECT_EQ(form_->Edit2->cursorPosition(), 0);
}

struct FirstItemCase {
  const char* name;
  QString typed;         // into the empty field; null: nothing typed
  bool byEnter;          // or by "Uložit položku"
  const char* position;  // Edit1 afterwards
  const char* value;     // Edit2 afterwards
  bool refused;
};

class IntoEmptyList : public WindowTest, public ::testing::WithParamInterface<FirstItemCase> {};

// A value typed into an empty list becomes its first item, as one step of the history.
TEST_P(IntoEmptyList, TypedValueBecomesTheFirstItem) {
  const FirstItemCase& c = GetParam();
  if (!c.typed.isNull()) TypeInto(form_->Edit2, c.typed);
  if (c.byEnter) {
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
  } else {
    Click(form_->Button2);
  }
  EXPECT_EQ(form_->Edit1->text(), QString::fromUtf8(c.position));
  EXPECT_EQ(form_->Edit2->text(), QString::fromUtf8(c.value));
  if (c.refused) {
    EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::NoIcon, kNotANumber));
  } else {
    EXPECT_TRUE(boxes_.Seen().empty());
  }
  const bool stored = form_->List().Count() == 1;
  EXPECT_EQ(form_->History().count(), stored ? 1 : 0);
  if (stored) {
    EXPECT_EQ(form_->Edit3->text(), QString::fromUtf8(c.value));
  }
  form_->History().undo();
  EXPECT_EQ(form_->List().Count(), 0);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
  EXPECT_EQ(form_->Edit2->text(), QString());
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("---"));
}

INSTANTIATE_TEST_SUITE_P(
    , IntoEmptyList,
    ::testing::Values(FirstItemCase{"ByEnter", "1 234", true, "1 z 1", "1234", false},
                      FirstItemCase{"ByTheButton", "2.5", false, "1 z 1", "2,5", false},
                      FirstItemCase{"NotANumber", "abc", true, "---", "", true},
                      // The empty field, its placeholder shown, is nothing typed.
                      FirstItemCase{"Emptied", "", false, "---", "", false},
                      FirstItemCase{"Untouched", QString(), true, "---", "", false},
                      FirstItemCase{"UntouchedByTheButton", QString(), false, "---", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The "---" of an empty list is a placeholder: a click anywhere in the field and what is typed
// there is all the field holds.
TEST_F(WindowTest, TypingIntoAnEmptyListsFieldReplacesItsPlaceholder) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  for (const QPoint at : {form_->Edit2->rect().center(), QPoint(4, 10)}) {
    QTest::mouseClick(form_->Edit2, Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyClicks(form_->Edit2, QStringLiteral("12,35"));
    EXPECT_EQ(form_->Edit2->text(), QStringLiteral("12,35"));
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
    EXPECT_EQ(form_->Edit3->text(), QStringLiteral("12,35"));
    EXPECT_TRUE(boxes_.Seen().empty());
    form_->History().undo();
    EXPECT_EQ(form_->Edit2->text(), QString());
    EXPECT_EQ(form_->Edit2->placeholderText(), QStringLiteral("---"));
  }
}

TEST_F(WindowTest, StepsAndRemovalInTheMiddle) {
  for (const char* v : {"1", "2", "3", "4"}) AddItem(QString::fromUtf8(v));
  Click(form_->BitBtn1);  // already the last item
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("4 z 4"));
  for (int i = 0; i < 3; ++i) Click(form_->BitBtn2);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 4"));
  Click(form_->BitBtn2);  // already the first
  Click(form_->BitBtn1);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("2 z 4"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("2"));

  Click(form_->Button3);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("2 z 3"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("3"));
  EXPECT_EQ(Results(),
            (Texts{"8", "2,66666666666667", "2,28942848510666", "1", "4", "3", "1,015±0,015"}));
}

// A list that becomes empty shows no figures of the items that are gone: the result fields and
// the chart are as at start, in either chart mode. The position and value fields show the empty
// list.
TEST_F(WindowTest, EmptiedListShowsTheWindowAsAtStart) {
  const QImage startChart = *form_->Image1->Picture();
  const Texts startFigures = Results();
  ASSERT_EQ(startFigures, Texts(7, QStringLiteral("---")));
  struct Case {
    const char* name;
    std::vector<const char*> items;
    bool histogram;
    const char* position;
  };
  const Case cases[] = {
      {"removal from an empty list", {}, false, "---"},
      {"last item, value chart", {"2,5"}, false, "0 z 0"},
      {"last of two, histogram", {"1", "7"}, true, "0 z 0"},
  };
  for (const Case& c : cases) {
    for (const char* item : c.items) AddItem(QString::fromUtf8(item));
    if (c.histogram) Click(form_->Button5);
    while (form_->List().Count() > 1) Click(form_->Button3);
    Click(form_->Button3);
    EXPECT_EQ(form_->Edit1->text(), QString::fromUtf8(c.position)) << c.name;
    EXPECT_EQ(Results(), startFigures) << c.name;
    EXPECT_TRUE(*form_->Image1->Picture() == startChart) << c.name;
    if (c.histogram) Click(form_->Button5);
  }
  EXPECT_TRUE(boxes_.Seen().empty());
}

// Items 0 and 10: the value chart has one bar of 100 pixels for item 2; the histogram has one
// of 100 pixels in bin 1, as full as bin 100.
TEST_F(WindowTest, ToggleSwitchesBetweenTheCharts) {
  AddItem(QStringLiteral("0"));
  AddItem(QStringLiteral("10"));
  const QString toHistogram = QString::fromUtf8(kShowHistogramCaption);
  const QString toValues = QString::fromUtf8(kShowValuesCaption);
  EXPECT_EQ(ChartPixel(37, 60), kChartGreen);
  EXPECT_EQ(ChartPixel(34, 125), kWhite);

  Click(form_->Button5);
  EXPECT_EQ(form_->Button5->text(), toValues);
  EXPECT_EQ(ChartPixel(34, 125), kChartRed);
  EXPECT_EQ(ChartPixel(34, 55), kChartRed);
  EXPECT_EQ(ChartPixel(37, 60), kWhite);

  // A recalculation redraws the chart the toggle selects.
  Store(QStringLiteral("20"));
  EXPECT_EQ(ChartPixel(34, 125), kChartRed);
  EXPECT_EQ(ChartPixel(37, 60), kWhite);

  Click(form_->Button5);
  EXPECT_EQ(form_->Button5->text(), toHistogram);
  EXPECT_EQ(ChartPixel(37, 60), kChartGreen);
  EXPECT_EQ(ChartPixel(34, 125), kWhite);
}

TEST_F(WindowTest, ToggleOnEmptyListOnlyChangesCaption) {
  Click(form_->Button5);
  EXPECT_EQ(form_->Button5->text(), QString::fromUtf8(kShowValuesCaption));
  Click(form_->Button5);
  EXPECT_EQ(form_->Button5->text(), QString::fromUtf8(kShowHistogramCaption));
  EXPECT_EQ(ChartPixel(0, 0), kWhite);
}

TEST_F(WindowTest, FullListRefusesAnotherItem) {
  FillUpTo(core::ItemList::kCapacity - 1);
  Click(form_->Button1);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("10000 z 10000"));
  ASSERT_TRUE(boxes_.Seen().empty());

  Click(form_->BitBtn2);
  Click(form_->Button1);
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::NoIcon, QStringLiteral("POZOR, seznam je plný, další položku nelze přidat!")));
  EXPECT_EQ(boxes_.Seen().front().title, QStringLiteral("ui_tests"));
  EXPECT_EQ(form_->List().Count(), core::ItemList::kCapacity);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("9999 z 10000"));
}

struct OverflowCase {
  const char* name;
  std::vector<const char*> items;  // entered in this order
  int current;                     // the item the command acts on
  const char* stored;              // null: the item is removed
  const char* box;
  QStringList entered, sorted;  // the report's two sections, before the command and after
};

class Overflowing : public WindowTest, public ::testing::WithParamInterface<OverflowCase> {};

// A command whose list would have a figure beyond the doubles is undone: the list, its figures,
// its chart and its report stay as they were, and the error box says what was not done.
TEST_P(Overflowing, CommandIsUndone) {
  const OverflowCase& c = GetParam();
  for (const char* item : c.items) AddItem(QString::fromUtf8(item));
  while (form_->List().Current() > c.current) Click(form_->BitBtn2);
  Click(form_->Button4);
  const QStringList report = PanelLines();
  const QStringList itemLines = ItemLines();
  const int n = static_cast<int>(c.items.size());
  ASSERT_EQ(itemLines.mid(3, n), c.entered);
  ASSERT_EQ(itemLines.mid(n + 7, n), c.sorted);
  const Texts figures = Results();
  const QImage chart = *form_->Image1->Picture();
  const std::vector<double> items(form_->List().Items().begin(), form_->List().Items().end());
  const QString position = form_->Edit1->text();
  const QString value = form_->Edit2->text();
  ASSERT_TRUE(boxes_.Seen().empty());

  if (c.stored != nullptr) {
    Store(QString::fromUtf8(c.stored));
  } else {
    Click(form_->Button3);
  }

  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::Critical, QString::fromUtf8(c.box)));
  EXPECT_EQ(std::vector<double>(form_->List().Items().begin(), form_->List().Items().end()), items);
  EXPECT_EQ(form_->List().Current(), c.current);
  EXPECT_EQ(form_->Edit1->text(), position);
  EXPECT_EQ(form_->Edit2->text(), value);
  EXPECT_EQ(Results(), figures);
  EXPECT_EQ(*form_->Image1->Picture(), chart);
  EXPECT_EQ(PanelLines(), report);  // the report stays, as after any command that failed
  Click(form_->Button4);
  EXPECT_EQ(PanelLines(), report);

  // The list as it stands recalculates as any other, to the same figures.
  Store(value);
  EXPECT_EQ(boxes_.Seen().size(), 1u);
  EXPECT_EQ(Results(), figures);
  EXPECT_EQ(form_->Memo1->toPlainText(), kSampleIntroText);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Overflowing,
    ::testing::Values(
        OverflowCase{"StoreBeyondTheSum",
                     {"1e308", "5"},
                     2,
                     "1e308",
                     "Součet položek přesahuje rozsah reálných čísel, položka nebyla uložena.",
                     {"1.\t1E308", "2.\t5"},
                     {"1.\t5", "2.\t1E308"}},
        OverflowCase{"StoreBeyondTheRange",
                     {"5", "1e308"},
                     1,
                     "-1e308",
                     "Rozpětí položek (maximum − minimum) přesahuje rozsah reálných čísel, "
                     "položka nebyla uložena.",
                     {"1.\t5", "2.\t1E308"},
                     {"1.\t5", "2.\t1E308"}},
        // Removing the negative item leaves 1e308 + 9e307.
        OverflowCase{"RemovalBeyondTheSum",
                     {"1e308", "-5e307", "9e307"},
                     2,
                     nullptr,
                     "Součet položek přesahuje rozsah reálných čísel, položka nebyla odebrána.",
                     {"1.\t1E308", "2.\t-5E307", "3.\t9E307"},
                     {"1.\t-5E307", "2.\t9E307", "3.\t1E308"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Appending needs no undo: an item of 0 at the end of a list whose figures fit the doubles keeps
// them within the doubles, even beside items of the largest magnitudes.
TEST_F(WindowTest, AppendingZeroNeverOverflows) {
  const std::vector<std::vector<const char*>> lists = {
      {"1,7e308"}, {"-1,7e308"}, {"-1e308", "7e307"}, {"1e308", "-5e307", "9e307"}};
  for (const std::vector<const char*>& list : lists) {
    for (const char* item : list) AddItem(QString::fromUtf8(item));
    Click(form_->Button1);
    EXPECT_TRUE(boxes_.Seen().empty()) << list.front();
    EXPECT_EQ(form_->List().Count(), static_cast<int>(list.size()) + 1) << list.front();
    while (form_->List().Count() > 0) Click(form_->Button3);
    ASSERT_TRUE(boxes_.Seen().empty()) << list.front();
  }
}

}  // namespace

}  // namespace statistika::ui
