// SPDX-License-Identifier: MIT
// The columns of a table offered to choose from, and the numbers of the column chosen: empty
// cells passed over and counted, any other cell that is no number refusing the column. Texts
// assume the Czech decimal comma: the tests run under Czech regional settings.
#include "files/table_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_list.h"
#include "core/number_text.h"
#include "files/table_text.h"
#include "files/table_warnings.h"

namespace statistika::files {

namespace {

Table TextTable(const std::string& text) {
  std::optional<Table> table = ReadTextTable(text);
  EXPECT_TRUE(table.has_value()) << text;
  return table.value_or(Table{});
}

// A sheet's table of the given cells, row by row, its rows and columns numbered from 1.
Table Sheet(int columns, std::vector<TableCell> cells) {
  Table table;
  table.source = Table::Source::Sheet;
  table.columnCount = columns;
  const auto rows = static_cast<int>(cells.size()) / columns;
  table.cells = std::move(cells);
  for (int row = 1; row <= rows; ++row) table.rowNumbers.push_back(row);
  for (int column = 1; column <= columns; ++column) table.columnNumbers.push_back(column);
  return table;
}

TableCell Text(const char* text) { return {TableCell::Kind::Text, text}; }
TableCell Number(const char* text) { return {TableCell::Kind::Number, text}; }

const char kClass[] =
    "Jméno;Body;Poznámka\n"
    "Anna;1,5;x\n"
    "Petr;;y\n"
    "Eva;2;\n"
    "Jan;3e2;velmi dlouhá poznámka o třiceti znacích\n"
    "Ola;1 000;\n";

TEST(ColumnChoices, ShowEachColumnsHeadingCountAndFirstValues) {
  const std::vector<ColumnChoice> choices = ColumnChoices(TextTable(kClass));
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].title, QStringLiteral("Jméno"));
  EXPECT_EQ(choices[0].numbers, 0);
  EXPECT_EQ(choices[0].firstValues, (QStringList{"Anna", "Petr", "Eva", "Jan"}));
  EXPECT_EQ(choices[1].title, QStringLiteral("Body"));
  EXPECT_EQ(choices[1].numbers, 4);
  // As written: a text's cell is shown as the person typed it.
  EXPECT_EQ(choices[1].firstValues, (QStringList{"1,5", "2", "3e2", "1 000"}));
  EXPECT_EQ(choices[2].numbers, 0);
  EXPECT_EQ(choices[2].firstValues,
            (QStringList{"x", "y", QStringLiteral("velmi dlouhá poznámka o …")}));
  EXPECT_EQ(FirstChoiceWithNumbers(choices), 1);
}

TEST(ColumnChoices, NameColumnsWithoutHeadingByNumber) {
  const std::vector<ColumnChoice> choices = ColumnChoices(TextTable("a\t1\nb\t2\n"));
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].title, QStringLiteral("Sloupec 1"));
  EXPECT_EQ(choices[1].title, QStringLiteral("Sloupec 2"));
  EXPECT_EQ(choices[1].numbers, 2);
  EXPECT_EQ(FirstChoiceWithNumbers(choices), 1);
}

// The decimal comma of Czech regional settings, put back to the point after the test.
class CzechSeparator : public ::testing::Test {
 protected:
  void SetUp() override { core::SetDecimalSeparator(U','); }
  void TearDown() override { core::SetDecimalSeparator(U'.'); }
};

// A column that holds nothing below its heading is not offered; a sheet's column keeps its own
// number, and its numbers are shown in the regional decimal separator.
TEST_F(CzechSeparator, ChoicesLeaveOutEmptyColumnsAndKeepTheSheetsNumbers) {
  Table sheet = Sheet(3, {Text("x"),
                          Text("Prázdný"),
                          {},
                          Number("0.5"),
                          {},
                          Number("2"),
                          Number("1E-05"),
                          {},
                          Number("3")});
  sheet.columnNumbers = {2, 5, 9};
  const std::vector<ColumnChoice> choices = ColumnChoices(sheet);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].title, QStringLiteral("x"));
  EXPECT_EQ(choices[0].firstValues, (QStringList{"0,5", "1E-5"}));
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
    if (c.kind == TableShape::Kind::Column) {
      EXPECT_EQ(ShapeOf(c.table).column, c.column);
    }
  }
}

// The heading row is one of words: a row with a number in it is data.
TEST(HasHeadingRow, OnlyWhenNoCellIsANumber) {
  EXPECT_TRUE(HasHeadingRow(TextTable("Váha 2024;Výška\n1;2\n3;4\n")));
  EXPECT_FALSE(HasHeadingRow(TextTable("Anna;2\nPetr;4\nEva;5\n")));
  EXPECT_FALSE(HasHeadingRow(TextTable("—;#\n1;2\n3;4\n")));
  // A sheet's text cell is never a number, whatever it holds.
  EXPECT_TRUE(HasHeadingRow(Sheet(2, {Text("2024"), Text("Body"), Number("1"), Number("2")})));
  EXPECT_FALSE(HasHeadingRow(Sheet(2, {Number("2024"), Text("Body"), Number("1"), Number("2")})));
}

struct ColumnCase {
  const char* name;
  Table table;
  int column;
  int freePlaces;
  std::vector<double> values;
  std::string heading;
  int emptyCells;
  QString warning;
};

TEST(ReadTableColumn, TakesTheColumnsNumbersOrRefusesIt) {
  std::string tenThousandAndOne = "Číslo;Jméno\n";
  for (int i = 0; i < core::ItemList::kCapacity + 1; ++i) tenThousandAndOne += "1;x\n";
  const ColumnCase cases[] = {
      {"EmptyCellsPassedOverAndCounted",
       TextTable(kClass),
       1,
       100,
       {1.5, 2, 300, 1000},
       "Body",
       1,
       {}},
      // The other columns may hold anything.
      {"NamesBesideThem", TextTable("Jméno;Body\nAnna;1\nPetr;2\n"), 1, 100, {1, 2}, "Body", 0, {}},
      {"BadCellInTheColumn",
       TextTable("Body;Jméno\n1;a\nabc;b\n3;c\n"),
       0,
       100,
       {},
       "",
       0,
       QStringLiteral("POZOR, řádek 3 („abc“) není reálné číslo, nic nebylo přidáno.")},
      {"BadCellNamedByItsLine",
       TextTable("x;y\n1;\"a\nb\"\n2,5 kg;c\n"),
       0,
       100,
       {},
       "",
       0,
       QStringLiteral("POZOR, řádek 4 („2,5 kg“) není reálné číslo, nic nebylo přidáno.")},
      {"NoHeading", TextTable("1\ta\n\tb\n2\tc\n"), 0, 100, {1, 2}, "", 1, {}},
      {"HeadingOnOneLine",
       TextTable("\"Výška\nv cm\";x\n1;a\n2;b\n"),
       0,
       100,
       {1, 2},
       "Výška v cm",
       0,
       {}},
      {"FillsTheFreePlaces", TextTable(kClass), 1, 4, {1.5, 2, 300, 1000}, "Body", 1, {}},
      {"OneBeyondTheFreePlaces",
       TextTable(kClass),
       1,
       3,
       {},
       "",
       0,
       QStringLiteral("POZOR, seznam pojme už jen 3 položky, vkládá se jich 4, nic nebylo "
                      "přidáno.")},
      {"TheTenThousandAndFirstNumber",
       TextTable(tenThousandAndOne),
       0,
       core::ItemList::kCapacity,
       {},
       "",
       0,
       QStringLiteral("POZOR, seznam pojme už jen 10000 položek, vkládá se jich 10001, nic "
                      "nebylo přidáno.")},
      {"SheetNumbersAsTheFileWritesThem",
       Sheet(1, {Text("Podíl"), Number("0.1"), Number("1E-005"), Number("-12345678.9")}),
       0,
       100,
       {0.1, 1e-5, -12345678.9},
       "Podíl",
       0,
       {}},
      {"SheetDate",
       Sheet(1, {Text("x"), Number("1"), {TableCell::Kind::Date, "2011-03-14"}}),
       0,
       100,
       {},
       "",
       0,
       QStringLiteral("POZOR, řádek 3 („2011-03-14“) je datum, ne číslo, nic nebylo přidáno.")},
      {"SheetTextThatLooksLikeANumber",
       Sheet(1, {Text("x"), Number("1"), Text("12")}),
       0,
       100,
       {},
       "",
       0,
       QStringLiteral("POZOR, řádek 3 („12“) je text, ne číslo, nic nebylo přidáno.")},
      {"SheetTime",
       Sheet(1, {Number("1"), {TableCell::Kind::Time, "12:30:00"}}),
       0,
       100,
       {},
       "",
       0,
       QStringLiteral("POZOR, řádek 2 („12:30:00“) je čas, ne číslo, nic nebylo přidáno.")},
      {"SheetBoolean",
       Sheet(1, {Number("1"), {TableCell::Kind::Boolean, "PRAVDA"}}),
       0,
       100,
       {},
       "",
       0,
       QStringLiteral("POZOR, řádek 2 („PRAVDA“) je logická hodnota, ne číslo, nic nebylo "
                      "přidáno.")},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TableReading read = ReadTableColumn(c.table, c.column, c.freePlaces);
    EXPECT_EQ(read.warning, c.warning);
    EXPECT_EQ(read.list.values, c.values);
    if (c.warning.isEmpty()) {
      EXPECT_EQ(read.list.heading, c.heading);
      EXPECT_EQ(read.emptyCells, c.emptyCells);
    }
  }
}

TEST(ReadTableColumn, EndsAnOpenedListsWarningAsAnOpening) {
  const TableReading read =
      ReadTableColumn(TextTable("Body;x\n1;a\nx;b\n"), 0, 100, kListNotOpened);
  EXPECT_EQ(read.warning,
            QStringLiteral("POZOR, řádek 3 („x“) není reálné číslo, seznam nebyl otevřen."));
}

TEST(ReadTableRow, TakesTheOneRowBelowTheHeading) {
  const Table sheet = Sheet(3, {Text("a"), Text("b"), Text("c"), Number("1"), {}, Number("2.5")});
  const TableReading read = ReadTableRow(sheet, 100);
  EXPECT_TRUE(read.warning.isEmpty());
  EXPECT_EQ(read.list.values, (std::vector<double>{1, 2.5}));
  EXPECT_EQ(read.emptyCells, 0);
}

TEST(TakenColumnText, CountsInCzech) {
  EXPECT_EQ(TakenColumnText(QStringLiteral("Body"), 2, 27, 3, false),
            QStringLiteral("Ze sloupce „Body“ přidáno 27 čísel, vynechány 3 prázdné buňky."));
  EXPECT_EQ(TakenColumnText({}, 2, 1, 1, true),
            QStringLiteral("Ze sloupce 2 načteno 1 číslo, vynechána 1 prázdná buňka."));
  EXPECT_EQ(TakenColumnText(QStringLiteral("x"), 1, 4, 5, true),
            QStringLiteral("Ze sloupce „x“ načtena 4 čísla, vynecháno 5 prázdných buněk."));
}

}  // namespace

}  // namespace statistika::files
