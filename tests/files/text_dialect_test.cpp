// SPDX-License-Identifier: MIT
// Which reading of a text is taken: its separator and its decimal mark, and whether the text
// honestly reads another way too.
#include "files/text_dialect.h"

#include <gtest/gtest.h>

#include <string>

namespace statistika::files {

namespace {

using core::DecimalMark;

struct GuessCase {
  const char* name;
  std::string text;
  bool csvFile;
  CellSeparator separator;
  DecimalMark decimal;
  bool ambiguous;
};

TEST(GuessDialect, DecidesFromTheWholeText) {
  const GuessCase cases[] = {
      // A plain Czech column goes in as it always has, without a question.
      {"CzechColumn", "12,5\n7,25\n3\n", false, CellSeparator::None, DecimalMark::Comma, false},
      {"CzechColumnAllDecimals", "12,5\n7,25\n3,125\n", false, CellSeparator::None,
       DecimalMark::Comma, false},
      {"CzechColumnUnderAHeading", "Hodnota\n12,5\n7,25\n", true, CellSeparator::None,
       DecimalMark::Comma, false},
      {"ColumnOfPoints", "1.5\n2\n", false, CellSeparator::None, DecimalMark::Comma, false},
      {"DecimalCommasWithATypo", "1,5\n2,5\n3,x\n", false, CellSeparator::None, DecimalMark::Comma,
       false},
      {"Empty", "", false, CellSeparator::None, DecimalMark::Comma, false},
      // Tabs and semicolons that split every line alike.
      {"SpreadsheetClipboard", "Jméno\tBody\nAnna\t1,5\n", false, CellSeparator::Tab,
       DecimalMark::Comma, false},
      {"CzechCsv", "Jméno;Výška\r\nAnna;1,65\r\nPetr;1,8", true, CellSeparator::Semicolon,
       DecimalMark::Comma, false},
      {"TabBeforeSemicolon", "1\t2;3\n4\t5;6\n", false, CellSeparator::Tab, DecimalMark::Comma,
       false},
      {"SemicolonWhereTabsAreUneven", "1;2\tx\n3;4\n", false, CellSeparator::Semicolon,
       DecimalMark::Comma, false},
      {"UnevenSemicolons", "1;2;3\n4;5\n", false, CellSeparator::Semicolon, DecimalMark::Comma,
       false},
      {"RowOfSemicolons", "0,5;1.5;2", false, CellSeparator::Semicolon, DecimalMark::Comma, false},
      // The heading's words split by commas prove that commas separate the cells.
      {"EnglishCsvOfWholeNumbers", "rok,pocet\n1871,1120\n1872,1150\n", false, CellSeparator::Comma,
       DecimalMark::Point, false},
      {"EnglishCsv", "name,height\nAnna,1.65\nPetr,1.8\n", false, CellSeparator::Comma,
       DecimalMark::Point, false},
      {"RCsvWithRowNames", "\"\",\"x\"\n\"1\",0.5\n\"2\",NA\n", true, CellSeparator::Comma,
       DecimalMark::Point, false},
      {"PandasIndex", ",a,b\n0,1.5,2\n1,2.5,3\n", true, CellSeparator::Comma, DecimalMark::Point,
       false},
      // Lines that are no number with a decimal comma.
      {"CommasBetweenDecimalPoints", "1.5,2.5\n3.5,4.5\n", false, CellSeparator::Comma,
       DecimalMark::Point, false},
      {"ThreeWholeNumbers", "1,2,3\n4,5,6\n", false, CellSeparator::Comma, DecimalMark::Point,
       false},
      {"CommasOfUnequalRows", "1,2,3\n4,5\n", false, CellSeparator::Comma, DecimalMark::Point,
       false},
      // Honestly two ways: every line a decimal with one comma, or two whole numbers.
      {"PairsWithAZeroAtTheEnd", "1871,1120\n1872,1150\n", false, CellSeparator::Comma,
       DecimalMark::Point, true},
      {"DecimalsInACsvFile", "12,5\n7,25\n", true, CellSeparator::None, DecimalMark::Comma, true},
      // Blanks: a table aligned by them, or digits grouped by threes.
      {"AlignedTable", "x  y\n1  2,5\n3  4\n", false, CellSeparator::Space, DecimalMark::Comma,
       false},
      {"GroupedThousands", "1 234\n5 678\n", false, CellSeparator::None, DecimalMark::Comma, false},
      {"BlanksInOneLine", "1\n1  2\n", false, CellSeparator::None, DecimalMark::Comma, false},
      // The decimal mark: the one that reads more cells as numbers.
      {"ThousandsOfAnEnglishSheet", "a\tb\n1,234.5\t2\n5,000.25\t3\n", false, CellSeparator::Tab,
       DecimalMark::Point, false},
      {"QuotedDecimalCommasInACsv", "x,y\n\"1,5\",2\n\"2,25\",3\n", true, CellSeparator::Comma,
       DecimalMark::Comma, false},
      {"CommaReadsAsBothMarks", "a;b\n1,234;2\n5;6\n", false, CellSeparator::Semicolon,
       DecimalMark::Comma, true},
  };
  for (const GuessCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DialectGuess guess = GuessDialect(c.text, c.csvFile);
    EXPECT_EQ(guess.dialect.separator, c.separator);
    EXPECT_EQ(guess.dialect.decimal, c.decimal);
    EXPECT_EQ(guess.ambiguous, c.ambiguous);
  }
}

}  // namespace

}  // namespace statistika::files
