// SPDX-License-Identifier: MIT
#include "core/column_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/list_number.h"

namespace statistika::core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEmptyQuotedCell = "\"\"";

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
bool IsCellSeparator(char c) { return c == '\t' || c == ';'; }
bool IsSeparator(char c) { return IsLineBreak(c) || IsCellSeparator(c); }

// Takes the first line of rest, and its line break (CR LF, CR or LF), off rest.
std::string_view TakeLine(std::string_view& rest) {
  const auto end = std::ranges::find_if(rest, IsLineBreak);
  const auto length = static_cast<std::size_t>(end - rest.begin());
  const std::string_view line = rest.substr(0, length);
  std::size_t breakLength = 0;
  if (length < rest.size()) breakLength = rest.substr(length).starts_with("\r\n") ? 2 : 1;
  rest.remove_prefix(length + breakLength);
  return line;
}

// The cells of one line, split at tabs and semicolons, without the blanks around them. Empty
// cells are passed over, and so are those of a CSV file, written «""».
class Pieces {
 public:
  explicit Pieces(std::string_view line) : rest_(line) {}

  std::optional<std::string_view> Next() {
    while (rest_) {
      const auto end = std::ranges::find_if(*rest_, IsCellSeparator);
      const auto length = static_cast<std::size_t>(end - rest_->begin());
      const std::string_view piece = TrimBlanks(rest_->substr(0, length));
      if (length < rest_->size()) {
        rest_->remove_prefix(length + 1);
      } else {
        rest_.reset();
      }
      if (!piece.empty() && piece != kEmptyQuotedCell) return piece;
    }
    return std::nullopt;
  }

 private:
  std::optional<std::string_view> rest_;  // none once the last cell is taken
};

// The letters that a column's heading may be written in: the Latin, Greek and Cyrillic
// alphabets. Symbols and punctuation («—», «€», «#») are none, so that a line of them is never
// taken for a heading and passed over.
bool IsLetter(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  constexpr std::array<Range, 9> kLetters = {{
      {U'A', U'Z'},
      {U'a', U'z'},
      {0xC0, 0xD6},      // Latin-1 letters, without ×
      {0xD8, 0xF6},      // without ÷
      {0xF8, 0x24F},     // Latin Extended-A and -B
      {0x386, 0x386},    // Greek
      {0x388, 0x3FF},    //
      {0x400, 0x52F},    // Cyrillic
      {0x1E00, 0x1EFF},  // Latin Extended Additional
  }};
  return std::ranges::any_of(kLetters, [c](Range r) { return c >= r.first && c <= r.last; });
}

bool HasLetter(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xC0 && lead < 0xE0) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0x80) {
      c = 0;  // a stray continuation byte, or a character beyond the alphabets above
    }
    if (i + length > utf8.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    if (IsLetter(c)) return true;
    i += length;
  }
  return false;
}

// The text of a line that is one cell in double quotes, a doubled quote standing for one.
std::optional<std::string> QuotedCellText(std::string_view line) {
  line = TrimBlanks(line);
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
  const std::string_view inside = line.substr(1, line.size() - 2);
  std::string text;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (inside[i] == '"' && (i + 1 == inside.size() || inside[++i] != '"')) return std::nullopt;
    text += inside[i];
  }
  return text;
}

// A row of column names: at least one letter and no digit. A line with a digit is a mistyped
// number, never a heading, so that no number is dropped without a word; unless it is quoted,
// which makes it text: a column's heading such as «"Body 2024"».
bool IsHeading(std::string_view line) {
  if (const std::optional<std::string> quoted = QuotedCellText(line)) return HasLetter(*quoted);
  return std::ranges::none_of(line, [](char c) { return c >= '0' && c <= '9'; }) && HasLetter(line);
}

// The most cells on one line, when more than one line below the heading holds cells: a table
// copied whole. 1 for a column, a single row or no cells at all.
long long TableColumns(std::string_view text) {
  long long linesWithCells = 0;
  long long most = 1;
  bool beforeFirstCell = true;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    Pieces pieces(line);
    long long cells = 0;
    while (pieces.Next()) ++cells;
    if (cells == 0) continue;
    if (std::exchange(beforeFirstCell, false) && IsHeading(line)) continue;
    ++linesWithCells;
    most = std::max(most, cells);
  }
  return linesWithCells > 1 ? most : 1;
}

}  // namespace

bool IsListText(std::string_view text) { return std::ranges::any_of(text, IsSeparator); }

ColumnText ReadColumnText(std::string_view text, int freePlaces) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ColumnText result;
  if (const long long columns = TableColumns(text); columns > 1) {
    result.outcome = ColumnText::Outcome::SeveralColumns;
    result.columnCount = columns;
    return result;
  }
  bool beforeFirstPiece = true;
  for (int line = 1; !text.empty(); ++line) {
    const std::string_view lineText = TakeLine(text);
    Pieces pieces(lineText);
    std::optional<std::string_view> piece = pieces.Next();
    if (piece && beforeFirstPiece) {
      beforeFirstPiece = false;
      if (IsHeading(lineText)) {
        result.heading = QuotedCellText(lineText).value_or(std::string(lineText));
        continue;
      }
    }
    for (; piece; piece = pieces.Next()) {
      ++result.pieceCount;
      if (result.outcome == ColumnText::Outcome::TooMany) {
        // Only counted, for the warning.
      } else if (result.pieceCount > freePlaces) {
        result.outcome = ColumnText::Outcome::TooMany;
        result.values.clear();
      } else if (const std::optional<double> value = ReadListNumber(*piece)) {
        result.values.push_back(*value);
      } else {
        result.outcome = ColumnText::Outcome::BadPiece;
        result.values.clear();
        result.badLine = line;
        result.badPiece = *piece;
        return result;
      }
    }
  }
  return result;
}

}  // namespace statistika::core
