// SPDX-License-Identifier: MIT
#include "ui/list_reading.h"

#include "core/column_text.h"
#include "ui/list_file.h"
#include "ui/list_warnings.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

// Nothing is returned only after a box: an error box for a file that cannot be read, a warning for
// one that is not text. The caller therefore just stops.
std::optional<QByteArray> ReadListFileOrTell(const QString& path, const char* notDone) {
  DroppedFile file = ReadDroppedFile(path, kMaxListFileBytes, notDone);
  switch (file.outcome) {
    case DroppedFile::Outcome::Text:
      // file is local, so its bytes can be moved out; a member is not moved by a plain return.
      return std::move(file.text);
    case DroppedFile::Outcome::Unreadable:
      ShowErrorBox(file.message);
      break;
    case DroppedFile::Outcome::NotText:
      ShowWarningBox(file.message);
      break;
  }
  return std::nullopt;
}

// The list is taken whole or not at all: with 3 free places and 5 numbers, the outcome TooMany
// warns with both counts and not even the first 3 are returned.
std::optional<ListText> ReadListTextOrWarn(std::string_view utf8, int freePlaces,
                                           const char* notDone) {
  core::ColumnText read = core::ReadColumnText(utf8, freePlaces);
  switch (read.outcome) {
    case core::ColumnText::Outcome::BadPiece:
      ShowWarningBox(BadPieceText(read.badLine, read.badPiece, notDone));
      return std::nullopt;
    case core::ColumnText::Outcome::TooMany:
      ShowWarningBox(TooManyItemsText(freePlaces, read.pieceCount, notDone));
      return std::nullopt;
    case core::ColumnText::Outcome::SeveralColumns:
      ShowWarningBox(SeveralColumnsText(read.columnCount, notDone));
      return std::nullopt;
    case core::ColumnText::Outcome::Read:
      break;
  }
  return ListText{std::move(read.values), std::move(read.heading)};
}

}  // namespace statistika::ui
