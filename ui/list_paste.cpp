// SPDX-License-Identifier: MIT
// Lists pasted into the value field or dropped onto the window: every number becomes an item,
// or none does.
#include "core/column_text.h"
#include "ui/Unit1.h"
#include "ui/list_drop.h"
#include "ui/list_file.h"
#include "ui/list_warnings.h"
#include "ui/message_boxes.h"
#include "ui/value_edit.h"

namespace statistika::ui {

void TForm1::WireListInput() {
  Edit2->SetListPaste([this](const QString& text) { RunGuarded([&] { PasteList(text); }); });
  new TListDropTarget(
      this, [this](const QString& path) { RunGuarded([&] { DropListFile(path); }); },
      [this](const QString& text) { RunGuarded([&] { PasteList(text); }); });
}

void TForm1::PasteList(const QString& text) { AddListText(text.toUtf8().toStdString()); }

void TForm1::DropListFile(const QString& path) {
  const DroppedFile file = ReadDroppedFile(path);
  switch (file.outcome) {
    case DroppedFile::Outcome::Text:
      AddListText(std::string_view(file.text.constData(), file.text.size()));
      break;
    case DroppedFile::Outcome::Unreadable:
      ShowErrorBox(file.message);
      break;
    case DroppedFile::Outcome::NotText:
      ShowWarningBox(file.message);
      break;
  }
}

void TForm1::AddListText(std::string_view utf8) {
  const int freePlaces = core::ItemList::kCapacity - list_.Count();
  const core::ColumnText read = core::ReadColumnText(utf8, freePlaces);
  switch (read.outcome) {
    case core::ColumnText::Outcome::BadPiece:
      ShowWarningBox(BadPieceText(read.badLine, read.badPiece));
      return;
    case core::ColumnText::Outcome::TooMany:
      ShowWarningBox(TooManyItemsText(freePlaces, read.pieceCount));
      return;
    case core::ColumnText::Outcome::Read:
      break;
  }
  if (read.values.empty()) return;
  const int currentBefore = list_.Current();
  ChangeList(
      "nic nebylo přidáno",
      [&] {
        list_.AppendAll(read.values);
        ShowCurrentItem();
      },
      std::make_unique<AppendColumnStep>(list_, Refresher(), currentBefore, read.values));
}

}  // namespace statistika::ui
