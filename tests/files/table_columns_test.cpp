// SPDX-License-Identifier: MIT
// The columns of a table offered to choose from, and the numbers of the column chosen: empty
// cells and missing values passed over and counted, any other cell that is no number refusing
// the column.
#include "files/table_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_list.h"
#include "core/number_text.h"
#include "files/text_dialect.h"

namespace statistika::files {

namespace {

// Small tables built in memory go through the functions that offer, classify and read columns, and
// the results are compared with values worked out by hand. TextTable sends text through the
// dialect guess and the parser, while Sheet takes cells whose kinds are already set, so the two
// show where a cell's kind counts and where its writing does. The decimal separator is state
// shared across calls: tests that change it use the Separator fixture, which resets it. The limit
// below exceeds the count of numbers in each table it is used with, so there no column is refused
// for its length.
constexpr int kPlenty = 100;

// The dialect is guessed from the very text that is then read, so a case's own characters decide
// its columns: kClass splits at semicolons, "x\t-1,5" at the tab, which leaves the comma to the
// number.
Table TextTable(const std::string& text) {
  return ReadTextTable(text, GuessDialect(text, false).dialect).table;
}

// A sheet's table of the given cells, row by row, its rows and columns numbered from 1.
Table Sheet(int columns, std::vector<TableCell> cells) {
  Table table;
  table.source = Table::Source::Sheet;
  table.columnCount = columns;
  // The count of cells must be a multiple of the columns, which must not be 0: 12 cells in 4
  // columns make 3 rows, while a remainder would leave cells without a row number. The size is
  // taken before the cells are moved away.
  const auto rows = static_cast<int>(cells.size()) / columns;
  table.cells = std::move(cells);
  for (int row = 1; row <= rows; ++row) table.rowNumbers.push_back(row);
  for (int column = 1; column <= columns; ++column) table.columnNumbers.push_back(column);
  return table;
}

// The kind is given, not found from the writing: Text("12") stays a text, and Number("1E-005")
// keeps the writing it has.
TableCell Text(const char* text) { return {TableCell::Kind::Text, text}; }
TableCell Number(const char* text) { return {TableCell::Kind::Number, text}; }

// Below the heading, Body holds four numbers (1.5, 2, 300, 1000) and one gap, Jméno five texts,
// Poznámka three texts and two gaps. Several tests rest on these counts, so a changed row changes
// their expectations too.
const char kClass[] =
    "Jméno;Body;Poznámka\n"
    "Anna;1,5;x\n"
    "Petr;;y\n"
    "Eva;2;\n"
    "Jan;3e2;velmi dlouhá poznámka o třiceti znacích\n"
    "Ola;1 000;\n";

// The decimal separator of the regional settings, put back to the point after the test.
class Separator : public ::testing::Test {
 protected:
  // GoogleTest calls this even when a failed ASSERT has left the test early, so a comma never
  // stays behind for the tests that follow.
  void TearDown() override { core::SetDecimalSeparator(U'.'); }
};

TEST_F(Separator, ChoicesShowEachColumnsHeadingCountsAndFirstValues) {
  core::SetDecimalSeparator(U',');
  const std::vector<ColumnChoice> choices = ColumnChoices(TextTable(kClass), kPlenty);
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].title, QStringLiteral("Jméno"));
  EXPECT_EQ(choices[0].numbers, 0);
  // The heading is not counted, only the five names below it.
  EXPECT_EQ(choices[0].others, 5);
  EXPECT_EQ(choices[0].obstacle, ColumnChoice::Obstacle::Others);
  // Four values at most are shown: Ola, the fifth, is left out.
  EXPECT_EQ(choices[0].firstValues, (QStringList{"Anna", "Petr", "Eva", "Jan"}));
  EXPECT_EQ(choices[1].title, QStringLiteral("Body"));
  EXPECT_EQ(choices[1].numbers, 4);
  // Petr's empty cell, which counts as missing and is no obstacle to taking the column.
  EXPECT_EQ(choices[1].missing, 1);
  EXPECT_EQ(choices[1].obstacle, ColumnChoice::Obstacle::None);
  // As the window writes items, whatever the file's own writing.
  EXPECT_EQ(choices[1].firstValues, (QStringList{"1,5", "2", "300", "1000"}));
  EXPECT_EQ(choices[2].numbers, 0);
  // Eva's and Ola's empty cells are passed over, not shown as blanks. The long note is cut after
  // 24 characters, the last one a space, and the ellipsis follows as the 25th.
  EXPECT_EQ(choices[2].firstValues,
            (QStringList{"x", "y", QStringLiteral("velmi dlouhá poznámka o …")}));
  EXPECT_EQ(FirstTakeableChoice(choices), 1);
  // Under another region, the numbers are written in its separator.
  core::SetDecimalSeparator(U'.');
  // The values are asked for anew, since the choices made earlier hold texts already written with
  // the comma.
  EXPECT_EQ(ColumnChoices(TextTable(kClass), kPlenty)[1].firstValues,
            (QStringList{"1.5", "2", "300", "1000"}));
}

TEST(ColumnChoices, NameColumnsWithoutHeadingByNumber) {
  const std::vector<ColumnChoice> choices = ColumnChoices(TextTable("x\t-1,5\ny\t2\n"), kPlenty);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].title, QStringLiteral("Sloupec 1"));
  EXPECT_EQ(choices[1].title, QStringLiteral("Sloupec 2"));
  // Both rows count: -1,5 has a fraction, which makes the first row data although x beside it is a
  // text.
  EXPECT_EQ(choices[1].numbers, 2);
  EXPECT_EQ(FirstTakeableChoice(choices), 1);
}

// A column that cannot be taken says why before it is chosen.
TEST(ColumnChoices, MarkWhatCannotBeTaken) {
  const Table sheet = Sheet(4, {Text("vzorce"),
                                Text("text"),
                                Text("mnoho"),
                                Text("nic"),
                                {TableCell::Kind::Formula, "of:=[.A1]*2"},
                                Number("1"),
                                Number("1"),
                                Text("NA"),
                                {TableCell::Kind::Formula, "of:=[.A2]*2"},
                                Text("b"),
                                Number("2"),
                                {}});
  const std::vector<ColumnChoice> choices = ColumnChoices(sheet, 1);
  ASSERT_EQ(choices.size(), 4u);
  // A formula cell here has no value to take. Both such cells count among the others, yet the
  // obstacle names the formulas.
  EXPECT_EQ(choices[0].obstacle, ColumnChoice::Obstacle::Formulas);
  EXPECT_EQ(choices[0].others, 2);
  EXPECT_EQ(choices[1].obstacle, ColumnChoice::Obstacle::Others);
  // Two numbers for one free place; the same column is free of obstacles below, where there are
  // two places.
  EXPECT_EQ(choices[2].obstacle, ColumnChoice::Obstacle::TooMany);
  EXPECT_EQ(choices[3].obstacle, ColumnChoice::Obstacle::NoNumber);
  // NA and the empty cell both count as missing, so nothing speaks against the column but the lack
  // of a number.
  EXPECT_EQ(choices[3].missing, 2);
  // None can be taken: the first is selected.
  EXPECT_EQ(FirstTakeableChoice(choices), 0);
  EXPECT_EQ(ColumnChoices(sheet, 2)[2].obstacle, ColumnChoice::Obstacle::None);
}

// A column that holds nothing below its heading is not offered; a sheet's column keeps its own
// number, and its numbers are shown in the regional decimal separator.
TEST_F(Separator, ChoicesLeaveOutEmptyColumnsAndKeepTheSheetsNumbers) {
  core::SetDecimalSeparator(U',');
  Table sheet = Sheet(3, {Text("x"),
                          Text("Prázdný"),
                          {},
                          Number("0.5"),
                          {},
                          Number("2"),
                          Number("1E-05"),
                          {},
                          Number("3")});
  // Sheet numbers the columns 1, 2, 3; these replace them, with gaps, so that a column's number
  // differs from its place in the table.
  sheet.columnNumbers = {2, 5, 9};
  const std::vector<ColumnChoice> choices = ColumnChoices(sheet, kPlenty);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].title, QStringLiteral("x"));
  // The number is written afresh from its value, not copied: 1E-05 becomes 1E-5.
  EXPECT_EQ(choices[0].firstValues, (QStringList{"0,5", "1E-5"}));
  // Second among the choices and third in the table, but named by its number in the sheet, 9.
  EXPECT_EQ(choices[1].title, QStringLiteral("Sloupec 9"));
  EXPECT_EQ(ShapeOf(sheet).kind, TableShape::Kind::Choice);
}

TEST(ShapeOf, TellsAColumnARowAndAChoice) {
  const struct {
    const char* name;
    Table table;
    TableShape::Kind kind;
    int column;
  } cases[] = {
      {"Choice", TextTable(kClass), TableShape::Kind::Choice, 0},
      {"OneColumnHoldsCells", TextTable("x;y\n1;\n2;\n"), TableShape::Kind::Column, 0},
      {"OneRowBelowHeading", Sheet(2, {Text("x"), Text("y"), Number("1"), Number("2")}),
       TableShape::Kind::Row, 0},
      {"OnlyAHeading", Sheet(2, {Text("x"), Text("y")}), TableShape::Kind::Empty, 0},
      {"SecondColumn", Sheet(2, {{}, Number("1"), {}, Number("2")}), TableShape::Kind::Column, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShapeOf(c.table).kind, c.kind);
    // The column is an index from 0 and is compared only for this kind; the 0 in the other rows is
    // a filler.
    if (c.kind == TableShape::Kind::Column) {
      EXPECT_EQ(ShapeOf(c.table).column, c.column);
    }
  }
}

// The heading row holds a text; its other cells name their columns too, a year among them, but a
// number with a fraction is data.
TEST(HasHeadingRow, WhenACellIsAText) {
  // One text makes the row a heading, and whole numbers such as 1960 may stand beside it. Quotes
  // alone make no text: "1e5" beside "2" is data, beside "x" it is a heading. Marks of a missing
  // value (NA, N/A, —, #) are no texts either, and 2,5 beside Anna makes the row data.
  const std::pair<const char*, bool> texts[] = {
      {"Váha 2024;Výška\n1;2\n3;4\n", true},
      {"Název;1960;1970\nPraha;1;2\nBrno;3;4\n", true},
      {"x1;RAND2000\n1;2\n3;4\n", true},
      {"\"1e5\";\"x\"\n1;2\n3;4\n", true},
      {"1960;1970\n1;2\n3;4\n", false},
      {"\"1e5\";\"2\"\n1;2\n3;4\n", false},
      {"Anna;2,5\nPetr;4\nEva;5\n", false},
      {"NA;N/A\n1;2\n3;4\n", false},
      {"—;#\n1;2\n3;4\n", false},
      {"5x;y\n1;2\n3;4\n", true},
  };
  for (const auto& [text, heading] : texts)
    EXPECT_EQ(HasHeadingRow(TextTable(text)), heading) << text;
  // A sheet says itself which cells are texts.
  EXPECT_TRUE(HasHeadingRow(Sheet(2, {Number("2024"), Text("Body"), Number("1"), Number("2")})));
  EXPECT_TRUE(HasHeadingRow(Sheet(2, {Text("2024"), Text("Body"), Number("1"), Number("2")})));
  // 2024 is a text by its kind here, but the fraction in 0.5 outweighs it.
  EXPECT_FALSE(HasHeadingRow(Sheet(2, {Text("2024"), Number("0.5"), Number("1"), Number("2")})));
  EXPECT_FALSE(HasHeadingRow(Sheet(2, {Text("#N/A"), Number("5"), Number("1"), Number("2")})));
}

using Read = ColumnReading::Outcome;

// The column is an index from 0. The values are compared in each case, so a refused column must
// give none; heading and emptyCells are checked only where the column is read, badRow and badText
// only for a bad cell.
struct ColumnCase {
  const char* name;
  Table table;
  int column;
  int freePlaces;
  Read outcome;
  std::vector<double> values;
  std::string heading;
  int emptyCells;
  int badRow;  // for a bad cell, with its text
  std::string badText;
};

TEST(ReadTableColumn, TakesTheColumnsNumbersOrRefusesIt) {
  std::string tenThousandAndOne = "Číslo;Jméno\n";
  // One number more than the list can hold, so that even an empty list has to refuse the column.
  for (int i = 0; i < core::ItemList::kCapacity + 1; ++i) tenThousandAndOne += "1;x\n";
  const ColumnCase cases[] = {
      {"EmptyCellsPassedOverAndCounted",
       TextTable(kClass),
       1,
       100,
       Read::Read,
       {1.5, 2, 300, 1000},
       "Body",
       1,
       0,
       ""},
      // The other columns may hold anything.
      {"NamesBesideThem",
       TextTable("Jméno;Body\nAnna;1\nPetr;2\n"),
       1,
       100,
       Read::Read,
       {1, 2},
       "Body",
       0,
       0,
       ""},
      {"BadCellInTheColumn",
       TextTable("Body;Jméno\n1;a\nabc;b\n3;c\n"),
       0,
       100,
       Read::BadCell,
       {},
       "",
       0,
       3,
       "abc"},
      {"BadCellNamedByItsLine",
       TextTable("x;y\n1;\"a\nb\"\n2,5 kg;c\n"),
       0,
       100,
       Read::BadCell,
       {},
       "",
       0,
       4,
       "2,5 kg"},
      {"NoHeading", TextTable("1\t5\n\t6\n2\t7\n"), 0, 100, Read::Read, {1, 2}, "", 1, 0, ""},
      {"HeadingOnOneLine",
       TextTable("\"Výška\nv cm\";x\n1;a\n2;b\n"),
       0,
       100,
       Read::Read,
       {1, 2},
       "Výška v cm",
       0,
       0,
       ""},
      {"FillsTheFreePlaces",
       TextTable(kClass),
       1,
       4,
       Read::Read,
       {1.5, 2, 300, 1000},
       "Body",
       1,
       0,
       ""},
      {"OneBeyondTheFreePlaces", TextTable(kClass), 1, 3, Read::TooMany, {}, "", 0, 0, ""},
      {"TheTenThousandAndFirstNumber",
       TextTable(tenThousandAndOne),
       0,
       core::ItemList::kCapacity,
       Read::TooMany,
       {},
       "",
       0,
       0,
       ""},
      {"SheetNumbersAsTheFileWritesThem",
       Sheet(1, {Text("Podíl"), Number("0.1"), Number("1E-005"), Number("-12345678.9")}),
       0,
       100,
       Read::Read,
       {0.1, 1e-5, -12345678.9},
       "Podíl",
       0,
       0,
       ""},
      {"SheetDate",
       Sheet(1, {Text("x"), Number("1"), {TableCell::Kind::Date, "2011-03-14"}}),
       0,
       100,
       Read::BadCell,
       {},
       "",
       0,
       3,
       "2011-03-14"},
      {"SheetTextThatLooksLikeANumber",
       Sheet(1, {Text("x"), Number("1"), Text("12")}),
       0,
       100,
       Read::BadCell,
       {},
       "",
       0,
       3,
       "12"},
      {"SheetFormulaWithoutResult",
       Sheet(1, {Text("x"), Number("1"), {TableCell::Kind::Formula, "SUM(A1:A2)"}}),
       0,
       100,
       Read::BadCell,
       {},
       "",
       0,
       3,
       "SUM(A1:A2)"},
      {"SheetMissingValues",
       Sheet(1, {Text("x"), Number("1"), Text("#N/A"), {}, Number("2")}),
       0,
       100,
       Read::Read,
       {1, 2},
       "x",
       1,
       0,
       ""},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ColumnReading read = ReadTableColumn(c.table, c.column, c.freePlaces);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.values, c.values);
    if (c.outcome == Read::Read) {
      EXPECT_EQ(read.heading, c.heading);
      EXPECT_EQ(read.emptyCells, c.emptyCells);
    }
    if (c.outcome == Read::BadCell) {
      EXPECT_EQ(read.badRow, c.badRow);
      EXPECT_EQ(read.badCell.text, c.badText);
    }
  }
}

TEST(ReadTableColumn, CountsTheNumbersBeyondTheFreePlaces) {
  const ColumnReading read = ReadTableColumn(TextTable(kClass), 1, 3);
  EXPECT_EQ(read.outcome, Read::TooMany);
  // The number that found no place is counted as well: four for three places.
  EXPECT_EQ(read.numberCount, 4);
}

TEST(ReadTableRow, TakesTheOneRowBelowTheHeading) {
  const Table sheet = Sheet(3, {Text("a"), Text("b"), Text("c"), Number("1"), {}, Number("2.5")});
  const ColumnReading read = ReadTableRow(sheet, 100);
  EXPECT_EQ(read.outcome, Read::Read);
  EXPECT_EQ(read.values, (std::vector<double>{1, 2.5}));
  // The gap under b is passed over but not counted, unlike a gap in a column.
  EXPECT_EQ(read.emptyCells, 0);
}

}  // namespace

}  // namespace statistika::files
