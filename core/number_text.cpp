// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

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

// A number as written: ± 0.significant × 10^magnitude, significant without leading or trailing
// zeros (empty for zero), so that 123.45 is 12345 with magnitude 3.
struct DecimalNumber {
  bool negative = false;
  std::string significant;
  long long magnitude = 0;
};

// The nearest double. Too large gives an infinity, too small a zero, both with the sign.
double ValueOf(const DecimalNumber& number) {
  const double huge = std::numeric_limits<double>::infinity();
  double value = 0;
  if (number.significant.empty()) {
    value = 0;
  } else if (number.magnitude > 310) {
    value = huge;
  } else if (number.magnitude >= -330) {
    std::string text = number.significant;
    text += 'e';
    text += IntToStr(number.magnitude - static_cast<long long>(number.significant.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) value = number.magnitude > 0 ? huge : 0.0;
  }
  return number.negative ? -value : value;
}

// Whether |number| is at most 1.79769313486232E308, the display text of the largest double: its
// digits are compared, not a rounded value.
bool WithinDisplayOfLargestDouble(const DecimalNumber& number) {
  constexpr std::string_view kDisplayedDigits = "179769313486232";
  constexpr long long kDisplayedMagnitude = 309;
  if (number.magnitude != kDisplayedMagnitude) return number.magnitude < kDisplayedMagnitude;
  // Equal magnitudes: without trailing zeros, a longer text with the same leading digits is larger.
  return std::string_view(number.significant) <= kDisplayedDigits;
}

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
    constexpr long long kSaturated = 1'000'000'000'000LL;  // far beyond any double's exponent
    while (i < n && IsDigit(s[i])) {
      exponent = std::min(exponent * 10 + (s[i++] - U'0'), kSaturated);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i < n) return failAt(i);

  ParsedText parsed;
  parsed.number.negative = negative;
  const std::size_t first = digits.find_first_not_of('0');
  if (first != std::string::npos) {
    const std::size_t last = digits.find_last_not_of('0');
    parsed.number.significant = digits.substr(first, last - first + 1);
    // digits × 10^(exponent − fractionDigits), the integer digits being those before the fraction.
    parsed.number.magnitude =
        static_cast<long long>(digits.size() - first) - fractionDigits + exponent;
  }
  return parsed;
}

// |x| rounded to 15 significant digits, trailing zeros removed, and n with |x| ≈ 0.d1…dk × 10^n.
struct DecimalDigits {
  std::array<char, 15> digits{};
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
  int count = 15;
  while (count > 1 && d[count - 1] == '0') --count;
  for (int k = 0; k < count; ++k) result.digits[k] = d[k];
  result.count = count;
  return result;
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  const ParsedText parsed = Parse(Characters(text));
  if (parsed.errorPosition != 0) return {0, parsed.errorPosition};
  return {ValueOf(parsed.number), 0};
}

std::optional<double> ParseValueText(std::string_view text) {
  std::u32string chars = Characters(text);
  ParsedText parsed = Parse(chars);
  if (parsed.errorPosition != 0) {
    const auto p = static_cast<std::size_t>(parsed.errorPosition);
    if (p > chars.size()) return std::nullopt;
    chars[p - 1] = U'.';
    parsed = Parse(chars);
    if (parsed.errorPosition != 0) return std::nullopt;
  }
  const double value = ValueOf(parsed.number);
  if (std::isfinite(value)) return value;
  // The few doubles next to the largest are displayed rounded up, above it; their text must
  // store back.
  if (!WithinDisplayOfLargestDouble(parsed.number)) return std::nullopt;
  const double largest = std::numeric_limits<double>::max();
  return parsed.number.negative ? -largest : largest;
}

std::string FormatNumber(double x) {
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  const DecimalDigits r = RoundTo15Digits(std::fabs(x));
  const std::string_view digits(r.digits.data(), static_cast<std::size_t>(r.count));
  const int n = r.exponent;
  std::string text;
  if (x < 0) text += '-';
  if (n >= -3 && n <= 15) {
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

}  // namespace statistika::core
