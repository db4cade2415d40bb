// SPDX-License-Identifier: MIT
// Lists pasted into the value field or dropped onto the window: every number becomes an item,
// or none does.
#include "ui/Unit1.h"
#include "ui/list_drop.h"
#include "ui/list_reading_boxes.h"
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

// A dropped file adds its items to the list, which loses nothing: it asks no question.
void TForm1::DropListFile(const QString& path) {
  if (const std::optional<QByteArray> text = ReadListFileOrTell(path)) {
    AddListText(std::string_view(text->constData(), text->size()));
  }
}

void TForm1::AddListText(std::string_view utf8) {
  const std::optional<files::ListText> read =
      ReadListTextOrWarn(utf8, core::ItemList::kCapacity - list_.Count());
  if (!read || read->values.empty()) return;
  const std::vector<double>& values = read->values;
  const int currentBefore = list_.Current();
  ChangeList(
      "nic nebylo přidáno",
      [&] {
        list_.AppendAll(values);
        ShowCurrentItem();
      },
      std::make_unique<AppendColumnStep>(list_, Refresher(), currentBefore, values));
}

}  // namespace statistika::ui
