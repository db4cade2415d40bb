// SPDX-License-Identifier: MIT
// Texts as people paste and open them, read to the list they give or to the columns the person
// chooses among: columns of Czech numbers, CSV files written by R, pandas, numpy and Stata,
// headings with digits and years, missing values, and lists the program saved itself.
#include "files/text_list.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/item_list.h"
#include "core/list_text.h"
#include "core/number_text.h"

namespace statistika::files {

namespace {

using Outcome = TextListReading::Outcome;
using Read = ColumnReading::Outcome;
using Marks = std::vector<std::pair<std::string, int>>;
// Most cases below pass this as the number of free places, so that the limit plays no part in
// them. TenThousandFit and TenThousandAndOne test the limit itself: 10000 lines are taken, 10001
// are too many.
constexpr int kCapacity = core::ItemList::kCapacity;

// Pieces of n numbers, one a line.
std::string Lines(int n) {
  // The last line is ended as well, so a text of n lines also shows that the final line end adds
  // no row: Lines(10000) must still fit.
  std::string text;
  for (int i = 0; i < n; ++i) text += "1,5\n";
  return text;
}

// The expectation has two levels: what became of the whole text, then what became of its one
// column. A column can be Taken as a text and still be refused as a reading, for a bad cell or for
// too many numbers.
struct ListCase {
  const char* name;
  std::string text;
  // The limit is all or nothing. "1\n2\n3\n" fills 3 free places, but with 2 it gives TooMany and
  // no values, not the first two numbers.
  int freePlaces;
  Outcome outcome;
  Read read;
  std::vector<double> values;
  std::string heading;
  int badRow;  // for a bad cell, with its text
  std::string badCell;
};

// Texts that give a list at once, or are refused at once.
TEST(ReadTextList, AColumnOrARowGoesStraightIn) {
  const ListCase cases[] = {
      {"Column", "1\n2,5\n3", 10, Outcome::Taken, Read::Read, {1, 2.5, 3}, "", 0, ""},
      {"CzechColumnOfDecimals",
       "12,5\n7,25\n3,125\n",
       10,
       Outcome::Taken,
       Read::Read,
       {12.5, 7.25, 3.125},
       "",
       0,
       ""},
      {"CrLfAndLoneCr", "1\r\n2\r3\r\n", 10, Outcome::Taken, Read::Read, {1, 2, 3}, "", 0, ""},
      {"RowOfTabs", "1\t2\t-3e2", 10, Outcome::Taken, Read::Read, {1, 2, -300}, "", 0, ""},
      {"RowOfSemicolons", "0,5;1.5;2", 10, Outcome::Taken, Read::Read, {0.5, 1.5, 2}, "", 0, ""},
      {"RowUnderAHeading",
       "x;y;z\r\n1;2;3\r\n",
       10,
       Outcome::Taken,
       Read::Read,
       {1, 2, 3},
       "",
       0,
       ""},
      {"NoBreakSpaces",
       "\xC2\xA0"
       "7\xC2\xA0\n8",
       10,
       Outcome::Taken,
       Read::Read,
       {7, 8},
       "",
       0,
       ""},
      {"BlankLinesAndByteOrderMark",
       "\xEF\xBB\xBF\n\n4\n   \n5\n\n",
       10,
       Outcome::Taken,
       Read::Read,
       {4, 5},
       "",
       0,
       ""},
      {"GroupedDigits",
       "1 234,5\n2 500\n-1 000 000",
       10,
       Outcome::Taken,
       Read::Read,
       {1234.5, 2500, -1e6},
       "",
       0,
       ""},
      {"CsvCells",
       "\"1 234,5\"\r\n\"-2\"\r\n\"3\"",
       10,
       Outcome::Taken,
       Read::Read,
       {1234.5, -2, 3},
       "",
       0,
       ""},
      // A quoted number is a number, on the first line as well.
      {"QuotedNumberFirst",
       "\"1e5\"\n\"3\"\n",
       10,
       Outcome::Taken,
       Read::Read,
       {1e5, 3},
       "",
       0,
       ""},
      {"QuotedNumbersOfEveryForm",
       "\"2,5E-3\"\n\"-0\"\n",
       10,
       Outcome::Taken,
       Read::Read,
       {2.5e-3, -0.0},
       "",
       0,
       ""},
      // A first line that is a number stays an item; a word names the column, digits or not.
      {"Year", "1960\n1961\n", 10, Outcome::Taken, Read::Read, {1960, 1961}, "", 0, ""},
      {"Word", "Hodnota\n1\n2", 10, Outcome::Taken, Read::Read, {1, 2}, "Hodnota", 0, ""},
      {"HeadingWithADigit", "x1\n5\n6\n", 10, Outcome::Taken, Read::Read, {5, 6}, "x1", 0, ""},
      {"HeadingWithAYear",
       "RAND2000\n0,5\n0,25\n",
       10,
       Outcome::Taken,
       Read::Read,
       {0.5, 0.25},
       "RAND2000",
       0,
       ""},
      {"CzechWithUnit",
       "V\xC3\xBD\xC5\xA1ka [cm]\r\n170\r\n",
       10,
       Outcome::Taken,
       Read::Read,
       {170},
       "V\xC3\xBD\xC5\xA1ka [cm]",
       0,
       ""},
      {"QuotedHeading",
       " \"Body \"\"A\"\" 2024\"\n1",
       10,
       Outcome::Taken,
       Read::Read,
       {1},
       "Body \"A\" 2024",
       0,
       ""},
      {"SingleQuotedHeading",
       "'2. m\xC4\x9B\xC5\x99\x65n\xC3\xAD'\n1\n",
       10,
       Outcome::Taken,
       Read::Read,
       {1},
       "2. m\xC4\x9B\xC5\x99\x65n\xC3\xAD",
       0,
       ""},
      {"HeadingAlone", "Hodnota\n", 10, Outcome::Empty, Read::Read, {}, "Hodnota", 0, ""},
      {"EmptyText", "", 10, Outcome::Empty, Read::Read, {}, "", 0, ""},
      // Missing values are passed over (counted below); nothing is repaired.
      {"MissingValues",
       "x\n1\nNA\n3\nNaN\n#N/A\n",
       10,
       Outcome::Taken,
       Read::Read,
       {1, 3},
       "x",
       0,
       ""},
      {"NothingRepaired", "1\n5x\n,5", 10, Outcome::Taken, Read::BadCell, {}, "", 2, "5x"},
      {"BadPieceAndItsLine",
       "1\n2\n\n3\nabc\n4",
       10,
       Outcome::Taken,
       Read::BadCell,
       {},
       "",
       5,
       "abc"},
      {"MistypedNumberFirst", "1O\n5", 10, Outcome::Taken, Read::BadCell, {}, "", 1, "1O"},
      {"NoLetter", "\xE2\x80\x94\n5", 10, Outcome::Taken, Read::BadCell, {}, "", 1, "\xE2\x80\x94"},
      {"NumberFirst", "1\nHodnota\n", 10, Outcome::Taken, Read::BadCell, {}, "", 2, "Hodnota"},
      {"BadCellInARowKeepsLine",
       "\n1\t2\tx y\t3",
       10,
       Outcome::Taken,
       Read::BadCell,
       {},
       "",
       2,
       "x y"},
      {"BlanksInsideStay", "1\n  1  2 \n", 10, Outcome::Taken, Read::BadCell, {}, "", 2, "1  2"},
      {"BeyondDoubles", "1e400\n", 10, Outcome::Taken, Read::BadCell, {}, "", 1, "1e400"},
      {"FillsTheFreePlaces", "1\n2\n3\n", 3, Outcome::Taken, Read::Read, {1, 2, 3}, "", 0, ""},
      {"OneTooMany", "1\n2\n3\n", 2, Outcome::Taken, Read::TooMany, {}, "", 0, ""},
      {"FullList", "1;2", 0, Outcome::Taken, Read::TooMany, {}, "", 0, ""},
      {"BadPieceBeforeTheLimitComesFirst",
       "1\nabc\n2\n",
       1,
       Outcome::Taken,
       Read::BadCell,
       {},
       "",
       2,
       "abc"},
      {"TenThousandFit", Lines(10000), kCapacity, Outcome::Taken, Read::Read,
       std::vector<double>(10000, 1.5), "", 0, ""},
      {"TenThousandAndOne", Lines(10001), kCapacity, Outcome::Taken, Read::TooMany, {}, "", 0, ""},
      // Lines of different numbers of cells, whatever the separator.
      {"UnequalTabs", "1\t2\n3\n\t5\t6", 10, Outcome::Unequal, Read::Read, {}, "", 0, ""},
      {"UnequalCommas", "1,2,3\n4,5\n", 10, Outcome::Unequal, Read::Read, {}, "", 0, ""},
      {"UnequalCsvRows", "a,b\n1,2\n3\n", 10, Outcome::Unequal, Read::Read, {}, "", 0, ""},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All these texts are read as pasted ones, not as CSV files. The flag matters: decimals such
    // as "12,5\n7,25\n" are a plain column when pasted, but in a CSV file they are ambiguous and
    // lead to a choice.
    const TextListReading read = ReadTextList(c.text, false, c.freePlaces);
    // A wrong outcome ends the whole test here, so later cases do not run; the fields checked next
    // would only add misleading failures.
    ASSERT_EQ(read.outcome, c.outcome);
    // Rows of unequal length give no single column, so the remaining fields of such a case only
    // fill the initializer and are not compared.
    if (c.outcome == Outcome::Unequal) continue;
    EXPECT_EQ(read.reading.outcome, c.read);
    // The doubles are compared exactly, without a tolerance. Since -0.0 == 0.0, this does not tell
    // the sign of a zero; the SavedList tests compare bits for that.
    EXPECT_EQ(read.reading.values, c.values);
    EXPECT_EQ(read.reading.heading, c.heading);
    if (c.read == Read::BadCell) {
      EXPECT_EQ(read.reading.badRow, c.badRow);
      EXPECT_EQ(read.reading.badCell.text, c.badCell);
    }
  }
}

// What a column passes over is counted by kind; a number a double holds only rounded is counted.
TEST(ReadTextList, CountsWhatItPassesOver) {
  const TextListReading marks = ReadTextList("x\n1\nNA\n3\nNaN\n\"\"\nNA\n#N/A\n", false, 10);
  EXPECT_EQ(marks.reading.values, (std::vector<double>{1, 3}));
  EXPECT_EQ(marks.reading.emptyCells, 0);  // a blank line is no cell
  // The vectors are compared in order, so the order of the marks is part of the expectation: here
  // each stands where it first appears in the text, and the second NA only raises its count to 2.
  EXPECT_EQ(marks.reading.missingMarks, (Marks{{"NA", 2}, {"NaN", 1}, {"#N/A", 1}}));

  const TextListReading numpy =
      ReadTextList("1.000000000000000000e-01\n3.333333333333333148e-01\n2.5\n", false, 10);
  EXPECT_EQ(numpy.reading.values, (std::vector<double>{0.1, 1.0 / 3, 2.5}));
  // One number of the three counts. The zeros after 1.0 change nothing about 0.1, and 2.5 is
  // exact, but the 19 digits ending in 148 are more than the double nearest to 1/3 needs to be
  // written back.
  EXPECT_EQ(numpy.reading.notAsWritten, 1);
}

// In each case below, numbers, missing and others add up to the rows under the heading. Body in
// CzechCsvWithGaps has the cells "1,5", "" and "2", which makes 2 numbers, 1 missing and 0 others.
struct ColumnExpected {
  const char* title;
  int numbers;
  // Empty cells and marks such as NA or nan are counted together: column a of OnlyMissingValues
  // has one of each, so 2.
  int missing;
  int others;
  ColumnChoice::Obstacle obstacle;
  // Missing cells leave no gap here, so the length equals the count of numbers and a value's index
  // is not its row.
  std::vector<double> values;  // of a column that can be taken
};

struct TableCase {
  const char* name;
  std::string text;
  bool csvFile;
  // An ambiguous text is put to the person even when it gives a single column, as
  // DecimalsInACsvFile does.
  bool ambiguous;
  // From left to right as in the text. A column without a name of its own is expected as "Sloupec"
  // with its number, counted from 1, while selected counts from 0.
  std::vector<ColumnExpected> columns;
  int selected;  // the column selected at first
};

using Obstacle = ColumnChoice::Obstacle;

// Tables the person chooses a column of: each column as the dialog offers it, and its numbers.
TEST(ReadTextList, ATableOffersItsColumns) {
  const TableCase cases[] = {
      {"EnglishCsvOfWholeNumbers",
       "rok,pocet\n1871,1120\n1872,1150\n",
       false,
       false,
       {{"rok", 2, 0, 0, Obstacle::None, {1871, 1872}},
        {"pocet", 2, 0, 0, Obstacle::None, {1120, 1150}}},
       0},
      {"CzechCsvWithGaps",
       "Jméno;Body;Poznámka\nAnna;1,5;x\nPetr;;y\nEva;2;\n",
       true,
       false,
       {{"Jméno", 0, 0, 3, Obstacle::Others, {}},
        {"Body", 2, 1, 0, Obstacle::None, {1.5, 2}},
        {"Poznámka", 0, 1, 2, Obstacle::Others, {}}},
       1},
      {"WrittenByRWithRowNames",
       "\"\",\"Sepal.Length\",\"Species\"\n\"1\",5.1,\"setosa\"\n\"2\",4.9,\"setosa\"\n"
       "\"3\",NA,\"setosa\"\n",
       true,
       false,
       {{"Sloupec 1", 3, 0, 0, Obstacle::None, {1, 2, 3}},
        {"Sepal.Length", 2, 1, 0, Obstacle::None, {5.1, 4.9}},
        {"Species", 0, 0, 3, Obstacle::Others, {}}},
       1},
      {"WrittenByPandas",
       ",height,weight\n0,1.65,\n1,1.8,80.5\n2,nan,81\n",
       true,
       false,
       {{"Sloupec 1", 3, 0, 0, Obstacle::None, {0, 1, 2}},
        {"height", 2, 1, 0, Obstacle::None, {1.65, 1.8}},
        {"weight", 2, 1, 0, Obstacle::None, {80.5, 81}}},
       1},
      {"WrittenByRWriteTable",
       "\"x\" \"y\"\n\"a\" 1 2,5\n\"b\" 3 4\n",
       false,
       false,
       {{"Sloupec 1", 0, 0, 2, Obstacle::Others, {}},
        {"x", 2, 0, 0, Obstacle::None, {1, 3}},
        {"y", 2, 0, 0, Obstacle::None, {2.5, 4}}},
       1},
      {"WrittenByStata",
       "make,price,mpg\nAMC Concord,4099,22\n\"Buick LeSabre\",5788,\n",
       true,
       false,
       {{"make", 0, 0, 2, Obstacle::Others, {}},
        {"price", 2, 0, 0, Obstacle::None, {4099, 5788}},
        {"mpg", 1, 1, 0, Obstacle::None, {22}}},
       1},
      {"YearsBesideAName",
       "Název;1960;1970\nPraha;1000;1100\nBrno;500;600\n",
       false,
       false,
       {{"Název", 0, 0, 2, Obstacle::Others, {}},
        {"1960", 2, 0, 0, Obstacle::None, {1000, 500}},
        {"1970", 2, 0, 0, Obstacle::None, {1100, 600}}},
       1},
      // A first row with a number that has a fraction is data, names or not beside it.
      {"NamesAndDecimalsWithoutAHeading",
       "Anna\t165,5\nPetr\t180\n",
       false,
       false,
       {{"Sloupec 1", 0, 0, 2, Obstacle::Others, {}},
        {"Sloupec 2", 2, 0, 0, Obstacle::None, {165.5, 180}}},
       1},
      {"ThousandsWithCommas",
       "a\tb\n1,234.5\t2\n5,000.25\t3\n",
       false,
       false,
       {{"a", 2, 0, 0, Obstacle::None, {1234.5, 5000.25}}, {"b", 2, 0, 0, Obstacle::None, {2, 3}}},
       0},
      // Honestly two ways: the reading taken is shown to be switched.
      {"PairsWithAZeroAtTheEnd",
       "1871,1120\n1872,1150\n",
       false,
       true,
       {{"Sloupec 1", 2, 0, 0, Obstacle::None, {1871, 1872}},
        {"Sloupec 2", 2, 0, 0, Obstacle::None, {1120, 1150}}},
       0},
      {"DecimalsInACsvFile",
       "1871,112\n1872,115\n",
       true,
       true,
       {{"Sloupec 1", 2, 0, 0, Obstacle::None, {1871.112, 1872.115}}},
       0},
      {"OnlyMissingValues",
       "a;b\nNA;1\n;2\n",
       false,
       false,
       {{"a", 0, 2, 0, Obstacle::NoNumber, {}}, {"b", 2, 0, 0, Obstacle::None, {1, 2}}},
       1},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextListReading read = ReadTextList(c.text, c.csvFile, kCapacity);
    ASSERT_EQ(read.outcome, Outcome::Choose);
    EXPECT_EQ(read.guess.ambiguous, c.ambiguous);
    // The choices are made from the table that the reading already holds, so the columns offered
    // and the values taken below come from the same split of the text.
    const std::vector<ColumnChoice> choices = ColumnChoices(read.text.table, kCapacity);
    // This has to stop the test on a mismatch, because the loop indexes c.columns by the position
    // of the choice.
    ASSERT_EQ(choices.size(), c.columns.size());
    // This is not simply the first column without an obstacle. In the R and pandas texts the
    // unnamed first column holds 1, 2, 3 or 0, 1, 2 and could be taken, yet column 1 is expected;
    // where no column has a name, as in PairsWithAZeroAtTheEnd, column 0 is.
    EXPECT_EQ(FirstTakeableChoice(choices), c.selected);
    for (std::size_t k = 0; k < choices.size(); ++k) {
      SCOPED_TRACE(c.columns[k].title);
      EXPECT_EQ(choices[k].title, QString::fromUtf8(c.columns[k].title));
      EXPECT_EQ(choices[k].numbers, c.columns[k].numbers);
      EXPECT_EQ(choices[k].missing, c.columns[k].missing);
      EXPECT_EQ(choices[k].others, c.columns[k].others);
      EXPECT_EQ(choices[k].obstacle, c.columns[k].obstacle);
      if (choices[k].obstacle == Obstacle::None) {
        EXPECT_EQ(ReadTableColumn(read.text.table, choices[k].column, kCapacity).values,
                  c.columns[k].values);
      }
    }
  }
}

// Texts of the characters that matter to the reader, in any order: every reading of each is a
// table whose every column reads or is refused, and nothing else happens (under the sanitizers
// as well).
TEST(ReadTextList, AnyTextIsReadOrRefused) {
  // Whole pieces rather than bytes, so that marks, line ends and multi-byte characters turn up
  // often. "\xC4" is the first byte of a two-byte UTF-8 character without its second, which makes
  // the text invalid UTF-8, and "" adds nothing.
  constexpr std::string_view kAlphabet[] = {
      "1",        "2",    "0",    ",", ".", ";",  "\t", " ",        "\n",           "\r\n",
      "\r",       "\"",   "'",    "e", "-", "NA", "x",  "\xC2\xA0", "\xE2\x88\x92", "\xEF\xBB\xBF",
      "\xD9\xAB", "\xC4", "#N/A", ""};
  // The seed is fixed and the numbers are reduced by %, not by a standard distribution, whose
  // results differ between libraries. The same 3000 texts therefore come up everywhere; one more
  // draw in the loop would change all the texts after it.
  std::mt19937 random(37);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) text += kAlphabet[random() % std::size(kAlphabet)];
    SCOPED_TRACE(text);
    const TextListReading read = ReadTextList(text, random() % 2 == 0, 5);
    // All ten pairs of separator and mark are tried, not just the guessed one, including the comma
    // as both separator and decimal mark.
    for (const CellSeparator separator :
         {CellSeparator::None, CellSeparator::Tab, CellSeparator::Semicolon, CellSeparator::Comma,
          CellSeparator::Space}) {
      for (const core::DecimalMark mark : {core::DecimalMark::Comma, core::DecimalMark::Point}) {
        const TextTable table = ReadTextTable(text, {separator, mark});
        // The cells lie in one flat vector, so every row must have the full column count, even
        // when the rows of the text were unequal.
        ASSERT_EQ(table.table.cells.size(), table.table.rowNumbers.size() *
                                                static_cast<std::size_t>(table.table.columnCount));
        // Both calls need the same limit of 5; with different ones, a column of six numbers could
        // be offered and then refused.
        for (const ColumnChoice& choice : ColumnChoices(table.table, 5)) {
          const ColumnReading column = ReadTableColumn(table.table, choice.column, 5);
          // NoNumber stands on the side of success: a column of nothing but missing values reads
          // without an error, to an empty list, though it is not offered for taking.
          EXPECT_EQ(column.outcome == ColumnReading::Outcome::Read,
                    choice.obstacle == ColumnChoice::Obstacle::None ||
                        choice.obstacle == ColumnChoice::Obstacle::NoNumber);
        }
      }
    }
    EXPECT_LE(read.reading.values.size(), 5u);
  }
}

// Without a precision, std::to_chars writes the fewest digits that read back to the same double.
// 1.5 becomes "1.5e+00" and counts 2; stopping at the 'e' keeps the exponent's digits out.
int ShortestDigitCount(double x) {
  // The longest text has 24 characters: a sign, 17 digits, a point, and an exponent such as e-308.
  // No terminating zero is written, so the loop is bounded by end.
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* c = text; c != end && *c != 'e'; ++c) digits += *c >= '0' && *c <= '9';
  return digits;
}

// A full list of items that need all 17 digits, spread over the whole range of magnitudes.
std::vector<double> SeventeenDigitItems() {
  std::mt19937_64 random(2024);
  std::vector<double> items;
  while (items.size() < static_cast<std::size_t>(kCapacity)) {
    // Random bits spread the exponents evenly, which a uniform range of values would not. Some
    // patterns are infinities or NaNs, hence the check for finite numbers before the digits are
    // counted.
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x) && ShortestDigitCount(x) == 17) items.push_back(x);
  }
  return items;
}

void ExpectSameBits(const std::vector<double>& read, const std::vector<double>& written) {
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Bits are compared because == would accept 0.0 for -0.0. The assertion stops at the first
    // difference, so a broken full list does not print thousands of failures.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read[i]), std::bit_cast<std::uint64_t>(written[i]))
        << "item " << i + 1 << ": " << written[i];
  }
}

// A saved list reads back bit for bit, under the region it was saved in or any other, without a
// question.
class SavedList : public ::testing::TestWithParam<char32_t> {
 protected:
  void SetUp() override { core::SetDecimalSeparator(GetParam()); }
  // The separator is shared by the whole process, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { core::SetDecimalSeparator(U'.'); }

  static void ExpectReadBack(const std::vector<double>& items, const std::string& heading,
                             const std::string& headingRead) {
    // The text has to be made before the next line changes the separator: it is written under the
    // test's parameter and read under a comma, so two of the three parameters cross from one
    // region to another.
    const std::string text = core::ListFileText(items, heading);
    core::SetDecimalSeparator(U',');
    const TextListReading read = ReadTextList(text, false, kCapacity);
    ASSERT_EQ(read.outcome, Outcome::Taken) << text.substr(0, 80);
    ASSERT_EQ(read.reading.outcome, Read::Read);
    EXPECT_EQ(read.reading.heading, headingRead);
    ExpectSameBits(read.reading.values, items);
  }
};

TEST_P(SavedList, FullListOfSeventeenDigitItemsReadsBackBitForBit) {
  // The list has exactly kCapacity items, so a single extra row read as a number would already
  // turn the result into TooMany.
  ExpectReadBack(SeventeenDigitItems(), "", "");
}

// The ends of the range: the largest double, the smallest normal and subnormal ones, zero's sign.
TEST_P(SavedList, ExtremesReadBackBitForBit) {
  using Limits = std::numeric_limits<double>;
  ExpectReadBack({Limits::max(), -Limits::max(), Limits::min(), Limits::denorm_min(),
                  -Limits::denorm_min(), -0.0, 0.0, 1e-310, 0.1 + 0.2},
                 "", "");
}

TEST_P(SavedList, DecimalsUnderTheirHeadingReadBack) {
  // Each heading could be mistaken for something else: quotes that need escaping, a comma or
  // semicolon that could separate cells, or a digit at the start as in a mistyped number.
  for (const char* heading :
       {"Body 2024", "x1", "\"Body\" 2024", "V\xC3\xBD\xC5\xA1ka, cm", "x;y", "2. pokus"}) {
    SCOPED_TRACE(heading);
    // With decimal commas, "12,5" under a heading with a comma could pass for a table of two
    // columns. ExpectReadBack demands Taken, so the file must read as one column without a choice.
    ExpectReadBack({12.5, 7.25, 3.125, -0.5}, heading, heading);
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, SavedList, ::testing::Values(U'.', U',', U'\u066B'),
                         [](const auto& row) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique. Another separator needs its own branch, or it
                           // would get the last name a second time.
                           return row.param == U'.'   ? "Point"
                                  : row.param == U',' ? "Comma"
                                                      : "ArabicDecimalSeparator";
                         });

}  // namespace

}  // namespace statistika::files
