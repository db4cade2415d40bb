// SPDX-License-Identifier: MIT
#include "ui/list_reading_boxes.h"

#include "ui/message_boxes.h"

namespace statistika::ui {

std::optional<files::ListText> ReadListTextOrWarn(std::string_view utf8, int freePlaces,
                                                  const char* notDone) {
  files::ListTextReading read = files::ReadListText(utf8, freePlaces, notDone);
  if (!read.warning.isEmpty()) {
    ShowWarningBox(read.warning);
    return std::nullopt;
  }
  return std::move(read.list);
}

}  // namespace statistika::ui
