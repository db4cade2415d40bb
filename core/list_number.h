// SPDX-License-Identifier: MIT
// Reading one number as a person writes it: a piece of a pasted or dropped list (a cell of a
// spreadsheet, a web table or a CSV file), or the text typed into the value field. Both are read
// alike, so that «1 234» is 1234 wherever it comes from. A number is read whole and exactly as
// written, or refused; nothing in it is repaired or skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace statistika::core {

// Drops the blanks at both ends of a UTF-8 text: spaces, no-break spaces (U+00A0) and narrow
// no-break spaces (U+202F), which web pages and spreadsheets pad cells with.
std::string_view TrimBlanks(std::string_view text);

// A UTF-8 piece that is, after TrimBlanks,
//   - optionally wholly inside double quotes, which are dropped;
//   - an optional sign: "-", "+" or "−" (U+2212, the minus of typeset text);
//   - digits, which may be grouped by threes counting left from the decimal separator, with one
//     group separator throughout: a blank, a no-break space (U+00A0), a narrow no-break space
//     (U+202F) or an apostrophe; the first group has 1 to 3 digits, every later one 3
//     («1 234 567,5», «12'345.5»);
//   - optionally a decimal separator, whatever the regional settings: a comma, a point or the
//     Arabic decimal separator «٫» (U+066B) that the Arabic and Persian regions write, with
//     digits on at least one side of it («5,», «.5», «2٫5»);
//   - optionally "E" or "e", a sign "+" or "-" and at least one digit.
// Its value is the one it stores as an item (StoredValue); a piece that is no number by these
// rules, or whose value lies beyond the doubles, gives nothing.
std::optional<double> ReadListNumber(std::string_view piece);

// Which of the comma and the point a table's numbers are written with as the decimal separator.
// A text is read with a decimal comma by the rules above (a point or «٫» is a decimal separator
// too, as a person may type it). With a decimal point, a comma is a group separator like a blank
// («1,234,567.5», as English tables write thousands), so «12,5» is no number.
enum class DecimalMark : std::uint8_t { Comma, Point };

struct ReadNumber {
  double value = 0;
  // Whether the double holds the number as written: false where it has more significant digits
  // than a double keeps, or lies beyond the doubles' range, and the nearest double stands for it.
  bool asWritten = true;
};
// A piece read by ReadListNumber's rules with the decimal mark given.
std::optional<ReadNumber> ReadNumberAs(std::string_view piece, DecimalMark mark);

}  // namespace statistika::core
