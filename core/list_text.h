// SPDX-License-Identifier: MIT
// The text of a saved list: what "Uložit seznam" writes and "Otevřít seznam…" reads back.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace statistika::core {

// UTF-8, one item a line in entry order, each line ending in LF: a spreadsheet opens it as one
// column. A list opened from a file under a heading (ReadColumnText) keeps it as its first line;
// an empty heading writes none. Each number has the shortest digits that read back to the same
// double (std::to_chars), with the regional decimal separator (DecimalSeparator) in place of ".",
// so a list read back by ReadColumnText has the same items bit for bit. The 15 digits of the fields
// would lose digits.
std::string ListFileText(std::span<const double> items, std::string_view heading = {});

// Appends one item to text as a saved list writes it: «0,1», «1e-320», «-2,5e+20».
void AppendItemText(std::string& text, double item);

}  // namespace statistika::core
