// SPDX-License-Identifier: MIT
#include "core/list_text.h"

#include "core/number_text.h"

namespace statistika::core {

namespace {

// "-2,2250738585072014E-308" is the longest an item's text gets, with a separator of up to 4
// bytes.
constexpr std::size_t kLongestItem = 27;

}  // namespace

std::string ListFileText(std::span<const double> items, std::string_view heading) {
  std::string text;
  text.reserve(heading.size() + 1 + items.size() * (kLongestItem + 1));
  if (!heading.empty()) {
    text += heading;
    text += '\n';
  }
  for (const double item : items) {
    text += ItemText(item);
    text += '\n';
  }
  return text;
}

}  // namespace statistika::core
