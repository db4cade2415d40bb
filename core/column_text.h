// SPDX-License-Identifier: MIT
// Reading a column of numbers pasted or dropped as text: a spreadsheet's copied column, row or
// block, or a text file with one number a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace statistika::core {

// A text is a list when it holds a line break (CR or LF), a tab or a semicolon: what a
// spreadsheet's copied cells look like. Any other text is one value, to be typed or pasted into
// the value field as it is.
bool IsListText(std::string_view text);

struct ColumnText {
  enum class Outcome {
    Read,            // every piece is a number: values holds them, in order
    BadPiece,        // the first piece that is no number: badLine and badPiece
    TooMany,         // more pieces than free places: pieceCount
    SeveralColumns,  // a table of several columns, none read: columnCount
  };
  Outcome outcome = Outcome::Read;
  std::vector<double> values;
  int badLine = 0;       // 1-based; CR LF, CR and LF each end a line
  std::string badPiece;  // as written, without the blanks around it
  long long pieceCount = 0;
  long long columnCount = 1;
  std::string heading;  // the line skipped as the column's heading, as written (a quoted one
                        // without its quotes); empty for none
};

// Splits a UTF-8 text at line breaks (CR LF, CR, LF), tabs and semicolons, trims the blanks
// around each piece (TrimBlanks), skips empty pieces and reads each by ReadListNumber: blanks
// inside a piece are group separators, not breaks between numbers. When the first line with a
// piece has a letter and no digit, or is one quoted cell with a letter, it is the column's
// heading and is skipped whole. A leading byte-order mark is ignored; an empty text reads as no
// values. A column, or one row of cells, is a list; a text in which more than one line below the
// heading holds cells and any holds several is a table (two columns x and y would read as x1,
// y1, x2, …) and none of it is read.
// Otherwise reading stops at the first problem in reading order: a bad piece among the first
// freePlaces pieces, or a piece beyond them; in the second case the rest of the text is only
// counted.
ColumnText ReadColumnText(std::string_view text, int freePlaces);

}  // namespace statistika::core
