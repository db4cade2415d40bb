// SPDX-License-Identifier: MIT
#include "core/cell_text.h"

#include <algorithm>
#include <array>

namespace statistika::core {

namespace {

// Compared whole and by exact case: «na» or «Nan» is no mark but a text with letters, which can be
// a heading.
constexpr std::array<std::string_view, 7> kMissingMarks = {"NA",   "NaN", "nan", "NAN",
                                                           "#N/A", "N/A", "n/a"};
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
constexpr std::string_view kArabicDecimalSeparator = "\xD9\xAB";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  constexpr std::array<Range, 9> kLetters = {{
      {U'A', U'Z'},
      {U'a', U'z'},
      {0xC0, 0xD6},      // Latin-1 letters, without ×
      {0xD8, 0xF6},      // without ÷
      {0xF8, 0x24F},     // Latin Extended-A and -B
      {0x386, 0x386},    // Greek
      {0x388, 0x3FF},    //
      {0x400, 0x52F},    // Cyrillic
      {0x1E00, 0x1EFF},  // Latin Extended Additional
  }};
  return std::ranges::any_of(kLetters, [c](Range r) { return c >= r.first && c <= r.last; });
}

// A sign, then a digit or a decimal separator before a digit.
bool BeginsAsNumber(std::string_view text) {
  // At most one sign comes off: «-2a» leaves «2a», a number's beginning, while «--2a» leaves
  // «-2a», which is none.
  if (text.starts_with('-') || text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (text.starts_with(kMinusSign)) {
    text.remove_prefix(kMinusSign.size());
  }
  if (!text.empty() && IsDigit(text.front())) return true;
  for (const std::string_view separator :
       {std::string_view(","), std::string_view("."), kArabicDecimalSeparator}) {
    // The size is tested before the byte after the separator is read, so a lone «,» or «.» ends as
    // false.
    if (text.starts_with(separator) && text.size() > separator.size() &&
        IsDigit(text[separator.size()]))
      return true;
  }
  return false;
}

}  // namespace

bool IsListText(std::string_view text) {
  return std::ranges::any_of(
      text, [](char c) { return c == '\n' || c == '\r' || c == '\t' || c == ';'; });
}

bool IsMissingMark(std::string_view cell) {
  return std::ranges::find(kMissingMarks, TrimBlanks(cell)) != kMissingMarks.end();
}

// Decodes one character at a time and stops at the first letter. For «é», bytes C3 A9, the lead
// gives 3 and the next byte 0x29, so c = (3 << 6) | 0x29 = 0xE9, which IsLetter finds in 0xD8 to
// 0xF6.
bool HasLetter(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xC0 && lead < 0xE0) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0x80) {
      c = 0;  // a stray continuation byte, or a character beyond the alphabets above
    }
    // A character cut off by the end of the text counts as no letter; without this test the loop
    // below would read past the view.
    if (i + length > utf8.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    if (IsLetter(c)) return true;
    i += length;
  }
  return false;
}

bool IsHeadingText(std::string_view cell, bool quoted, DecimalMark mark) {
  cell = TrimBlanks(cell);
  // An empty cell fails here too, having no letter. The mark decides how ReadNumberAs reads the
  // cell, so it must be the one used for the table's numbers.
  if (!HasLetter(cell) || IsMissingMark(cell) || ReadNumberAs(cell, mark)) return false;
  // Quotes waive only this last test: «5x» is a heading when quoted, but a quoted «NA» or «1e5»
  // has already been turned down.
  return quoted || !BeginsAsNumber(cell);
}

}  // namespace statistika::core
