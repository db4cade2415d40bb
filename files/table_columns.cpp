// SPDX-License-Identifier: MIT
#include "files/table_columns.h"

#include <algorithm>

#include "core/list_number.h"
#include "core/number_text.h"
#include "files/table_warnings.h"

namespace statistika::files {

namespace {

constexpr qsizetype kShownCellLength = 24;

bool HasLetter(const std::string& text) {
  const QString unicode = QString::fromUtf8(text);
  return std::ranges::any_of(unicode, [](QChar c) { return c.isLetter(); });
}

int FirstDataRow(const Table& table) { return HasHeadingRow(table) ? 1 : 0; }

// A heading kept on one line: a cell's line breaks and tabs become spaces.
std::string OneLine(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return std::string(core::TrimBlanks(text));
}

bool HoldsCellBelowHeading(const Table& table, int column) {
  for (int row = FirstDataRow(table); row < table.RowCount(); ++row) {
    if (table.At(row, column).kind != TableCell::Kind::Empty) return true;
  }
  return false;
}

TableReading Refused(QString warning) { return {{}, 0, std::move(warning)}; }

// Collects the numbers of the cells taken, in order, up to freePlaces of them; past that only
// counts the cells, for the warning.
class NumberCollector {
 public:
  NumberCollector(const Table& table, int freePlaces, const char* notDone)
      : table_(table), freePlaces_(freePlaces), notDone_(notDone) {}

  // False once a cell that is no number refuses the whole list: warning() says why.
  bool Take(int row, const TableCell& cell) {
    ++cells_;
    if (cells_ > freePlaces_) {
      values_.clear();
      return true;
    }
    const std::optional<double> value = CellNumber(table_, cell);
    if (!value) {
      warning_ =
          BadCellText(table_, table_.rowNumbers[static_cast<std::size_t>(row)], cell, notDone_);
      return false;
    }
    values_.push_back(*value);
    return true;
  }

  TableReading Finish(std::string heading, int emptyCells) {
    if (!warning_.isEmpty()) return Refused(warning_);
    if (cells_ > freePlaces_) return Refused(TooManyItemsText(freePlaces_, cells_, notDone_));
    return {{std::move(values_), std::move(heading)}, emptyCells, {}};
  }

 private:
  const Table& table_;
  long long freePlaces_;
  const char* notDone_;
  long long cells_ = 0;
  std::vector<double> values_;
  QString warning_;
};

}  // namespace

bool HasHeadingRow(const Table& table) {
  if (table.RowCount() == 0) return false;
  bool letter = false;
  for (int column = 0; column < table.columnCount; ++column) {
    const TableCell& cell = table.At(0, column);
    if (CellNumber(table, cell)) return false;
    letter = letter || (cell.kind == TableCell::Kind::Text && HasLetter(cell.text));
  }
  return letter;
}

int DataRowCount(const Table& table) { return table.RowCount() - FirstDataRow(table); }

std::optional<double> CellNumber(const Table& table, const TableCell& cell) {
  const bool readable = cell.kind == TableCell::Kind::Number ||
                        (cell.kind == TableCell::Kind::Text && table.source == Table::Source::Text);
  if (!readable) return std::nullopt;
  return core::ReadListNumber(cell.text);
}

TableShape ShapeOf(const Table& table) {
  const int dataRows = DataRowCount(table);
  if (dataRows == 0) return {};
  if (dataRows == 1) return {TableShape::Kind::Row, 0};
  std::optional<int> only;
  for (int column = 0; column < table.columnCount; ++column) {
    if (!HoldsCellBelowHeading(table, column)) continue;
    if (only) return {TableShape::Kind::Choice, 0};
    only = column;
  }
  return {TableShape::Kind::Column, only.value_or(0)};
}

std::vector<ColumnChoice> ColumnChoices(const Table& table) {
  const int first = FirstDataRow(table);
  std::vector<ColumnChoice> choices;
  for (int column = 0; column < table.columnCount; ++column) {
    ColumnChoice choice;
    choice.column = column;
    if (first == 1) choice.title = QString::fromStdString(OneLine(table.At(0, column).text));
    if (choice.title.isEmpty()) {
      choice.title = QStringLiteral("Sloupec %1")
                         .arg(QString::fromStdString(core::IntToStr(
                             table.columnNumbers[static_cast<std::size_t>(column)])));
    }
    for (int row = first; row < table.RowCount(); ++row) {
      const TableCell& cell = table.At(row, column);
      if (cell.kind == TableCell::Kind::Empty) continue;
      if (CellNumber(table, cell)) ++choice.numbers;
      if (choice.firstValues.size() < kShownValues) choice.firstValues << ShownCell(table, cell);
    }
    if (!choice.firstValues.isEmpty()) choices.push_back(std::move(choice));
  }
  return choices;
}

int FirstChoiceWithNumbers(const std::vector<ColumnChoice>& choices) {
  const auto found =
      std::ranges::find_if(choices, [](const ColumnChoice& c) { return c.numbers > 0; });
  return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

QString ShownCell(const Table& table, const TableCell& cell) {
  QString shown;
  if (cell.kind == TableCell::Kind::Number) {
    if (const std::optional<double> value = CellNumber(table, cell)) {
      shown = QString::fromStdString(core::FormatNumber(*value));
    }
  }
  if (shown.isEmpty()) shown = QString::fromStdString(OneLine(cell.text));
  if (shown.size() > kShownCellLength) {
    shown.truncate(kShownCellLength);
    // Never half of a surrogate pair.
    if (shown.back().isHighSurrogate()) shown.chop(1);
    shown += u'…';
  }
  return shown;
}

TableReading ReadTableColumn(const Table& table, int column, int freePlaces, const char* notDone) {
  const int first = FirstDataRow(table);
  NumberCollector numbers(table, freePlaces, notDone);
  int emptyCells = 0;
  for (int row = first; row < table.RowCount(); ++row) {
    const TableCell& cell = table.At(row, column);
    if (cell.kind == TableCell::Kind::Empty) {
      ++emptyCells;
    } else if (!numbers.Take(row, cell)) {
      break;
    }
  }
  std::string heading;
  if (first == 1) heading = OneLine(table.At(0, column).text);
  return numbers.Finish(std::move(heading), emptyCells);
}

TableReading ReadTableRow(const Table& table, int freePlaces, const char* notDone) {
  NumberCollector numbers(table, freePlaces, notDone);
  const int row = FirstDataRow(table);
  if (row < table.RowCount()) {
    for (int column = 0; column < table.columnCount; ++column) {
      const TableCell& cell = table.At(row, column);
      if (cell.kind != TableCell::Kind::Empty && !numbers.Take(row, cell)) break;
    }
  }
  return numbers.Finish({}, 0);
}

}  // namespace statistika::files
