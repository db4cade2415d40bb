// SPDX-License-Identifier: MIT
// The columns of a table as the person chooses among them, and the numbers of the one chosen.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "files/list_reading.h"
#include "files/list_warnings.h"
#include "files/table.h"

namespace statistika::files {

// Whether the table's first row names its columns: none of its cells is a number, and one is a
// text with a letter.
bool HasHeadingRow(const Table& table);
// The rows below the heading row, or all of them.
int DataRowCount(const Table& table);

// The cell's number: a sheet's number cell, or a text's cell read by the rules of a pasted list
// (ReadListNumber). Nothing for any other cell.
std::optional<double> CellNumber(const Table& table, const TableCell& cell);

// How a table's numbers are taken.
struct TableShape {
  enum class Kind {
    Empty,   // no cell below a heading
    Row,     // one row below the heading: its cells, left to right, as a list
    Column,  // one column holds cells below the heading: column
    Choice,  // several columns do: the person chooses
  };
  Kind kind = Kind::Empty;
  int column = 0;
};
TableShape ShapeOf(const Table& table);

// A column as the dialog offers it.
struct ColumnChoice {
  int column = 0;           // its index in the table
  QString title;            // its heading, or «Sloupec 2» by its number
  int numbers = 0;          // its cells that are numbers
  QStringList firstValues;  // its first cells below the heading (kShownValues at most), as shown
};
inline constexpr int kShownValues = 4;
// The columns that hold a cell below the heading, in order.
std::vector<ColumnChoice> ColumnChoices(const Table& table);
// The index of the first choice that holds a number; 0 when none does.
int FirstChoiceWithNumbers(const std::vector<ColumnChoice>& choices);

// A cell as the dialog and the messages show it: a number in the regional decimal separator, any
// other cell as its text.
QString ShownCell(const Table& table, const TableCell& cell);

// The numbers a table gives as a list with freePlaces free places, and the empty cells passed
// over; or the warning that says why none is taken, which ends in what was not done, notDone.
struct TableReading {
  ListText list;
  int emptyCells = 0;
  QString warning;
};
// The cells of the column below the heading, which becomes the list's heading. An empty cell
// is a missing value, passed over and counted; any other cell that is no number refuses the
// column whole.
TableReading ReadTableColumn(const Table& table, int column, int freePlaces,
                             const char* notDone = kNothingAdded);
// The cells of the one row below the heading (a TableShape::Row), left to right; its empty cells
// are no values, as the blank pieces of a pasted list.
TableReading ReadTableRow(const Table& table, int freePlaces, const char* notDone = kNothingAdded);

}  // namespace statistika::files
