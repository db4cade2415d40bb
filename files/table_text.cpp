// SPDX-License-Identifier: MIT
#include "files/table_text.h"

#include <array>
#include <string>

#include "core/list_number.h"
#include "files/table_columns.h"

namespace statistika::files {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';
constexpr std::array<char, 3> kSeparators = {'\t', ';', ','};

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The cells of a text split at one separator, one record (a line, or more where a quoted cell
// holds line breaks) at a time, as RFC 4180 reads them: a cell that starts with a quote runs to
// the quote that closes it, and a doubled quote inside it is one quote. A quote that is never
// closed is an ordinary character.
class CellScanner {
 public:
  CellScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The 1-based line the next record starts on.
  int Line() const { return line_; }

  // The next cell of the record into cell; true while the record goes on after it.
  bool NextCell(std::string& cell) {
    cell.clear();
    // Whatever follows a closing quote up to the separator belongs to the cell as well.
    if (pos_ < text_.size() && text_[pos_] == kQuote) TakeQuoted(cell);
    while (pos_ < text_.size() && text_[pos_] != separator_ && !IsLineBreak(text_[pos_])) {
      cell += text_[pos_++];
    }
    if (pos_ >= text_.size()) return false;
    if (text_[pos_] == separator_) {
      ++pos_;
      return true;
    }
    pos_ += text_.substr(pos_).starts_with("\r\n") ? 2 : 1;
    ++line_;
    return false;
  }

 private:
  // Takes a quoted cell's text into cell; takes nothing when its quote is never closed.
  void TakeQuoted(std::string& cell) {
    std::size_t at = pos_ + 1;
    int lines = 0;
    for (;;) {
      const std::size_t quote = text_.find(kQuote, at);
      if (quote == std::string_view::npos) {
        cell.clear();
        return;
      }
      AppendCounting(text_.substr(at, quote - at), cell, lines);
      if (quote + 1 < text_.size() && text_[quote + 1] == kQuote) {
        cell += kQuote;
        at = quote + 2;
        continue;
      }
      pos_ = quote + 1;
      line_ += lines;
      return;
    }
  }

  static void AppendCounting(std::string_view part, std::string& cell, int& lines) {
    for (std::size_t i = 0; i < part.size(); ++i) {
      if (part[i] == '\n' || (part[i] == '\r' && (i + 1 == part.size() || part[i + 1] != '\n')))
        ++lines;
    }
    cell += part;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

bool IsBlank(std::string_view cell) { return core::TrimBlanks(cell).empty(); }

// Whether every record with a cell has the same number of cells, more than one.
bool SplitsEvenly(std::string_view text, char separator) {
  CellScanner scanner(text, separator);
  std::string cell;
  int expected = 0;
  int records = 0;
  while (!scanner.AtEnd()) {
    int cells = 0;
    bool filled = false;
    bool more = true;
    while (more) {
      more = scanner.NextCell(cell);
      ++cells;
      filled = filled || !IsBlank(cell);
    }
    if (!filled) continue;
    if (expected == 0) expected = cells;
    if (cells != expected || cells < 2) return false;
    ++records;
  }
  return records > 0;
}

// Whether the commas of the text are decimal commas: more than half of the lines that hold one
// read whole as a number («1,5»).
bool HasDecimalCommas(std::string_view text) {
  int withComma = 0;
  int numbers = 0;
  while (!text.empty()) {
    std::size_t end = 0;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end < text.size() ? end + 1 : end);
    if (line.find(',') == std::string_view::npos) continue;
    ++withComma;
    if (core::ReadListNumber(line)) ++numbers;
  }
  return 2 * numbers > withComma;
}

Table SplitTable(std::string_view text, char separator) {
  Table table;
  table.source = Table::Source::Text;
  CellScanner scanner(text, separator);
  std::string cell;
  std::vector<TableCell> record;
  while (!scanner.AtEnd()) {
    const int line = scanner.Line();
    record.clear();
    bool filled = false;
    bool more = true;
    while (more) {
      more = scanner.NextCell(cell);
      const std::string_view trimmed = core::TrimBlanks(cell);
      if (trimmed.empty()) {
        record.push_back({});
      } else {
        record.push_back({TableCell::Kind::Text, std::string(trimmed)});
        filled = true;
      }
    }
    if (!filled) continue;
    table.columnCount = static_cast<int>(record.size());
    table.rowNumbers.push_back(line);
    table.cells.insert(table.cells.end(), std::make_move_iterator(record.begin()),
                       std::make_move_iterator(record.end()));
  }
  for (int column = 1; column <= table.columnCount; ++column) {
    table.columnNumbers.push_back(column);
  }
  return table;
}

}  // namespace

char CellSeparator(std::string_view utf8) {
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  for (const char separator : kSeparators) {
    if (utf8.find(separator) == std::string_view::npos) continue;
    if (separator == ',' && HasDecimalCommas(utf8)) continue;
    if (SplitsEvenly(utf8, separator)) return separator;
  }
  return 0;
}

std::optional<Table> ReadTextTable(std::string_view utf8) {
  const char separator = CellSeparator(utf8);
  if (separator == 0) return std::nullopt;
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  Table table = SplitTable(utf8, separator);
  if (DataRowCount(table) < 2) return std::nullopt;
  return table;
}

}  // namespace statistika::files
