// SPDX-License-Identifier: MIT
// A sheet's cells gathered as a workbook's XML gives them, and made a table, within limits that
// keep a small file from growing into gigabytes in memory: repeated rows and cells are stored
// one by one, so every stored cell and every byte of text counts.
#pragma once

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

#include "files/table.h"

namespace statistika::files {

// What a cell's text keeps at most: enough for any heading, and a bound on what a few bytes of
// XML can make (a run of spaces given by its count).
inline constexpr qsizetype kMaxCellChars = 4096;

// What all sheets of a workbook may hold together.
struct SheetBudget {
  long long cells;  // the cells of the tables made, empty ones between others included
  long long textBytes;
};

// The sheets read from a workbook's XML, or why they are not.
struct SheetsReading {
  enum class Outcome {
    Read,
    Damaged,         // XML that does not parse, or a reference to a part that is not there
    TooManyCells,    // beyond the budget
    NotSpreadsheet,  // a package of another kind (a text document, a presentation)
    Encrypted,       // a part of the package is encrypted: the workbook has a password
    TooLarge,        // the parts would unpack to more than the limit
  };
  Outcome outcome = Outcome::Read;
  std::vector<Table> sheets;  // every sheet, in the workbook's order
  int readers = 1;            // the threads that read it: two where a long sheet's rows were cut
};

class SheetBuilder {
 public:
  SheetBuilder(QString name, SheetBudget& budget) : name_(std::move(name)), budget_(budget) {}

  // The cell at a 0-based row and column; empty cells need not be put. A later cell at the same
  // place replaces the earlier one. False, and the cell is not kept, when the budget is spent or
  // the place lies beyond any sheet.
  bool Put(qint64 row, qint64 column, TableCell cell);
  // The table of the cells put: only the rows and the columns that hold one, in order. Nothing
  // when the table would pass the budget's cells.
  std::optional<Table> Finish();

  // Room for as many cells in all, made before they are put.
  void Reserve(long long cells) { placed_.reserve(static_cast<std::size_t>(std::max(0LL, cells))); }
  // The cells put so far.
  std::size_t PutCount() const { return placed_.size(); }
  SheetBudget& Budget() const { return budget_; }
  // Puts the cells of inner, read from rows cut out of this sheet's XML, where they were cut:
  // before the at'th cell put here, their rows moved on by firstRow, and the rows of the cells
  // from the at'th on moved on by innerRows, the rows the cut ones take. False where a row would
  // lie beyond any sheet; this sheet is then of no use.
  bool Splice(std::size_t at, qint64 firstRow, SheetBuilder& inner, qint64 innerRows);

 private:
  struct PlacedCell {
    int row;
    int column;
    TableCell cell;
  };
  QString name_;
  SheetBudget& budget_;
  std::vector<PlacedCell> placed_;
};

}  // namespace statistika::files
