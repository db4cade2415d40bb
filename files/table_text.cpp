// SPDX-License-Identifier: MIT
#include "files/table_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/cell_text.h"
#include "files/text_cells.h"

namespace statistika::files {

namespace {

struct SplitRow {
  int line = 0;
  int width = 0;  // up to its last cell that is not empty
  std::vector<TableCell> cells;
};

std::vector<SplitRow> SplitRows(std::string_view utf8, CellSeparator separator) {
  std::vector<SplitRow> rows;
  TextCells scanner(utf8, separator);
  std::vector<TextCell> cells;
  while (scanner.NextRecord(cells)) {
    SplitRow row;
    row.line = scanner.RecordLine();
    row.cells.reserve(cells.size());
    for (TextCell& cell : cells) {
      if (cell.text.empty()) {
        row.cells.push_back({});
      } else {
        row.cells.push_back({TableCell::Kind::Text, std::move(cell.text), cell.quoted});
        row.width = static_cast<int>(row.cells.size());
      }
    }
    if (row.width > 0) rows.push_back(std::move(row));
  }
  return rows;
}

bool NamesColumns(const SplitRow& row, core::DecimalMark mark) {
  return std::ranges::any_of(row.cells, [mark](const TableCell& cell) {
    return core::IsHeadingText(cell.text, cell.quoted, mark);
  });
}

}  // namespace

TextTable ReadTextTable(std::string_view utf8, TextDialect dialect) {
  std::vector<SplitRow> rows = SplitRows(utf8, dialect.separator);

  TextTable result;
  Table& table = result.table;
  table.source = Table::Source::Text;
  table.decimal = dialect.decimal;

  // A first row of names one short of the row below names the last columns; the rows are then
  // held against the second one.
  std::size_t reference = 0;
  if (rows.size() > 1 && std::ssize(rows[0].cells) + 1 == std::ssize(rows[1].cells) &&
      NamesColumns(rows[0], dialect.decimal)) {
    rows[0].cells.insert(rows[0].cells.begin(), TableCell{});
    ++rows[0].width;
    reference = 1;
  }
  // Each row is held against the reference: the rows are unequal where one of two has a cell
  // beyond the other's last one, empty or not.
  if (!rows.empty()) {
    const SplitRow& held = rows[reference];
    const auto differs = std::ranges::find_if(rows, [&held](const SplitRow& row) {
      return row.width > std::ssize(held.cells) || held.width > std::ssize(row.cells);
    });
    if (differs != rows.end()) {
      result.unequal = UnequalRows{differs->line, static_cast<int>(differs->cells.size()),
                                   held.line, static_cast<int>(held.cells.size())};
    }
  }

  int columns = 0;
  for (const SplitRow& row : rows) columns = std::max(columns, row.width);
  table.columnCount = columns;
  for (int column = 1; column <= columns; ++column) table.columnNumbers.push_back(column);
  table.rowNumbers.reserve(rows.size());
  table.cells.reserve(rows.size() * static_cast<std::size_t>(columns));
  for (SplitRow& row : rows) {
    table.rowNumbers.push_back(row.line);
    row.cells.resize(static_cast<std::size_t>(columns));
    table.cells.insert(table.cells.end(), std::make_move_iterator(row.cells.begin()),
                       std::make_move_iterator(row.cells.end()));
  }
  return result;
}

}  // namespace statistika::files
