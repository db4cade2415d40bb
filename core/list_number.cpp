// SPDX-License-Identifier: MIT
#include "core/list_number.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/decimal_number.h"

namespace statistika::core {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
// Every decimal separator a region writes numbers with: the program writes the regional one, and
// a list saved under one region opens under any other.
constexpr std::array<std::string_view, 3> kDecimalSeparators = {
    ",", ".",
    "\xD9\xAB",  // U+066B Arabic decimal separator, of the Arabic and Persian regions
};
constexpr std::array<std::string_view, 4> kGroupSeparators = {
    " ",
    "\xC2\xA0",      // U+00A0 no-break space
    "\xE2\x80\xAF",  // U+202F narrow no-break space
    "'",
};
constexpr std::size_t kGroupLength = 3;
constexpr std::array<std::string_view, 3> kBlanks = {
    " ",
    "\xC2\xA0",      // U+00A0 no-break space
    "\xE2\x80\xAF",  // U+202F narrow no-break space
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a UTF-8 text from its start, one expected token at a time.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  bool AtDigit() const { return !rest_.empty() && IsDigit(rest_.front()); }

  // Consumes token if the text goes on with it.
  bool Take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // Consumes the digits that follow, appending them to digits; returns how many there were.
  std::size_t TakeDigits(std::string& digits) {
    std::size_t count = 0;
    while (AtDigit()) {
      digits += rest_.front();
      rest_.remove_prefix(1);
      ++count;
    }
    return count;
  }

  bool TakeAnyOf(std::span<const std::string_view> tokens) {
    return std::ranges::any_of(tokens, [this](std::string_view token) { return Take(token); });
  }

  // Consumes a group separator followed by a digit; returns which one, or nothing.
  std::optional<std::size_t> TakeGroupSeparator() {
    for (std::size_t kind = 0; kind < kGroupSeparators.size(); ++kind) {
      const std::string_view separator = kGroupSeparators[kind];
      if (rest_.starts_with(separator) && rest_.size() > separator.size() &&
          IsDigit(rest_[separator.size()])) {
        rest_.remove_prefix(separator.size());
        return kind;
      }
    }
    return std::nullopt;
  }

 private:
  std::string_view rest_;
};

// The integer digits, grouped or not. False when the groups break the rule of threes or mix
// separators.
bool TakeIntegerDigits(Cursor& cursor, std::string& digits) {
  const std::size_t firstGroup = cursor.TakeDigits(digits);
  if (firstGroup == 0) return true;
  std::optional<std::size_t> kind;
  while (const std::optional<std::size_t> separator = cursor.TakeGroupSeparator()) {
    if (kind && *kind != *separator) return false;
    kind = separator;
    if (cursor.TakeDigits(digits) != kGroupLength) return false;
  }
  return !kind || firstGroup <= kGroupLength;
}

std::string_view WithoutQuotes(std::string_view piece) {
  if (piece.size() >= 2 && piece.front() == '"' && piece.back() == '"') {
    return piece.substr(1, piece.size() - 2);
  }
  return piece;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        trimmed = true;
      }
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

std::optional<double> ReadListNumber(std::string_view piece) {
  Cursor cursor(WithoutQuotes(TrimBlanks(piece)));
  bool negative = false;
  if (cursor.Take("-") || cursor.Take(kMinusSign)) {
    negative = true;
  } else {
    cursor.Take("+");
  }

  std::string digits;
  if (!TakeIntegerDigits(cursor, digits)) return std::nullopt;
  const bool integerDigits = !digits.empty();
  long long fractionDigits = 0;
  if (cursor.TakeAnyOf(kDecimalSeparators)) {
    fractionDigits = static_cast<long long>(cursor.TakeDigits(digits));
  }
  if (!integerDigits && fractionDigits == 0) return std::nullopt;

  long long exponent = 0;
  if (cursor.Take("e") || cursor.Take("E")) {
    bool negativeExponent = false;
    if (cursor.Take("-")) {
      negativeExponent = true;
    } else {
      cursor.Take("+");
    }
    std::string exponentDigits;
    if (cursor.TakeDigits(exponentDigits) == 0) return std::nullopt;
    exponent = ExponentValue(exponentDigits);
    if (negativeExponent) exponent = -exponent;
  }
  if (!cursor.AtEnd()) return std::nullopt;
  return StoredValue(WrittenNumber(negative, digits, fractionDigits, exponent));
}

}  // namespace statistika::core
