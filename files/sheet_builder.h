// SPDX-License-Identifier: MIT
// A sheet's cells gathered as a workbook's XML gives them, and made a table, within limits that
// keep a small file from growing into gigabytes in memory: repeated rows and cells are stored
// one by one, so every stored cell and every byte of text counts.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/table.h"
#include "files/zip_package.h"

namespace statistika::files {

// What a cell's text keeps at most, in bytes of UTF-8: 4096 characters of any script, enough for
// any heading, and a bound on what a few bytes of XML can make (a run of spaces given by its
// count).
inline constexpr std::size_t kMaxCellBytes = 16 * 1024;

// Appends part to a cell's text as far as kMaxCellBytes allows, never cutting a character.
void AppendCellText(std::string& text, std::string_view part);
// Whether a cell's text is blanks alone, as a person sees it: an empty cell.
bool IsBlank(std::string_view text);

// Far beyond the rows and columns of any spreadsheet program's sheet: no row or column lies
// there.
inline constexpr qint64 kMaxSheetPlace = qint64{1} << 30;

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
};

// Why a part of the package that was not read whole gives no sheets.
SheetsReading::Outcome OutcomeOf(ZipPackage::Entry entry);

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
