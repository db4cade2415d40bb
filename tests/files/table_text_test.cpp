// SPDX-License-Identifier: MIT
// Tables in pasted or dropped texts: the separator found from the text, RFC 4180 quoting, and
// the texts that stay lists.
#include "files/table_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace statistika::files {

namespace {

using Rows = std::vector<std::vector<std::string>>;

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

struct TableCase {
  const char* name;
  std::string text;
  char separator;
  Rows cells;  // empty: no table, the text is a list
  std::vector<int> rowNumbers;
};

TEST(ReadTextTable, FindsTheSeparatorAndSplitsTheCells) {
  const TableCase cases[] = {
      {"SpreadsheetClipboard",
       "Jméno\tBody\nAnna\t1,5\nPetr\t2\n",
       '\t',
       Rows{{"Jméno", "Body"}, {"Anna", "1,5"}, {"Petr", "2"}},
       {1, 2, 3}},
      {"CzechCsvWithoutLastLineEnd",
       "Jméno;Výška\r\nAnna;1,65\r\nPetr;1,8",
       ';',
       Rows{{"Jméno", "Výška"}, {"Anna", "1,65"}, {"Petr", "1,8"}},
       {1, 2, 3}},
      {"EnglishCsv",
       "name,height\nAnna,1.65\nPetr,1.8\n",
       ',',
       Rows{{"name", "height"}, {"Anna", "1.65"}, {"Petr", "1.8"}},
       {1, 2, 3}},
      {"NoHeading", "1\t2\n3\t4\n", '\t', Rows{{"1", "2"}, {"3", "4"}}, {1, 2}},
      {"ByteOrderMarkAndLoneCr",
       "\xEF\xBB\xBF"
       "a;b\r1;2\r3;4",
       ';',
       Rows{{"a", "b"}, {"1", "2"}, {"3", "4"}},
       {1, 2, 3}},
      // A quoted cell holds the separator, doubled quotes and a line break; the rows after it
      // are numbered by the lines they start on.
      {"QuotedCells",
       "\"Jméno\";\"Poznámka\";\"Body\"\r\n\"Anna\";\"dva\r\nřádky\";\"1,5\"\r\n"
       "\"Petr\";\"a;b \"\"c\"\"\";\"2\"\r\n",
       ';',
       Rows{{"Jméno", "Poznámka", "Body"},
            {"Anna", "dva\r\nřádky", "1,5"},
            {"Petr", "a;b \"c\"", "2"}},
       {1, 2, 4}},
      {"QuotedCommasInEnglishCsv",
       "x,y\n\"1,000\",2\n3,4\n",
       ',',
       Rows{{"x", "y"}, {"1,000", "2"}, {"3", "4"}},
       {1, 2, 3}},
      // Blank lines and lines of empty cells are no rows.
      {"BlankLinesLeftOut",
       "a;b\n\n1;2\n ; \n3;\n",
       ';',
       Rows{{"a", "b"}, {"1", "2"}, {"3", ""}},
       {1, 3, 5}},
      {"BlanksAroundCells",
       " a\t\xC2\xA0"
       "b \n 1 \t 2\n3\t4",
       '\t',
       Rows{{"a", "b"}, {"1", "2"}, {"3", "4"}},
       {1, 2, 3}},
      // A quote never closed is an ordinary character.
      {"UnclosedQuote", "\"abc;1\n2;3\n", ';', Rows{{"\"abc", "1"}, {"2", "3"}}, {1, 2}},
      // The first separator that splits every line alike wins.
      {"TabBeforeSemicolon", "1\t2;3\n4\t5;6\n", '\t', Rows{{"1", "2;3"}, {"4", "5;6"}}, {1, 2}},
      {"SemicolonWhereTabsAreUneven",
       "1;2\tx\n3;4\n",
       ';',
       Rows{{"1", "2\tx"}, {"3", "4"}},
       {1, 2}},
      // Lists: a column, one row, uneven lines.
      {"ColumnOfDecimalCommas", "1,5\n2,5\n3,25\n", 0, {}, {}},
      {"DecimalCommasWithATypo", "1,5\n2,5\n3,x\n", 0, {}, {}},
      {"OneRow", "1\t2\t3\n", '\t', {}, {}},
      {"HeadingAndOneRow", "x;y\n1;2\n", ';', {}, {}},
      {"UnevenLines", "1;2;3\n4;5\n", 0, {}, {}},
      {"Column", "Hodnota\n1\n2\n", 0, {}, {}},
      {"Empty", "", 0, {}, {}},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CellSeparator(c.text), c.separator);
    const std::optional<Table> table = ReadTextTable(c.text);
    if (c.cells.empty()) {
      EXPECT_FALSE(table.has_value());
      continue;
    }
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->source, Table::Source::Text);
    EXPECT_EQ(CellsOf(*table), c.cells);
    EXPECT_EQ(table->rowNumbers, c.rowNumbers);
    EXPECT_EQ(table->columnNumbers.size(), c.cells.front().size());
  }
}

// Every cell of a text is text, to be read as a number when it is one; empty ones are empty.
TEST(ReadTextTable, CellsAreTextOrEmpty) {
  const std::optional<Table> table = ReadTextTable("a;b\n1;\n\"\";2\n");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->At(0, 0).kind, TableCell::Kind::Text);
  EXPECT_EQ(table->At(1, 0).kind, TableCell::Kind::Text);
  EXPECT_EQ(table->At(1, 1).kind, TableCell::Kind::Empty);
  EXPECT_EQ(table->At(2, 0).kind, TableCell::Kind::Empty);
}

}  // namespace

}  // namespace statistika::files
