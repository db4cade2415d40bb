// SPDX-License-Identifier: MIT
#include "core/list_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "core/decimal_number.h"
#include "core/item_decimal.h"

namespace statistika::core {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
// Every decimal separator a region writes numbers with: the program writes the regional one, and
// a list saved under one region opens under any other.
constexpr std::string_view kArabicDecimalSeparator = "\xD9\xAB";  // U+066B
constexpr std::array<std::string_view, 3> kAnyDecimalSeparator = {",", ".",
                                                                  kArabicDecimalSeparator};
constexpr std::array<std::string_view, 2> kDecimalPoint = {".", kArabicDecimalSeparator};
// A comma groups digits only where the point is the decimal separator: it comes last, so that
// the kinds below keep their indices whatever the mark.
constexpr std::array<std::string_view, 5> kGroupSeparators = {
    " ",
    "\xC2\xA0",      // U+00A0 no-break space
    "\xE2\x80\xAF",  // U+202F narrow no-break space
    "'",
    ",",
};
constexpr std::size_t kGroupSeparatorsBesideComma = 4;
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
  Cursor(std::string_view text, DecimalMark mark)
      : rest_(text),
        groupSeparators_(mark == DecimalMark::Point ? kGroupSeparators.size()
                                                    : kGroupSeparatorsBesideComma) {}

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
    for (std::size_t kind = 0; kind < groupSeparators_; ++kind) {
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
  std::size_t groupSeparators_;  // how many of kGroupSeparators the number may use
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

// Whether the number stored is the number written: the shortest decimal of the double is the
// written one, both without leading and trailing zeros.
bool StoredAsWritten(double value, const DecimalNumber& written) {
  if (!std::isfinite(value)) return false;
  // Any decimal of up to 15 significant digits reads back from its nearest normal double.
  constexpr std::size_t kDigitsEveryDoubleHolds = 15;
  // The largest double may stand for a number above it (StoredValue).
  if (written.significant.size() <= kDigitsEveryDoubleHolds &&
      (value == 0 ? written.significant.empty() : std::isnormal(value)) &&
      std::fabs(value) != std::numeric_limits<double>::max())
    return true;
  const ItemDecimal stored = DecimalOf(value);
  if (stored.significand == 0) return written.significant.empty();
  const std::uint64_t magnitude = stored.significand < 0
                                      ? 0 - static_cast<std::uint64_t>(stored.significand)
                                      : static_cast<std::uint64_t>(stored.significand);
  const std::string digits = std::to_string(magnitude);
  return digits == written.significant &&
         stored.exponent + static_cast<long long>(digits.size()) == written.magnitude;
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
  const std::optional<ReadNumber> read = ReadNumberAs(piece, DecimalMark::Comma);
  if (!read) return std::nullopt;
  return read->value;
}

std::optional<ReadNumber> ReadNumberAs(std::string_view piece, DecimalMark mark) {
  Cursor cursor(WithoutQuotes(TrimBlanks(piece)), mark);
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
  const std::span<const std::string_view> decimalSeparators =
      mark == DecimalMark::Point ? std::span<const std::string_view>(kDecimalPoint)
                                 : std::span<const std::string_view>(kAnyDecimalSeparator);
  if (cursor.TakeAnyOf(decimalSeparators)) {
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
  const DecimalNumber written = WrittenNumber(negative, digits, fractionDigits, exponent);
  const std::optional<double> value = StoredValue(written);
  if (!value) return std::nullopt;
  return ReadNumber{*value, StoredAsWritten(*value, written)};
}

}  // namespace statistika::core
