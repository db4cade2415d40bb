// SPDX-License-Identifier: MIT
#include "core/list_text.h"

#include <charconv>

#include "core/number_text.h"

namespace statistika::core {

namespace {

// "-2.2250738585072014e-308" is the longest a double's shortest digits get.
constexpr std::size_t kLongestNumber = 24;

}  // namespace

std::string ListFileText(std::span<const double> items, std::string_view heading) {
  std::string text;
  if (!heading.empty()) {
    text += heading;
    text += '\n';
  }
  AppendItemLines(text, items, DecimalSeparatorText());
  return text;
}

void AppendItemLines(std::string& text, std::span<const double> items, std::string_view separator) {
  text.reserve(text.size() + items.size() * (kLongestNumber + separator.size() + 1));
  for (const double item : items) {
    char digits[kLongestNumber + 8];
    const char* end = std::to_chars(digits, digits + sizeof digits, item).ptr;
    for (const char* c = digits; c != end; ++c) {
      if (*c == '.') {
        text += separator;
      } else {
        text += *c;
      }
    }
    text += '\n';
  }
}

}  // namespace statistika::core
