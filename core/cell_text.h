// SPDX-License-Identifier: MIT
// What a cell of a pasted or opened table says, beside a number: a missing value, a column's
// name, or a text that is neither.
#pragma once

#include <string_view>

#include "core/list_number.h"

namespace statistika::core {

// A text is a list when it holds a line break (CR or LF), a tab or a semicolon: what a
// spreadsheet's copied cells look like. Any other text is one value, to be typed or pasted into
// the value field as it is.
bool IsListText(std::string_view text);

// The marks that the files people have put in a cell for a missing value: «NA» (R), «NaN» and
// «nan» (Python, numpy), «#N/A» (spreadsheets), «N/A». An empty cell is missing as well.
bool IsMissingMark(std::string_view cell);

// Whether a UTF-8 text holds a letter of the Latin, Greek or Cyrillic alphabets. Symbols and
// punctuation («—», «€», «#») are none.
bool HasLetter(std::string_view utf8);

// Whether a cell of a table's first row is a column's name: a text with a letter that is no
// number («1e5») and no missing value's mark. A cell that starts as a number does («5x», «-2a»,
// «,5 kg») is a mistyped number, so that no number is dropped without a word, unless it was
// written in quotes, which make it a text («"2. měření"»).
bool IsHeadingText(std::string_view cell, bool quoted, DecimalMark mark);

}  // namespace statistika::core
