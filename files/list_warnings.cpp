// SPDX-License-Identifier: MIT
#include "files/list_warnings.h"

#include "core/number_text.h"

namespace statistika::files {

namespace {

constexpr qsizetype kShownPieceLength = 40;

QString ItemsWord(long long count) {
  if (count == 1) return QStringLiteral("položku");
  if (count >= 2 && count <= 4) return QStringLiteral("položky");
  return QStringLiteral("položek");
}

QString ColumnsWord(long long count) {
  return count >= 2 && count <= 4 ? QStringLiteral("sloupce") : QStringLiteral("sloupců");
}

QString Decimal(long long value) { return QString::fromStdString(core::IntToStr(value)); }

}  // namespace

QString NotDoneEnding(const char* notDone) {
  return QStringLiteral(", ") + QString::fromUtf8(notDone) + u'.';
}

QString BadPieceText(int line, std::string_view piece, const char* notDone) {
  QString shown = QString::fromUtf8(piece.data(), std::ssize(piece));
  if (shown.size() > kShownPieceLength) {
    shown.truncate(kShownPieceLength);
    // Never half of a surrogate pair.
    if (shown.back().isHighSurrogate()) shown.chop(1);
    shown += u'…';
  }
  return QStringLiteral("POZOR, řádek %1 („%2“) není reálné číslo").arg(Decimal(line), shown) +
         NotDoneEnding(notDone);
}

QString TooManyItemsText(int freePlaces, long long pieceCount, const char* notDone) {
  if (freePlaces <= 0) {
    return QStringLiteral("POZOR, seznam je plný a nepojme žádnou z %1 vkládaných položek")
               .arg(Decimal(pieceCount)) +
           NotDoneEnding(notDone);
  }
  return QStringLiteral("POZOR, seznam pojme už jen %1 %2, vkládá se jich %3")
             .arg(Decimal(freePlaces), ItemsWord(freePlaces), Decimal(pieceCount)) +
         NotDoneEnding(notDone);
}

QString SeveralColumnsText(long long columnCount, const char* notDone) {
  return QStringLiteral("POZOR, text má %1 %2, vložte jen jeden sloupec čísel")
             .arg(Decimal(columnCount), ColumnsWord(columnCount)) +
         NotDoneEnding(notDone);
}

}  // namespace statistika::files
