// SPDX-License-Identifier: MIT
// A number as its digits were written, and the double it stands for. Shared by the readers of
// numbers (ReadListNumber, ParseNumber), so that they turn the same digits into the same value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace statistika::core {

// ± 0.significant × 10^magnitude, significant without leading or trailing zeros (empty for
// zero), so that 123.45 is 12345 with magnitude 3.
struct DecimalNumber {
  bool negative = false;
  std::string significant;
  long long magnitude = 0;
};

// The number ± digits × 10^(exponent − fractionDigits): digits are the mantissa's digits as
// written, before and after the decimal point, of which the last fractionDigits are the fraction.
DecimalNumber WrittenNumber(bool negative, std::string_view digits, long long fractionDigits,
                            long long exponent);

// The value of an exponent's decimal digits, held at a bound far beyond any double's exponent so
// that any number of digits is safe to read.
long long ExponentValue(std::string_view digits);

// The nearest double. Too large gives an infinity, too small a zero, both with the sign.
double NearestDouble(const DecimalNumber& number);

// The value a number stores as an item: the nearest double. A value above the largest double by
// no more than the 15-digit rounding of its display, up to 1.79769313486232E308 in magnitude,
// stores as ± the largest double, so that every text FormatNumber writes stores back; anything
// beyond that is refused.
std::optional<double> StoredValue(const DecimalNumber& number);

}  // namespace statistika::core
