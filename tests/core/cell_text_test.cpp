// SPDX-License-Identifier: MIT
#include "core/cell_text.h"

#include <gtest/gtest.h>

namespace statistika::core {

namespace {

// One separator anywhere is enough, even at the end ("1\r") or with no number beside it ("\n"). A
// comma and a blank do not count, since "2,5" is one decimal number and "1 000" one number with
// grouped digits.
TEST(IsListText, LineBreakTabOrSemicolon) {
  const std::pair<const char*, bool> rows[] = {
      {"1\n2", true}, {"1\r", true},    {"1\t2", true}, {"1;2", true}, {"2,5", false},
      {" 7 ", false}, {"1 000", false}, {"", false},    {"\n", true},
  };
  for (const auto& [text, isList] : rows) EXPECT_EQ(IsListText(text), isList) << '"' << text << '"';
}

// The whole cell must match once the blanks around it are dropped: " NA " is a mark, "NAx" and "NA
// NA" are not. Case matters too, as "nan" counts and "na" does not, and an empty cell is no mark.
TEST(IsMissingMark, TheMarksOfRNumpyAndSpreadsheets) {
  const std::pair<const char*, bool> rows[] = {
      {"NA", true},  {"NaN", true},  {"nan", true},    {"#N/A", true},
      {"N/A", true}, {" NA ", true}, {"na", false},    {"NAx", false},
      {"", false},   {"0", false},   {"NA NA", false}, {"#DIV/0!", false},
  };
  for (const auto& [cell, missing] : rows)
    EXPECT_EQ(IsMissingMark(cell), missing) << '"' << cell << '"';
}

// The cell text comes without its quotes; whether it had them is told by the flag alone.
struct HeadingCase {
  const char* cell;
  bool quoted;
  DecimalMark mark;
  bool heading;
};

TEST(IsHeadingText, WordsWithOrWithoutDigitsButNoNumbers) {
  // A hex escape takes in every hex digit that follows it, so the "e" after \x99 is itself written
  // as \x65; a plain "e" would become part of the escape.
  const HeadingCase rows[] = {
      {"Hodnota", false, DecimalMark::Comma, true},
      {"x1", false, DecimalMark::Comma, true},
      {"RAND2000", false, DecimalMark::Comma, true},
      {"V\xC3\xBD\xC5\xA1ka [cm]", false, DecimalMark::Comma, true},
      {"\xD0\x92\xD0\xB5\xD1\x81", false, DecimalMark::Comma, true},  // "Вес"
      {"Rok 2020", false, DecimalMark::Comma, true},
      // Numbers and missing values name no column, quoted or not.
      {"1e5", false, DecimalMark::Comma, false},
      {"1e5", true, DecimalMark::Comma, false},
      {"2,5E-3", true, DecimalMark::Comma, false},
      {"1960", false, DecimalMark::Comma, false},
      {"NA", false, DecimalMark::Comma, false},
      {"NaN", true, DecimalMark::Comma, false},
      // A mistyped number is no heading, unless quotes make it a text.
      {"5x", false, DecimalMark::Comma, false},
      {"1O", false, DecimalMark::Comma, false},
      {"-2a", false, DecimalMark::Comma, false},
      {",5 kg", false, DecimalMark::Comma, false},
      {"2. m\xC4\x9B\xC5\x99\x65n\xC3\xAD", true, DecimalMark::Comma, true},
      // No letter: symbols alone are no name.
      {"\xE2\x80\x94", false, DecimalMark::Comma, false},
      {"#", true, DecimalMark::Comma, false},
      {"", false, DecimalMark::Comma, false},
      // «1,5e» is a number by neither mark: a mistyped one.
      {"1,5e", false, DecimalMark::Point, false},
  };
  for (const HeadingCase& row : rows) {
    // The flag is printed because "1e5" is tried both with and without quotes, and the cell alone
    // would not tell which row failed.
    EXPECT_EQ(IsHeadingText(row.cell, row.quoted, row.mark), row.heading)
        << '"' << row.cell << '"' << (row.quoted ? " quoted" : "");
  }
}

}  // namespace

}  // namespace statistika::core
