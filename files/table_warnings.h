// SPDX-License-Identifier: MIT
// The messages about a column taken from a table: a cell that is no number, and what was taken.
#pragma once

#include <QString>

#include "files/list_warnings.h"
#include "files/table.h"

namespace statistika::files {

// A count with its Czech noun in the form for that count: one for 1, few for 2 to 4, many for
// the rest ("3 sloupce", "6 sloupců").
QString CzechCount(long long count, const char* one, const char* few, const char* many);

// A cell of the chosen column on the row numbered row that is no number: for a text as a pasted
// list's bad piece (BadPieceText), for a sheet with what the cell is: "POZOR, řádek 4
// („2024-01-15“) je datum, ne číslo, nic nebylo přidáno."
QString BadCellText(const Table& table, int row, const TableCell& cell,
                    const char* notDone = kNothingAdded);

// A table whose only row is its heading: "POZOR, list „Měření“ má jen řádek záhlaví, nic
// nebylo přidáno."
QString NoCellBelowHeadingText(const Table& table, const char* notDone = kNothingAdded);

// What a column gave when empty cells were passed over: "Ze sloupce „Body“ přidáno 27 čísel,
// vynechány 3 prázdné buňky." A column without a heading is named by its number ("Ze sloupce 2");
// opened says "načteno" for "přidáno".
QString TakenColumnText(const QString& heading, int columnNumber, int numbers, int emptyCells,
                        bool opened);

}  // namespace statistika::files
