// SPDX-License-Identifier: MIT
// The table in a pasted, dropped or opened text, as one reading of it splits it: a column of
// numbers, a spreadsheet's copied cells (tabs), a Czech CSV file (semicolons, decimal commas), an
// English one (commas, decimal points) or a table aligned by blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/list_number.h"
#include "files/table.h"

namespace statistika::files {

// What separates a text's cells on a line; None reads each line as one cell.
enum class CellSeparator : std::uint8_t { None, Tab, Semicolon, Comma, Space };

// A reading of a text: how its lines split into cells and how its numbers are written.
struct TextDialect {
  CellSeparator separator = CellSeparator::None;
  core::DecimalMark decimal = core::DecimalMark::Comma;
  friend bool operator==(const TextDialect&, const TextDialect&) = default;
};

// Two lines whose numbers of cells differ, so that the columns of one are not those of the other.
struct UnequalRows {
  int line = 0;        // the first line that differs from the first row
  int cells = 0;       // its cells
  int firstLine = 0;   // the first row's line (the second's, below names of columns one short)
  int firstCells = 0;  // its cells
};

struct TextTable {
  Table table;
  std::optional<UnequalRows> unequal;  // none when every row has the table's columns
};

// The text split by the dialect into a table (Source::Text, its decimal mark the dialect's).
// A leading byte-order mark is passed over; lines end in CR LF, CR or LF, the last one needs no
// end. A cell in double quotes may hold separators, line breaks and doubled quotes (RFC 4180);
// blanks separate cells as runs of them, and any other cell loses the blanks around it
// (TrimBlanks). Blank lines are left out. The rows are unequal where a row and the first one
// differ in their cells, but for empty cells at a row's end; a first row of column names one cell
// short of the second, as R writes the names of rows in the first column, names the last
// columns.
TextTable ReadTextTable(std::string_view utf8, TextDialect dialect);

}  // namespace statistika::files
