// SPDX-License-Identifier: MIT
#include "core/list_text.h"

#include "core/column_text.h"
#include "core/number_text.h"

namespace statistika::core {

namespace {

// "-2,2250738585072014E-308" is the longest an item's text gets, with a separator of up to 4
// bytes.
constexpr std::size_t kLongestItem = 27;

// The heading as a line that reads back as it (ReadColumnText): as it is, or quoted where it has a
// digit. Empty for a heading that no line keeps: one without a letter, or of several lines.
std::string HeadingLine(std::string_view heading) {
  const auto readsBackAs = [](std::string line) {
    line += '\n';
    return ReadColumnText(line, 0).heading;
  };
  if (readsBackAs(std::string(heading)) == heading) return std::string(heading);
  std::string quoted(1, '"');
  for (const char c : heading) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  quoted += '"';
  return readsBackAs(quoted) == heading ? quoted : std::string();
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
