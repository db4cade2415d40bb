// SPDX-License-Identifier: MIT
// A table of cells: a pasted or dropped text of several columns, or a sheet of a workbook. The
// person chooses one of its columns, whose numbers become the list.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/list_number.h"

namespace statistika::files {

struct TableCell {
  enum class Kind : std::uint8_t {
    Empty,
    Text,     // a text's cell, which may hold a number as a person writes one; a sheet's text
    Number,   // a sheet's number: text is the decimal the file stores («0.1», «1E-05»)
    Date,     // a sheet's date or date and time, text as ISO 8601 («2024-01-15»)
    Time,     // a sheet's time of day or duration («12:30:00»)
    Boolean,  // a sheet's truth value: text «PRAVDA» or «NEPRAVDA»
    Formula,  // a sheet's formula saved without its result: text is the formula as written
  };
  Kind kind = Kind::Empty;
  std::string text;     // UTF-8
  bool quoted = false;  // a text's cell written in double quotes, which are not in text
};

struct Table {
  // Where the cells come from: in a text every cell is text, read as a number when it is one; a
  // sheet says itself which cells are numbers, and its texts are never read as numbers.
  enum class Source : std::uint8_t { Text, Sheet };
  Source source = Source::Text;
  // How a text's numbers are written: with a decimal comma or a decimal point.
  core::DecimalMark decimal = core::DecimalMark::Comma;
  QString name;  // the sheet's name; empty for a text
  int columnCount = 0;
  // Each column's 1-based number in the text or the sheet, which names a column without a
  // heading: a sheet leaves out the columns that hold no cell.
  std::vector<int> columnNumbers;
  // Only the rows that hold a cell: blank lines and empty rows are left out.
  std::vector<int> rowNumbers;   // 1-based: the line of a text where the row starts, a sheet's row
  std::vector<TableCell> cells;  // row by row, columnCount cells each

  int RowCount() const { return static_cast<int>(rowNumbers.size()); }
  const TableCell& At(int row, int column) const {
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columnCount) +
                 static_cast<std::size_t>(column)];
  }
};

}  // namespace statistika::files
