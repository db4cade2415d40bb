// SPDX-License-Identifier: MIT
#include "core/column_text.h"

#include <algorithm>
#include <optional>

#include "core/number_text.h"

namespace statistika::core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsSeparator(char c) { return c == '\n' || c == '\r' || c == '\t' || c == ';'; }

// Web pages and spreadsheets pad cells with no-break spaces as often as with plain ones.
std::string_view Trim(std::string_view piece) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    if (piece.starts_with(' ')) {
      piece.remove_prefix(1);
      trimmed = true;
    } else if (piece.starts_with(kNoBreakSpace)) {
      piece.remove_prefix(kNoBreakSpace.size());
      trimmed = true;
    }
    if (piece.ends_with(' ')) {
      piece.remove_suffix(1);
      trimmed = true;
    } else if (piece.ends_with(kNoBreakSpace)) {
      piece.remove_suffix(kNoBreakSpace.size());
      trimmed = true;
    }
  }
  return piece;
}

}  // namespace

bool IsListText(std::string_view text) { return std::ranges::any_of(text, IsSeparator); }

ColumnText ReadColumnText(std::string_view text, int freePlaces) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ColumnText result;
  int line = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool atEnd = i == text.size();
    if (!atEnd && !IsSeparator(text[i])) continue;
    const std::string_view piece = Trim(text.substr(start, i - start));
    if (!piece.empty()) {
      ++result.pieceCount;
      if (result.outcome == ColumnText::Outcome::TooMany) {
        // Only counted, for the warning.
      } else if (result.pieceCount > freePlaces) {
        result.outcome = ColumnText::Outcome::TooMany;
        result.values.clear();
      } else if (const std::optional<double> value = ParseValueText(piece)) {
        result.values.push_back(*value);
      } else {
        result.outcome = ColumnText::Outcome::BadPiece;
        result.values.clear();
        result.badLine = line;
        result.badPiece = piece;
        return result;
      }
    }
    if (atEnd) break;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\n' || text[i] == '\r') ++line;
    start = i + 1;
  }
  return result;
}

}  // namespace statistika::core
