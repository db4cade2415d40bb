// SPDX-License-Identifier: MIT
// Reading a list dropped onto the window, pasted or opened: its numbers, or the message that
// tells why it cannot be read.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "files/list_warnings.h"

namespace statistika::files {

struct ListText {
  std::vector<double> values;
  std::string heading;  // the line skipped as the column's heading; empty for none
};

// The numbers of a list's text for a list with freePlaces free places, or the warning that says
// why none is taken (empty when they were read). The warning ends in what was not done, notDone.
struct ListTextReading {
  ListText list;
  QString warning;
};
ListTextReading ReadListText(std::string_view utf8, int freePlaces,
                             const char* notDone = kNothingAdded);

}  // namespace statistika::files
