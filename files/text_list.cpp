// SPDX-License-Identifier: MIT
#include "files/text_list.h"

namespace statistika::files {

// Guesses the text's dialect, reads the table by it and sorts the result into one outcome. An
// ambiguous guess is tested first, so it leads to Choose even when the rows are unequal too.
// Numbers are read only for Taken; reading otherwise stays default, but for an Empty table of one
// column.
TextListReading ReadTextList(std::string_view utf8, bool csvFile, int freePlaces) {
  TextListReading result;
  result.guess = GuessDialect(utf8, csvFile);
  result.text = ReadTextTable(utf8, result.guess.dialect);
  const Table& table = result.text.table;
  result.shape = ShapeOf(table);
  using Outcome = TextListReading::Outcome;
  if (result.guess.ambiguous) {
    result.outcome = Outcome::Choose;
  } else if (result.text.unequal) {
    result.outcome = Outcome::Unequal;
  } else if (result.shape.kind == TableShape::Kind::Choice) {
    result.outcome = Outcome::Choose;
  } else if (result.shape.kind == TableShape::Kind::Empty) {
    result.outcome = Outcome::Empty;
    // With several columns there is no single heading to keep, so reading is left as it is.
    if (table.columnCount == 1) result.reading = ReadTableColumn(table, 0, freePlaces);
  } else {
    result.outcome = Outcome::Taken;
    result.reading = result.shape.kind == TableShape::Kind::Row
                         ? ReadTableRow(table, freePlaces)
                         : ReadTableColumn(table, result.shape.column, freePlaces);
  }
  return result;
}

}  // namespace statistika::files
