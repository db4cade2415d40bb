// SPDX-License-Identifier: MIT
#include "ui/list_reading.h"

#include "core/column_text.h"
#include "ui/list_file.h"
#include "ui/list_warnings.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

std::optional<QByteArray> ReadListFileOrTell(const QString& path) {
  DroppedFile file = ReadDroppedFile(path);
  switch (file.outcome) {
    case DroppedFile::Outcome::Text:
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

std::optional<ListText> ReadListTextOrWarn(std::string_view utf8, int freePlaces) {
  core::ColumnText read = core::ReadColumnText(utf8, freePlaces);
  switch (read.outcome) {
    case core::ColumnText::Outcome::BadPiece:
      ShowWarningBox(BadPieceText(read.badLine, read.badPiece));
      return std::nullopt;
    case core::ColumnText::Outcome::TooMany:
      ShowWarningBox(TooManyItemsText(freePlaces, read.pieceCount));
      return std::nullopt;
    case core::ColumnText::Outcome::SeveralColumns:
      ShowWarningBox(SeveralColumnsText(read.columnCount));
      return std::nullopt;
    case core::ColumnText::Outcome::Read:
      break;
  }
  return ListText{std::move(read.values), std::move(read.heading)};
}

}  // namespace statistika::ui
