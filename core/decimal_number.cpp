// SPDX-License-Identifier: MIT
#include "core/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace statistika::core {

namespace {

// Whether |number| is at most 1.79769313486232E308, the display text of the largest double: its
// digits are compared, not a rounded value.
bool WithinDisplayOfLargestDouble(const DecimalNumber& number) {
  constexpr std::string_view kDisplayedDigits = "179769313486232";
  constexpr long long kDisplayedMagnitude = 309;
  if (number.magnitude != kDisplayedMagnitude) return number.magnitude < kDisplayedMagnitude;
  // Equal magnitudes: without trailing zeros, a longer text with the same leading digits is larger.
  return std::string_view(number.significant) <= kDisplayedDigits;
}

}  // namespace

DecimalNumber WrittenNumber(bool negative, std::string_view digits, long long fractionDigits,
                            long long exponent) {
  DecimalNumber number;
  number.negative = negative;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return number;
  const std::size_t last = digits.find_last_not_of('0');
  number.significant = digits.substr(first, last - first + 1);
  // The integer digits are those before the fraction.
  number.magnitude = static_cast<long long>(digits.size() - first) - fractionDigits + exponent;
  return number;
}

long long ExponentValue(std::string_view digits) {
  constexpr long long kSaturated = 1'000'000'000'000LL;
  long long value = 0;
  for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), kSaturated);
  return value;
}

double NearestDouble(const DecimalNumber& number) {
  // Magnitudes beyond these give an infinity or a zero without a conversion: they keep the text
  // handed to from_chars short.
  constexpr long long kAboveAnyDouble = 310;
  constexpr long long kBelowAnyDouble = -330;
  const double huge = std::numeric_limits<double>::infinity();
  double value = 0;
  if (number.significant.empty()) {
    value = 0;
  } else if (number.magnitude > kAboveAnyDouble) {
    value = huge;
  } else if (number.magnitude >= kBelowAnyDouble) {
    std::string text = number.significant;
    text += 'e';
    char exponent[24];
    const auto written =
        std::to_chars(exponent, exponent + sizeof exponent,
                      number.magnitude - static_cast<long long>(number.significant.size()));
    text.append(exponent, written.ptr);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) value = number.magnitude > 0 ? huge : 0.0;
  }
  return number.negative ? -value : value;
}

std::optional<double> StoredValue(const DecimalNumber& number) {
  const double value = NearestDouble(number);
  if (std::isfinite(value)) return value;
  // The few doubles next to the largest are displayed rounded up, above it; their text must
  // store back.
  if (!WithinDisplayOfLargestDouble(number)) return std::nullopt;
  const double largest = std::numeric_limits<double>::max();
  return number.negative ? -largest : largest;
}

}  // namespace statistika::core
