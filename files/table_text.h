// SPDX-License-Identifier: MIT
// The table in a pasted or dropped text: a spreadsheet's copied cells (tabs), a Czech CSV file
// (semicolons, decimal commas) or an English one (commas, decimal points).
#pragma once

#include <optional>
#include <string_view>

#include "files/table.h"

namespace statistika::files {

// The separator that splits the text's lines into cells: the first of tab, semicolon and comma
// that gives every line with a cell the same number of cells, more than one. A comma is not
// taken where it is the decimal comma of the numbers: where more than half of the lines that hold
// one read whole as a number. A cell in double quotes may hold separators, line breaks and
// doubled quotes (RFC 4180). No separator gives 0.
char CellSeparator(std::string_view utf8);

// The table the text holds, when a separator (CellSeparator) splits it into cells and at least
// two rows below a heading row hold a cell. Otherwise the text is a list, a column or one row,
// and nothing is returned. A leading byte-order mark is passed over; lines end in CR LF, CR or LF;
// the last one needs no end. Each cell is kept without the blanks around it (TrimBlanks), a
// quoted one without its quotes; blank lines are left out.
std::optional<Table> ReadTextTable(std::string_view utf8);

}  // namespace statistika::files
