// SPDX-License-Identifier: MIT
// Reading and writing numbers as text, by the program's own rules and never through the
// process locale. Texts are UTF-8; positions count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace statistika::core {

struct ParsedNumber {
  double value = 0;
  // 0 when the whole text is a number; otherwise the 1-based position of the first character
  // that cannot be accepted, the end of the text counting as one past its last character.
  int errorPosition = 0;
};

// Blanks, an optional sign, digits, an optional "." with digits and an optional exponent.
// The value is the nearest double to the number written; one too large for a double reads as an
// infinity (with error position 0), as rounding to nearest gives.
ParsedNumber ParseNumber(std::string_view text);

// The display text of a figure x: 15 significant digits, fixed or scientific notation,
// the decimal separator of the user's regional settings.
std::string FormatNumber(double x);

// The text of an item x, wherever the program shows or saves an item: the shortest decimal that
// reads back as exactly x, laid out as FormatNumber lays out its digits («2,5», «1E-320»,
// «-6,60611525400732E-300», «100000000000000,1», «0,12345678901234568»). An item of at most 15
// digits reads as FormatNumber writes it; -0 is «-0».
std::string ItemText(double x);

// A count of items with the Czech noun in its form for that count: «1 položka», «3 položky»,
// «325 položek».
std::string ItemCountText(int count);

// An integer in plain decimal: no leading zeros, no group separators, "-" for negatives.
std::string IntToStr(long long value);

// The decimal separator that FormatNumber writes; "." until set.
void SetDecimalSeparator(char32_t separator);
char32_t DecimalSeparator();
// The same separator in UTF-8.
const std::string& DecimalSeparatorText();

}  // namespace statistika::core
