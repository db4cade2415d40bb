// SPDX-License-Identifier: MIT
// A list dropped onto the window, pasted or opened, read, or the box that tells why it is not.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

#include "files/list_reading.h"
#include "files/list_warnings.h"

namespace statistika::ui {

// The bytes of a text file dropped or opened as a list, or nothing after the box that says why
// it is not read. Each message ends in what was not done, notDone.
std::optional<QByteArray> ReadListFileOrTell(const QString& path,
                                             const char* notDone = files::kNothingAdded);

// The numbers of a list's text for a list with freePlaces free places, or nothing after the
// warning that says why none is taken.
std::optional<files::ListText> ReadListTextOrWarn(std::string_view utf8, int freePlaces,
                                                  const char* notDone = files::kNothingAdded);

}  // namespace statistika::ui
