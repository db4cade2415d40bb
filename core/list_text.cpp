// SPDX-License-Identifier: MIT
#include "core/list_text.h"

#include "core/cell_text.h"
#include "core/number_text.h"

namespace statistika::core {

namespace {

// "-2,2250738585072014E-308" is the longest an item's text gets, with a separator of up to 4
// bytes.
constexpr std::size_t kLongestItem = 27;

// The heading as a line that reads back as it: as it is, or in double quotes where it holds a
// character that would split it or it starts as a number does. Empty for a heading that no line
// keeps: one without a letter, one that is a number or a missing value's mark, one of several
// lines.
std::string HeadingLine(std::string_view heading) {
  if (heading.empty() || heading != TrimBlanks(heading) ||
      heading.find_first_of("\r\n") != std::string_view::npos)
    return {};
  if (heading.find_first_of("\t;,\"'") == std::string_view::npos &&
      IsHeadingText(heading, false, DecimalMark::Comma))
    return std::string(heading);
  if (!IsHeadingText(heading, true, DecimalMark::Comma)) return {};
  std::string quoted(1, '"');
  for (const char c : heading) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace

std::string ListFileText(std::span<const double> items, std::string_view heading) {
  std::string text;
  text.reserve(heading.size() + 3 + items.size() * (kLongestItem + 1));
  if (const std::string line = HeadingLine(heading); !line.empty()) {
    text += line;
    text += '\n';
  }
  for (const double item : items) {
    text += ItemText(item);
    text += '\n';
  }
  return text;
}

}  // namespace statistika::core
