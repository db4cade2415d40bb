// SPDX-License-Identifier: MIT
// Lists pasted into the value field or dropped onto the window: every number becomes an item,
// or none does.
#include "ui/list_paste.h"

#include <QLineEdit>

#include "core/column_text.h"
#include "core/number_text.h"
#include "ui/Unit1.h"
#include "ui/list_drop.h"
#include "ui/list_file.h"
#include "ui/message_boxes.h"
#include "ui/value_edit.h"

namespace statistika::ui {

namespace {

constexpr qsizetype kShownPieceLength = 40;

QString ItemsWord(long long count) {
  if (count == 1) return QStringLiteral("položku");
  if (count >= 2 && count <= 4) return QStringLiteral("položky");
  return QStringLiteral("položek");
}

QString Decimal(long long value) { return QString::fromStdString(core::IntToStr(value)); }

}  // namespace

QString BadPieceText(int line, std::string_view piece) {
  QString shown = QString::fromUtf8(piece.data(), std::ssize(piece));
  if (shown.size() > kShownPieceLength) {
    shown.truncate(kShownPieceLength);
    // Never half of a surrogate pair.
    if (shown.back().isHighSurrogate()) shown.chop(1);
    shown += u'…';
  }
  return QStringLiteral("POZOR, řádek %1 („%2“) není reálné číslo, nic nebylo přidáno.")
      .arg(Decimal(line), shown);
}

QString TooManyItemsText(int freePlaces, long long pieceCount) {
  if (freePlaces <= 0) {
    return QStringLiteral(
               "POZOR, seznam je plný a nepojme žádnou z %1 vkládaných položek, nic "
               "nebylo přidáno.")
        .arg(Decimal(pieceCount));
  }
  return QStringLiteral("POZOR, seznam pojme už jen %1 %2, vkládá se jich %3, nic nebylo přidáno.")
      .arg(Decimal(freePlaces), ItemsWord(freePlaces), Decimal(pieceCount));
}

void TForm1::WireListInput() {
  Edit2->SetListPaste([this](const QString& text) { RunGuarded([&] { PasteList(text); }); });
  new TListDropTarget(
      this, [this](const QString& path) { RunGuarded([&] { DropListFile(path); }); },
      [this](const QString& text) { RunGuarded([&] { PasteList(text); }); });
}

void TForm1::PasteList(const QString& text) { AddListText(text.toUtf8().toStdString()); }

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

std::optional<std::vector<double>> ReadListTextOrWarn(std::string_view utf8, int freePlaces) {
  core::ColumnText read = core::ReadColumnText(utf8, freePlaces);
  switch (read.outcome) {
    case core::ColumnText::Outcome::BadPiece:
      ShowWarningBox(BadPieceText(read.badLine, read.badPiece));
      return std::nullopt;
    case core::ColumnText::Outcome::TooMany:
      ShowWarningBox(TooManyItemsText(freePlaces, read.pieceCount));
      return std::nullopt;
    case core::ColumnText::Outcome::Read:
      break;
  }
  return std::move(read.values);
}

void TForm1::DropListFile(const QString& path) {
  if (const std::optional<QByteArray> text = ReadListFileOrTell(path)) {
    AddListText(std::string_view(text->constData(), text->size()));
  }
}

void TForm1::AddListText(std::string_view utf8) {
  const std::optional<std::vector<double>> values =
      ReadListTextOrWarn(utf8, core::ItemList::kCapacity - list_.Count());
  if (!values || values->empty()) return;
  const int currentBefore = list_.Current();
  ChangeList(
      "nic nebylo přidáno",
      [&] {
        list_.AppendAll(*values);
        ShowCurrentItem();
      },
      std::make_unique<AppendColumnStep>(list_, Refresher(), currentBefore, *values));
}

}  // namespace statistika::ui
