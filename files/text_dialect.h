// SPDX-License-Identifier: MIT
// Which reading of a text the person most likely means: what separates its cells and how its
// numbers are written, decided from the whole text as a spreadsheet's text import decides it.
#pragma once

#include <string_view>

#include "files/table_text.h"

namespace statistika::files {

struct DialectGuess {
  TextDialect dialect;
  // The text honestly reads another way too, giving other numbers: the person is to see the
  // reading taken and may switch it.
  bool ambiguous = false;
};

// The separator: a tab or a semicolon that splits every line alike (a spreadsheet's cells, a
// Czech CSV file), else a comma where it separates cells rather than decimals, else blanks where
// they split every line alike and the lines are no numbers grouped by threes («1 234»); else
// none, a line being one cell. A comma separates cells where the first row's names are split by
// it («rok,pocet»), or where most lines that hold one are no number with it as the decimal
// comma («1.5,2»). Where every line is a number with one decimal comma and splits alike into two
// whole numbers, the text reads both ways: it is read as decimal commas where every line is
// written as a decimal is, else by its commas («1871,1120», whose zero a decimal would not end
// in), and the person is asked where such a zero or the file's name (.csv) speaks against the
// decimal commas. A plain Czech column («12,5», «7,25», «3») goes in as it always has.
// The decimal mark: the one that reads more of the cells below the names as numbers; where both
// read as many, a point for a text split by commas and a comma for any other, asking where a cell
// reads as another number by the other mark («1,234»).
DialectGuess GuessDialect(std::string_view utf8, bool csvFile);

// The decimal mark GuessDialect takes for the text split by the separator given.
core::DecimalMark GuessDecimalMark(std::string_view utf8, CellSeparator separator);

}  // namespace statistika::files
