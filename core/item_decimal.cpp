// SPDX-License-Identifier: MIT
#include "core/item_decimal.h"

#include <charconv>

namespace statistika::core {

ItemDecimal DecimalOf(double x) {
  if (x == 0) return {};
  // The shortest digits in scientific form: "-d.ddde-xxx".
  char text[32];
  const char* const end =
      std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  std::int64_t significand = *p++ - '0';
  int fractionDigits = 0;
  if (*p == '.') {
    for (++p; *p != 'e'; ++p, ++fractionDigits) significand = significand * 10 + (*p - '0');
  }
  ++p;  // 'e'
  const bool negativeExponent = *p == '-';
  int exponent = 0;
  for (++p; p != end; ++p) exponent = exponent * 10 + (*p - '0');
  if (negativeExponent) exponent = -exponent;
  // The shortest digits end in a nonzero digit, except a single "0" that x != 0 never gives.
  return {negative ? -significand : significand, exponent - fractionDigits};
}

}  // namespace statistika::core
