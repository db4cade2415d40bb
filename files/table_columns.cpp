// SPDX-License-Identifier: MIT
#include "files/table_columns.h"

#include <algorithm>
#include <cmath>

#include "core/cell_text.h"
#include "core/number_text.h"

namespace statistika::files {

namespace {

// Works out where a table's data start, what each cell is to a list of numbers, and which columns
// can be taken, then gathers the numbers of one column or one row. CellNumber decides what counts
// as a number and RoleOf builds on it, so the choices offered and the later reading judge a cell
// alike. The functions that look below the heading find their first row through FirstDataRow.
// Nothing is kept between calls, and the table is only read.
constexpr qsizetype kShownCellLength = 24;

int FirstDataRow(const Table& table) { return HasHeadingRow(table) ? 1 : 0; }

// A cell's text on one line: its line breaks and tabs become spaces.
std::string OneLine(std::string text) {
  // Each character is replaced by itself, so a break of \r\n inside the text leaves two spaces.
  // Working on bytes cannot split a character, as these values never occur inside a longer UTF-8
  // sequence.
  std::ranges::replace_if(
      text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return std::string(core::TrimBlanks(text));
}

// A heading on one line, without the single quotes around it.
std::string HeadingName(std::string text) {
  std::string name = OneLine(std::move(text));
  // The length check keeps a lone quote from passing as both ends. The inner part becomes a string
  // of its own before it replaces name, which the view points into. A heading of two quotes alone
  // becomes empty, and its column then counts as unnamed.
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'')
    name = std::string(core::TrimBlanks(std::string_view(name).substr(1, name.size() - 2)));
  return name;
}

bool InSingleQuotes(std::string_view text) {
  text = core::TrimBlanks(text);
  return text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
}

// A sheet's text needs a letter and must not be a missing value's mark, so «NA» names nothing. In
// a text, single quotes count as quoting just as double ones do.
bool NamesItsColumn(const Table& table, const TableCell& cell) {
  if (table.source == Table::Source::Sheet) {
    return cell.kind == TableCell::Kind::Text && core::HasLetter(cell.text) &&
           !core::IsMissingMark(cell.text);
  }
  return cell.kind == TableCell::Kind::Text &&
         core::IsHeadingText(cell.text, cell.quoted || InSingleQuotes(cell.text), table.decimal);
}

// A missing value's mark counts as a cell here, so a column of marks alone still takes part in
// ShapeOf.
bool HoldsCellBelowHeading(const Table& table, int column) {
  for (int row = FirstDataRow(table); row < table.RowCount(); ++row) {
    if (table.At(row, column).kind != TableCell::Kind::Empty) return true;
  }
  return false;
}

// Collects the numbers of the cells taken, in order, up to freePlaces of them; past that only
// counts them, for the outcome.
class NumberCollector {
 public:
  NumberCollector(const Table& table, int freePlaces) : table_(table), freePlaces_(freePlaces) {}

  // False once a cell that is no number refuses the whole.
  bool Take(int row, const TableCell& cell) {
    switch (RoleOf(table_, cell)) {
      case CellRole::Empty:
        ++reading_.emptyCells;
        return true;
      case CellRole::Missing:
        // Trimmed first, so that one mark with and without blanks around it is counted as one.
        CountMark(std::string(core::TrimBlanks(cell.text)));
        return true;
      case CellRole::Formula:
      case CellRole::Other:
        reading_.outcome = ColumnReading::Outcome::BadCell;
        reading_.badRow = table_.rowNumbers[static_cast<std::size_t>(row)];
        reading_.badCell = cell;
        return false;
      case CellRole::Number:
        break;
    }
    // Counting goes on past the limit so that the outcome can tell the full number: with 2 free
    // places and 3 numbers, values holds 2 and numberCount is 3.
    if (++reading_.numberCount > freePlaces_) return true;
    // Dereferenced below without a check, because RoleOf answers Number only where CellNumber gave
    // a value.
    const std::optional<core::ReadNumber> number = CellNumber(table_, cell);
    reading_.values.push_back(number->value);
    if (!number->asWritten) ++reading_.notAsWritten;
    return true;
  }

  // To be called once, last, since it moves the reading out. A bad cell outranks too many numbers,
  // and either one drops the values gathered and leaves the heading empty.
  ColumnReading Finish(std::string heading) {
    if (reading_.outcome == ColumnReading::Outcome::Read && reading_.numberCount > freePlaces_)
      reading_.outcome = ColumnReading::Outcome::TooMany;
    if (reading_.outcome != ColumnReading::Outcome::Read) {
      reading_.values.clear();
    } else {
      reading_.heading = std::move(heading);
    }
    return std::move(reading_);
  }

 private:
  void CountMark(std::string mark) {
    auto& marks = reading_.missingMarks;
    const auto known = std::ranges::find(marks, mark, &std::pair<std::string, int>::first);
    if (known == marks.end()) {
      marks.emplace_back(std::move(mark), 1);
    } else {
      ++known->second;
    }
  }

  const Table& table_;
  long long freePlaces_;
  ColumnReading reading_;
};

}  // namespace

bool HasHeadingRow(const Table& table) {
  if (table.RowCount() == 0) return false;
  bool names = false;
  // The loop runs on after a name is found, because a later number can still overturn it: beside a
  // name, 1960 is accepted with rows below, while 1.5 makes the row data.
  for (int column = 0; column < table.columnCount; ++column) {
    const TableCell& cell = table.At(0, column);
    if (const std::optional<core::ReadNumber> number = CellNumber(table, cell)) {
      // A row with no data below it is data itself where it holds a number.
      if (table.RowCount() == 1 || std::floor(number->value) != number->value) return false;
    } else {
      names = names || NamesItsColumn(table, cell);
    }
  }
  return names;
}

int DataRowCount(const Table& table) { return table.RowCount() - FirstDataRow(table); }

std::optional<core::ReadNumber> CellNumber(const Table& table, const TableCell& cell) {
  if (cell.kind == TableCell::Kind::Number)
    return core::ReadNumberAs(cell.text, core::DecimalMark::Comma);
  if (cell.kind == TableCell::Kind::Text && table.source == Table::Source::Text)
    return core::ReadNumberAs(cell.text, table.decimal);
  return std::nullopt;
}

CellRole RoleOf(const Table& table, const TableCell& cell) {
  switch (cell.kind) {
    case TableCell::Kind::Empty:
      return CellRole::Empty;
    case TableCell::Kind::Formula:
      return CellRole::Formula;
    case TableCell::Kind::Text:
    case TableCell::Kind::Number:
      // The number is tried before the mark. A sheet's text never gets a number from CellNumber,
      // so a «5» stored there as text ends as Other.
      if (CellNumber(table, cell)) return CellRole::Number;
      if (core::IsMissingMark(cell.text)) return CellRole::Missing;
      break;
    case TableCell::Kind::Date:
    case TableCell::Kind::Time:
    case TableCell::Kind::Boolean:
      break;
  }
  return CellRole::Other;
}

TableShape ShapeOf(const Table& table) {
  const int dataRows = DataRowCount(table);
  if (dataRows == 0) return {};
  std::optional<int> only;
  for (int column = 0; column < table.columnCount; ++column) {
    if (!HoldsCellBelowHeading(table, column)) continue;
    // The second column with a cell settles the answer, so the search ends here; the column index
    // has no meaning for these two kinds.
    if (only) return {dataRows == 1 ? TableShape::Kind::Row : TableShape::Kind::Choice, 0};
    only = column;
  }
  return {TableShape::Kind::Column, only.value_or(0)};
}

std::vector<ColumnChoice> ColumnChoices(const Table& table, int freePlaces) {
  const int first = FirstDataRow(table);
  std::vector<ColumnChoice> choices;
  for (int column = 0; column < table.columnCount; ++column) {
    ColumnChoice choice;
    choice.column = column;
    if (first == 1) choice.title = QString::fromStdString(HeadingName(table.At(0, column).text));
    choice.named = !choice.title.isEmpty();
    if (!choice.named) {
      // The number comes from the source, not from the index: where a sheet's cells lie in columns
      // 1 and 4, the one at index 1 is called «Sloupec 4».
      choice.title = QStringLiteral("Sloupec %1")
                         .arg(QString::fromStdString(core::IntToStr(
                             table.columnNumbers[static_cast<std::size_t>(column)])));
    }
    int formulas = 0;
    for (int row = first; row < table.RowCount(); ++row) {
      const TableCell& cell = table.At(row, column);
      switch (RoleOf(table, cell)) {
        case CellRole::Number:
          ++choice.numbers;
          break;
        case CellRole::Empty:
        case CellRole::Missing:
          ++choice.missing;
          break;
        case CellRole::Formula:
          ++formulas;
          ++choice.others;
          break;
        case CellRole::Other:
          ++choice.others;
          break;
      }
      if (cell.kind != TableCell::Kind::Empty && choice.firstValues.size() < kShownValues)
        choice.firstValues << ShownCell(table, cell);
    }
    // Columns without a cell below the heading are left out, so a position in choices can differ
    // from the table's column index, which choice.column keeps.
    if (choice.firstValues.isEmpty()) continue;
    // One cell that is no number blocks the column however many numbers it has, as in
    // NumberCollector::Take. With 3 formulas and 1 date, others is 4 and formulas 3, which gives
    // Others.
    if (choice.others > 0) {
      choice.obstacle = formulas == choice.others ? ColumnChoice::Obstacle::Formulas
                                                  : ColumnChoice::Obstacle::Others;
    } else if (choice.numbers == 0) {
      choice.obstacle = ColumnChoice::Obstacle::NoNumber;
    } else if (choice.numbers > freePlaces) {
      choice.obstacle = ColumnChoice::Obstacle::TooMany;
    }
    choices.push_back(std::move(choice));
  }
  return choices;
}

int FirstTakeableChoice(const std::vector<ColumnChoice>& choices) {
  const auto takeable = [](const ColumnChoice& choice) {
    return choice.obstacle == ColumnChoice::Obstacle::None;
  };
  auto found = std::ranges::find_if(
      choices, [&](const ColumnChoice& choice) { return takeable(choice) && choice.named; });
  if (found == choices.end()) found = std::ranges::find_if(choices, takeable);
  // The result is a position in choices, not a table column, and is 0 for an empty list too, so a
  // caller must check for that before indexing.
  return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

QString ShownCell(const Table& table, const TableCell& cell) {
  QString shown;
  if (const std::optional<core::ReadNumber> number = CellNumber(table, cell)) {
    shown = QString::fromStdString(core::ItemText(number->value));
  } else {
    shown = QString::fromStdString(OneLine(cell.text));
  }
  // Length is in UTF-16 units: 24 stay as they are, while 25 are cut to 24 and the ellipsis added.
  if (shown.size() > kShownCellLength) {
    shown.truncate(kShownCellLength);
    // Never half of a surrogate pair.
    if (shown.back().isHighSurrogate()) shown.chop(1);
    shown += u'…';
  }
  return shown;
}

// The column must lie within the table, as At checks no bounds. Reading stops at the first cell
// that refuses, so badRow names the topmost one.
ColumnReading ReadTableColumn(const Table& table, int column, int freePlaces) {
  const int first = FirstDataRow(table);
  NumberCollector numbers(table, freePlaces);
  for (int row = first; row < table.RowCount(); ++row) {
    if (!numbers.Take(row, table.At(row, column))) break;
  }
  std::string heading;
  if (first == 1) heading = HeadingName(table.At(0, column).text);
  return numbers.Finish(std::move(heading));
}

ColumnReading ReadTableRow(const Table& table, int freePlaces) {
  NumberCollector numbers(table, freePlaces);
  const int row = FirstDataRow(table);
  // Without a row below the heading nothing is taken, and the result is a successful reading with
  // no values.
  if (row < table.RowCount()) {
    for (int column = 0; column < table.columnCount; ++column) {
      const TableCell& cell = table.At(row, column);
      // A row's empty cells are no values, as the blank pieces of a pasted list.
      if (cell.kind != TableCell::Kind::Empty && !numbers.Take(row, cell)) break;
    }
  }
  // No heading is passed on, since the cells of a heading row name single columns and not the
  // row's list.
  return numbers.Finish({});
}

}  // namespace statistika::files
