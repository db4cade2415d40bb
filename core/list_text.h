// SPDX-License-Identifier: MIT
// The text of a saved list: what "Uložit seznam" writes and "Otevřít seznam…" reads back.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace statistika::core {

// UTF-8, one item a line in entry order, each line ending in LF: a spreadsheet opens it as one
// column. A list opened from a file under a heading keeps it as its first line, quoted where it
// could otherwise be split or taken for a number, so that it reads back as the heading
// (IsHeadingText); an empty heading writes none, and so does one that no line keeps (without a
// letter, of several lines). Each item is written as the window shows it (ItemText): the shortest
// digits that read back to the same double, with the regional decimal separator, so a list read
// back has the same items bit for bit, under any regional settings.
std::string ListFileText(std::span<const double> items, std::string_view heading = {});

}  // namespace statistika::core
