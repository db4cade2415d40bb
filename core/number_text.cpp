// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/czech_plural.h"
#include "core/decimal_number.h"

namespace statistika::core {

namespace {

char32_t g_separator = U'.';
std::string g_separatorText = ".";

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Splits UTF-8 into characters. The parse only accepts ASCII, so a character is all it needs
// to know of anything else: a lead byte with its continuation bytes, or a stray byte alone.
std::u32string Characters(std::string_view text) {
  std::u32string chars;
  chars.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (byte >= 0xF0)
      length = 4;
    else if (byte >= 0xE0)
      length = 3;
    else if (byte >= 0xC0)
      length = 2;
    std::size_t end = i + 1;
    while (end < text.size() && end < i + length &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
      ++end;
    }
    // Anything but ASCII is only ever rejected, so its exact code point does not matter.
    chars += byte < 0x80 ? static_cast<char32_t>(byte) : U'\uFFFD';
    i = end;
  }
  return chars;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

struct ParsedText {
  DecimalNumber number;
  int errorPosition = 0;  // as in ParsedNumber
};

ParsedText Parse(std::u32string_view s) {
  const std::size_t n = s.size();
  std::size_t i = 0;
  const auto failAt = [](std::size_t index) {
    return ParsedText{{}, static_cast<int>(std::min<std::size_t>(index + 1, INT32_MAX))};
  };

  while (i < n && s[i] == U' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == U'+' || s[i] == U'-')) {
    negative = s[i] == U'-';
    ++i;
  }
  if (i >= n) return failAt(n);

  std::string digits;
  while (i < n && IsDigit(s[i])) digits += static_cast<char>(s[i++]);
  long long fractionDigits = 0;
  if (i < n && s[i] == U'.') {
    ++i;
    while (i < n && IsDigit(s[i])) {
      digits += static_cast<char>(s[i++]);
      ++fractionDigits;
    }
  }
  long long exponent = 0;
  if (i < n && (s[i] == U'e' || s[i] == U'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (s[i] == U'+' || s[i] == U'-')) {
      negativeExponent = s[i] == U'-';
      ++i;
    }
    if (i >= n || !IsDigit(s[i])) return failAt(i);
    std::string exponentDigits;
    while (i < n && IsDigit(s[i])) exponentDigits += static_cast<char>(s[i++]);
    exponent = ExponentValue(exponentDigits);
    if (negativeExponent) exponent = -exponent;
  }
  if (i < n) return failAt(i);

  ParsedText parsed;
  parsed.number = WrittenNumber(negative, digits, fractionDigits, exponent);
  return parsed;
}

// The figures' significant digits.
constexpr int kFigureDigits = 15;
// The most a double's shortest round-trip decimal has.
constexpr int kItemDigits = 17;
// Numbers of 10^-4 and more, up to 15 integer digits, are written in fixed notation.
constexpr int kLowestFixedExponent = -3;
constexpr int kMostFixedIntegerDigits = 15;

// |x| as significant digits d1…dk without trailing zeros, and n with |x| ≈ 0.d1…dk × 10^n.
struct DecimalDigits {
  std::array<char, kItemDigits> digits{};
  int count = 0;
  int exponent = 0;
};

DecimalDigits RoundTo15Digits(double magnitude) {
  // First to 18 significant digits, exactly and ties to even: "d.ddddddddddddddddde±x".
  char buffer[40];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
  std::array<char, 18> d{};
  d[0] = buffer[0];
  for (int k = 1; k < 18; ++k) d[k] = buffer[k + 1];
  int e10 = 0;
  const char* exponentText = buffer + 20;  // past "e"
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, written.ptr, e10);

  DecimalDigits result;
  result.exponent = e10 + 1;
  // Then to 15: a 16th digit of 5 or more raises the 15th, carrying.
  if (d[15] >= '5') {
    int k = 14;
    while (k >= 0 && d[k] == '9') d[k--] = '0';
    if (k >= 0) {
      ++d[k];
    } else {
      d[0] = '1';
      ++result.exponent;
    }
  }
  int count = kFigureDigits;
  while (count > 1 && d[count - 1] == '0') --count;
  for (int k = 0; k < count; ++k) result.digits[k] = d[k];
  result.count = count;
  return result;
}

// The shortest decimal that reads back as the double, when it has at most maxDigits digits.
bool ShortestDigits(double magnitude, DecimalDigits& result, int maxDigits) {
  char buffer[40];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const char* e = std::find(buffer, written.ptr, 'e');
  int count = 0;
  for (const char* p = buffer; p != e; ++p) {
    if (*p == '.') continue;
    if (count == maxDigits) return false;
    result.digits[static_cast<std::size_t>(count++)] = *p;
  }
  int e10 = 0;
  const char* exponentText = e + 1;
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, written.ptr, e10);
  result.count = count;
  result.exponent = e10 + 1;
  return true;
}

// The digits in fixed notation from 0,000d… to 15 integer digits, in scientific notation
// «d,ddE±x» beyond, with the regional decimal separator.
std::string LaidOut(bool negative, const DecimalDigits& r) {
  const std::string_view digits(r.digits.data(), static_cast<std::size_t>(r.count));
  const int n = r.exponent;
  std::string text;
  if (negative) text += '-';
  if (n >= kLowestFixedExponent && n <= kMostFixedIntegerDigits) {
    if (n <= 0) {
      text += '0';
      text += g_separatorText;
      text.append(static_cast<std::size_t>(-n), '0');
      text += digits;
    } else if (r.count <= n) {
      text += digits;
      text.append(static_cast<std::size_t>(n - r.count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(n));
      text += g_separatorText;
      text += digits.substr(static_cast<std::size_t>(n));
    }
  } else {
    text += digits[0];
    if (r.count > 1) {
      text += g_separatorText;
      text += digits.substr(1);
    }
    text += 'E';
    text += IntToStr(n - 1);
  }
  return text;
}

std::string NotFiniteText(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  const ParsedText parsed = Parse(Characters(text));
  if (parsed.errorPosition != 0) return {0, parsed.errorPosition};
  return {NearestDouble(parsed.number), 0};
}

std::string FormatNumber(double x) {
  if (x == 0) return "0";
  if (!std::isfinite(x)) return NotFiniteText(x);
  // A subnormal holds fewer digits than 15: it shows its shortest decimal when that has at most
  // 15 digits. A normal double's shortest decimal of at most 15 digits is already its 15-digit
  // rounding, so only subnormals need this.
  DecimalDigits r;
  if (std::fabs(x) >= std::numeric_limits<double>::min() ||
      !ShortestDigits(std::fabs(x), r, kFigureDigits)) {
    r = RoundTo15Digits(std::fabs(x));
  }
  return LaidOut(x < 0, r);
}

std::string ItemText(double x) {
  // -0 is an item of its own, which stores back only from its own text.
  if (x == 0) return std::signbit(x) ? "-0" : "0";
  if (!std::isfinite(x)) return NotFiniteText(x);
  DecimalDigits r;
  ShortestDigits(std::fabs(x), r, kItemDigits);
  return LaidOut(x < 0, r);
}

std::string IntToStr(long long value) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, written.ptr};
}

void SetDecimalSeparator(char32_t separator) {
  if (separator == 0 || separator > 0x10FFFF || (separator >= 0xD800 && separator <= 0xDFFF)) {
    separator = U'.';
  }
  g_separator = separator;
  g_separatorText.clear();
  AppendUtf8(g_separatorText, separator);
}

char32_t DecimalSeparator() { return g_separator; }

const std::string& DecimalSeparatorText() { return g_separatorText; }

std::string ItemCountText(int count) {
  return IntToStr(count) + " " + CzechForm(count, {"položka", "položky", "položek"});
}

}  // namespace statistika::core
