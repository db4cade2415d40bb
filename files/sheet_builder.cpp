// SPDX-License-Identifier: MIT
#include "files/sheet_builder.h"

#include <algorithm>

namespace statistika::files {

namespace {

// The values sorted, each once.
std::vector<int> Distinct(std::vector<int> values) {
  std::ranges::sort(values);
  const auto [end, last] = std::ranges::unique(values);
  values.erase(end, last);
  return values;
}

int IndexIn(const std::vector<int>& sorted, int value) {
  return static_cast<int>(std::ranges::lower_bound(sorted, value) - sorted.begin());
}

}  // namespace

void AppendCellText(std::string& text, std::string_view part) {
  if (text.size() + part.size() > kMaxCellBytes) {
    std::size_t room = kMaxCellBytes - std::min(text.size(), kMaxCellBytes);
    // Back to the start of a character: a byte that does not continue one.
    while (room > 0 && (static_cast<unsigned char>(part[room]) & 0xC0) == 0x80) --room;
    part = part.substr(0, room);
  }
  text += part;
}

bool IsBlank(std::string_view text) {
  const bool ascii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
  if (!ascii)
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().isEmpty();
  return std::ranges::all_of(text, [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

SheetsReading::Outcome OutcomeOf(ZipPackage::Entry entry) {
  switch (entry) {
    case ZipPackage::Entry::Encrypted:
      return SheetsReading::Outcome::Encrypted;
    case ZipPackage::Entry::TooLarge:
      return SheetsReading::Outcome::TooLarge;
    case ZipPackage::Entry::Read:
    case ZipPackage::Entry::Missing:
    case ZipPackage::Entry::Damaged:
    case ZipPackage::Entry::Stopped:
      break;
  }
  return SheetsReading::Outcome::Damaged;
}

bool SheetBuilder::Put(qint64 row, qint64 column, TableCell cell) {
  if (row < 0 || column < 0 || row >= kMaxSheetPlace || column >= kMaxSheetPlace) return false;
  const auto bytes = static_cast<long long>(cell.text.size());
  if (budget_.cells < 1 || budget_.textBytes < bytes) return false;
  // Counted now, so that a repeated row stops as soon as the budget is spent; the table's own
  // empty cells are counted once it is made.
  --budget_.cells;
  budget_.textBytes -= bytes;
  placed_.push_back({static_cast<int>(row), static_cast<int>(column), std::move(cell)});
  return true;
}

std::optional<Table> SheetBuilder::Finish() {
  // The cells in the order of the sheet, as they mostly come; of two at one place the later one.
  const auto before = [](const PlacedCell& a, const PlacedCell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  };
  if (!std::ranges::is_sorted(placed_, before)) std::ranges::stable_sort(placed_, before);
  std::vector<int> rows;
  std::vector<int> columns;
  for (const PlacedCell& placed : placed_) {
    rows.push_back(placed.row);
    columns.push_back(placed.column);
  }
  rows = Distinct(std::move(rows));
  columns = Distinct(std::move(columns));

  const auto size = static_cast<long long>(rows.size()) * static_cast<long long>(columns.size());
  // The cells put were counted already; the empty ones between them are counted now.
  const auto emptyCells = std::max(0LL, size - static_cast<long long>(placed_.size()));
  if (emptyCells > budget_.cells) return std::nullopt;
  budget_.cells -= emptyCells;

  Table table;
  table.source = Table::Source::Sheet;
  table.name = name_;
  table.columnCount = static_cast<int>(columns.size());
  table.cells.resize(static_cast<std::size_t>(size));
  for (const int row : rows) table.rowNumbers.push_back(row + 1);
  for (const int column : columns) table.columnNumbers.push_back(column + 1);
  for (PlacedCell& placed : placed_) {
    const auto at = static_cast<std::size_t>(IndexIn(rows, placed.row)) * columns.size() +
                    static_cast<std::size_t>(IndexIn(columns, placed.column));
    table.cells[at] = std::move(placed.cell);
  }
  placed_.clear();
  return table;
}

}  // namespace statistika::files
