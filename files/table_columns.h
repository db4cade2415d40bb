// SPDX-License-Identifier: MIT
// The columns of a table as the person chooses among them, and the numbers of the one chosen.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/list_number.h"
#include "files/table.h"

namespace statistika::files {

// Whether the table's first row names its columns: one of its cells is a text
// (core::IsHeadingText for a text's cell; a sheet's text with a letter), and none is a number
// with a fraction, which only data has, nor, in a table of that row alone, any number. Each of
// its cells then names its column, a year beside a name («1960») as well.
bool HasHeadingRow(const Table& table);
// The rows below the heading row, or all of them.
int DataRowCount(const Table& table);

// The cell's number: a sheet's number cell, or a text's cell read by the rules of a pasted list
// with the table's decimal mark. Nothing for any other cell.
std::optional<core::ReadNumber> CellNumber(const Table& table, const TableCell& cell);

// What a cell of a column below its heading is to the list.
enum class CellRole {
  Number,
  Empty,    // missing: passed over
  Missing,  // a missing value's mark («NA», «#N/A»): passed over
  Formula,  // a sheet's formula without a stored result: no value to take
  Other,    // a text, a date, a time, a truth value: no number
};
CellRole RoleOf(const Table& table, const TableCell& cell);

// How a table's numbers are taken.
struct TableShape {
  enum class Kind {
    Empty,   // no cell below a heading
    Row,     // one row below the heading, with cells in several columns: left to right, a list
    Column,  // one column holds cells below the heading: column
    Choice,  // several columns do: the person chooses
  };
  Kind kind = Kind::Empty;
  int column = 0;
};
TableShape ShapeOf(const Table& table);

// A column as the dialog offers it: what it holds, and why it cannot be taken.
struct ColumnChoice {
  enum class Obstacle {
    None,
    NoNumber,  // only missing values
    Formulas,  // formulas without a stored result, and no other cell that is no number
    Others,    // cells that are no number
    TooMany,   // more numbers than the list has places for
  };
  int column = 0;           // its index in the table
  QString title;            // its heading, or «Sloupec 2» by its number
  bool named = false;       // by a heading of its own
  int numbers = 0;          // its cells that are numbers
  int missing = 0;          // its empty cells and missing values' marks
  int others = 0;           // its other cells, formulas without a result among them
  QStringList firstValues;  // its first cells below the heading (kShownValues at most), as shown
  Obstacle obstacle = Obstacle::None;
};
inline constexpr int kShownValues = 4;
// The columns that hold a cell below the heading, in order, for a list with freePlaces places.
std::vector<ColumnChoice> ColumnChoices(const Table& table, int freePlaces);
// The first choice that can be taken, one named by its heading before one without (the names of
// rows that R and pandas write first have none); the first choice when none can be taken.
int FirstTakeableChoice(const std::vector<ColumnChoice>& choices);

// A cell as the dialog and the messages show it: a number as the window writes an item (the
// regional decimal separator), any other cell as its text on one line, a long one cut short.
QString ShownCell(const Table& table, const TableCell& cell);

// The numbers of a column or of a row, or why none is taken.
struct ColumnReading {
  enum class Outcome {
    Read,
    BadCell,  // a cell that is no number refuses the whole: badRow, badCell
    TooMany,  // more numbers than free places: numberCount
  };
  Outcome outcome = Outcome::Read;
  std::vector<double> values;
  std::string heading;  // the column's heading, on one line; empty for none
  // What was passed over, and how many numbers the doubles do not hold as written.
  int emptyCells = 0;
  std::vector<std::pair<std::string, int>> missingMarks;  // each mark as written, in order met
  int notAsWritten = 0;
  int badRow = 0;  // the row's number in the text or the sheet
  TableCell badCell;
  long long numberCount = 0;
};
// The cells of the column below the heading, which becomes the list's heading. Empty cells and
// missing values' marks are passed over and counted; any other cell that is no number refuses
// the column.
ColumnReading ReadTableColumn(const Table& table, int column, int freePlaces);
// The cells of the one row below the heading (a TableShape::Row), left to right.
ColumnReading ReadTableRow(const Table& table, int freePlaces);

}  // namespace statistika::files
