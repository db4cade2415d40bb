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
  const std::string& separator = DecimalSeparatorText();
  std::string text;
  text.reserve(heading.size() + 1 + items.size() * (kLongestNumber + separator.size()));
  if (!heading.empty()) {
    text += heading;
    text += '\n';
  }
  for (const double item : items) {
    AppendItemText(text, item);
    text += '\n';
  }
  return text;
}

void AppendItemText(std::string& text, double item) {
  const std::string& separator = DecimalSeparatorText();
  char digits[kLongestNumber + 8];
  const char* end = std::to_chars(digits, digits + sizeof digits, item).ptr;
  for (const char* c = digits; c != end; ++c) {
    if (*c == '.') {
      text += separator;
    } else {
      text += *c;
    }
  }
}

}  // namespace statistika::core
