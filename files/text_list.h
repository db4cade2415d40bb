// SPDX-License-Identifier: MIT
// What a pasted, dropped or opened text gives as a list: the one column or row it holds, read at
// once, or the reading the person is to check and choose a column of.
#pragma once

#include <string_view>

#include "files/table_columns.h"
#include "files/table_text.h"
#include "files/text_dialect.h"

namespace statistika::files {

struct TextListReading {
  enum class Outcome {
    Taken,    // one column, or one row, below any heading: reading (which may refuse it)
    Empty,    // no cell below a heading: an empty list under reading's heading
    Unequal,  // the lines hold different numbers of cells: text.unequal
    Choose,   // several columns, or a text that reads two ways: the person chooses
  };
  Outcome outcome = Outcome::Empty;
  DialectGuess guess;
  TextTable text;  // the table by the reading guessed
  TableShape shape;
  ColumnReading reading;
};

// The text read by the reading GuessDialect takes (csvFile: the file is named .csv), for a list
// with freePlaces free places.
TextListReading ReadTextList(std::string_view utf8, bool csvFile, int freePlaces);

}  // namespace statistika::files
