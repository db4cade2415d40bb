// SPDX-License-Identifier: MIT
#include "ui/list_reading_boxes.h"

#include "files/list_file.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

// Turns what the files functions report into an optional value: success hands the content on by
// move, and a failure shows its message in a box and gives nothing, so a caller has only to stop
// on an empty result.
std::optional<QByteArray> ReadListFileOrTell(const QString& path, const char* notDone) {
  files::DroppedFile file = files::ReadDroppedFile(path, files::kMaxListFileBytes, notDone);
  switch (file.outcome) {
    case files::DroppedFile::Outcome::Text:
      return std::move(file.text);
    case files::DroppedFile::Outcome::Unreadable:
      ShowErrorBox(file.message);
      break;
    case files::DroppedFile::Outcome::NotText:
      ShowWarningBox(file.message);
      break;
  }
  return std::nullopt;
}

std::optional<files::ListText> ReadListTextOrWarn(std::string_view utf8, int freePlaces,
                                                  const char* notDone) {
  files::ListTextReading read = files::ReadListText(utf8, freePlaces, notDone);
  // The warning alone decides: with one set, the list read beside it is dropped.
  if (!read.warning.isEmpty()) {
    ShowWarningBox(read.warning);
    return std::nullopt;
  }
  return std::move(read.list);
}

}  // namespace statistika::ui
