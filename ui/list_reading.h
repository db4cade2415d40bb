// SPDX-License-Identifier: MIT
// Reading a list dropped onto the window, pasted or opened, with the box that tells why when it
// cannot be read.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/list_warnings.h"

namespace statistika::ui {

// The bytes of a text file dropped or opened as a list, or nothing after the box that says why
// it is not read. Each message ends in what was not done, notDone.
std::optional<QByteArray> ReadListFileOrTell(const QString& path,
                                             const char* notDone = kNothingAdded);

struct ListText {
  std::vector<double> values;
  std::string heading;  // the line skipped as the column's heading; empty for none
};

// The numbers of a list's text for a list with freePlaces free places, or nothing after the
// warning that says why none is taken.
std::optional<ListText> ReadListTextOrWarn(std::string_view utf8, int freePlaces,
                                           const char* notDone = kNothingAdded);

}  // namespace statistika::ui
