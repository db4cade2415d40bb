// SPDX-License-Identifier: MIT
// A text split into a table by one reading: its separator, RFC 4180 quoting, blank lines, names
// of rows, and rows of different lengths.
#include "files/table_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace statistika::files {

namespace {

using Rows = std::vector<std::vector<std::string>>;
using core::DecimalMark;

Rows CellsOf(const Table& table) {
  Rows rows;
  for (int row = 0; row < table.RowCount(); ++row) {
    rows.emplace_back();
    for (int column = 0; column < table.columnCount; ++column) {
      rows.back().push_back(table.At(row, column).text);
    }
  }
  return rows;
}

constexpr TextDialect kTabs{CellSeparator::Tab, DecimalMark::Comma};
constexpr TextDialect kSemicolons{CellSeparator::Semicolon, DecimalMark::Comma};
constexpr TextDialect kCommas{CellSeparator::Comma, DecimalMark::Point};
constexpr TextDialect kBlanks{CellSeparator::Space, DecimalMark::Comma};
constexpr TextDialect kLines{CellSeparator::None, DecimalMark::Comma};

struct TableCase {
  const char* name;
  std::string text;
  TextDialect dialect;
  Rows cells;
  std::vector<int> rowNumbers;
};

TEST(ReadTextTable, SplitsTheCellsByTheReading) {
  const TableCase cases[] = {
      {"SpreadsheetClipboard",
       "Jméno\tBody\nAnna\t1,5\nPetr\t2\n",
       kTabs,
       Rows{{"Jméno", "Body"}, {"Anna", "1,5"}, {"Petr", "2"}},
       {1, 2, 3}},
      {"CzechCsvWithoutLastLineEnd",
       "Jméno;Výška\r\nAnna;1,65\r\nPetr;1,8",
       kSemicolons,
       Rows{{"Jméno", "Výška"}, {"Anna", "1,65"}, {"Petr", "1,8"}},
       {1, 2, 3}},
      {"EnglishCsv",
       "name,height\nAnna,1.65\nPetr,1.8\n",
       kCommas,
       Rows{{"name", "height"}, {"Anna", "1.65"}, {"Petr", "1.8"}},
       {1, 2, 3}},
      {"ByteOrderMarkAndLoneCr",
       "\xEF\xBB\xBF"
       "a;b\r1;2\r3;4",
       kSemicolons,
       Rows{{"a", "b"}, {"1", "2"}, {"3", "4"}},
       {1, 2, 3}},
      // A quoted cell holds the separator, doubled quotes and a line break; the rows after it
      // are numbered by the lines they start on.
      {"QuotedCells",
       "\"Jméno\";\"Poznámka\";\"Body\"\r\n\"Anna\";\"dva\r\nřádky\";\"1,5\"\r\n"
       "\"Petr\"; \"a;b \"\"c\"\"\";\"2\"\r\n",
       kSemicolons,
       Rows{{"Jméno", "Poznámka", "Body"},
            {"Anna", "dva\r\nřádky", "1,5"},
            {"Petr", "a;b \"c\"", "2"}},
       {1, 2, 4}},
      {"QuotedCommasInEnglishCsv",
       "x,y\n\"1,000\",2\n3,4\n",
       kCommas,
       Rows{{"x", "y"}, {"1,000", "2"}, {"3", "4"}},
       {1, 2, 3}},
      // Blank lines and lines of empty cells are no rows.
      {"BlankLinesLeftOut",
       "a;b\n\n1;2\n ; \n3;\n",
       kSemicolons,
       Rows{{"a", "b"}, {"1", "2"}, {"3", ""}},
       {1, 3, 5}},
      {"BlanksAroundCells",
       " a\t\xC2\xA0"
       "b \n 1 \t 2\n3\t4",
       kTabs,
       Rows{{"a", "b"}, {"1", "2"}, {"3", "4"}},
       {1, 2, 3}},
      // Where tabs separate nothing, they are blanks around a cell.
      {"TabsAroundCellsOfSemicolons",
       "\t1;2\t\n3;\t4\n",
       kSemicolons,
       Rows{{"1", "2"}, {"3", "4"}},
       {1, 2}},
      // A quote never closed is an ordinary character.
      {"UnclosedQuote", "\"abc;1\n2;3\n", kSemicolons, Rows{{"\"abc", "1"}, {"2", "3"}}, {1, 2}},
      {"TabsKeepSemicolons", "1\t2;3\n4\t5;6\n", kTabs, Rows{{"1", "2;3"}, {"4", "5;6"}}, {1, 2}},
      // Runs of blanks separate cells; blanks at the ends of a line separate nothing.
      {"AlignedByBlanks",
       "  x     y\n  1   2,5\n 10  -3  \n",
       kBlanks,
       Rows{{"x", "y"}, {"1", "2,5"}, {"10", "-3"}},
       {1, 2, 3}},
      {"RWriteTableStyle",
       "\"délka\" \"šířka\"\n\"1\" 5,1 3,5\n\"2\" 4,9 3\n",
       kBlanks,
       Rows{{"", "délka", "šířka"}, {"1", "5,1", "3,5"}, {"2", "4,9", "3"}},
       {1, 2, 3}},
      // A first row of names one short of the rows names their last columns: the rows' names
      // are in the first column.
      {"RowNamesOfACsv",
       "x,y\na,1,2\nb,3,4\n",
       kCommas,
       Rows{{"", "x", "y"}, {"a", "1", "2"}, {"b", "3", "4"}},
       {1, 2, 3}},
      {"LinesAreCells",
       "Hodnota\n1,5\n\"2,5\"\n",
       kLines,
       Rows{{"Hodnota"}, {"1,5"}, {"2,5"}},
       {1, 2, 3}},
      {"OneRow", "1\t2\t3\n", kTabs, Rows{{"1", "2", "3"}}, {1}},
      {"Empty", "", kTabs, Rows{}, {}},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextTable read = ReadTextTable(c.text, c.dialect);
    EXPECT_FALSE(read.unequal.has_value());
    EXPECT_EQ(read.table.source, Table::Source::Text);
    EXPECT_EQ(read.table.decimal, c.dialect.decimal);
    EXPECT_EQ(CellsOf(read.table), c.cells);
    EXPECT_EQ(read.table.rowNumbers, c.rowNumbers);
    EXPECT_EQ(read.table.columnNumbers.size(), c.cells.empty() ? 0u : c.cells.front().size());
  }
}

struct UnequalCase {
  const char* name;
  std::string text;
  TextDialect dialect;
  UnequalRows unequal;  // line 0: none
};

// A row that differs from the first one makes the rows unequal, named by the first such line;
// empty cells at a row's end count for nothing.
TEST(ReadTextTable, FindsTheFirstRowThatIsShort) {
  const UnequalCase cases[] = {
      {"ShortLastRow", "1;2;3\n4;5\n", kSemicolons, {2, 2, 1, 3}},
      {"LongerRow", "x\ty\n1\t2\n3\t4\t5\n6\n", kTabs, {3, 3, 1, 2}},
      {"ShortFirstRow", "x\n1,2,3\n4,5,6\n", kCommas, {2, 3, 1, 1}},
      {"CommaCsvOfThreeWithoutOne", "a,b,c\n1,2,3\n4,5\n", kCommas, {3, 2, 1, 3}},
      {"RowNamesThenAShortRow", "x,y\na,1,2\nb,3\n", kCommas, {3, 2, 2, 3}},
      {"TabsOfAColumnWithAStrayOne", "1\n2\t\n3\n", kTabs, {0, 0, 0, 0}},
      {"EmptyCellsAtTheEnd", "1;2;;\n3;4\n", kSemicolons, {0, 0, 0, 0}},
      {"EmptyCellWrittenOut", "1;2;\n3;4;5\n", kSemicolons, {0, 0, 0, 0}},
  };
  for (const UnequalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextTable read = ReadTextTable(c.text, c.dialect);
    if (c.unequal.line == 0) {
      EXPECT_FALSE(read.unequal.has_value());
      continue;
    }
    ASSERT_TRUE(read.unequal.has_value());
    EXPECT_EQ(read.unequal->line, c.unequal.line);
    EXPECT_EQ(read.unequal->cells, c.unequal.cells);
    EXPECT_EQ(read.unequal->firstLine, c.unequal.firstLine);
    EXPECT_EQ(read.unequal->firstCells, c.unequal.firstCells);
  }
}

// Every cell of a text is text, to be read as a number when it is one; empty ones are empty, and
// quotes are told apart.
TEST(ReadTextTable, CellsAreTextOrEmpty) {
  const Table table = ReadTextTable("a;\"b\"\n1;\n\"\";2\n", kSemicolons).table;
  EXPECT_EQ(table.At(0, 0).kind, TableCell::Kind::Text);
  EXPECT_FALSE(table.At(0, 0).quoted);
  EXPECT_TRUE(table.At(0, 1).quoted);
  EXPECT_EQ(table.At(1, 1).kind, TableCell::Kind::Empty);
  EXPECT_EQ(table.At(2, 0).kind, TableCell::Kind::Empty);
}

}  // namespace

}  // namespace statistika::files
