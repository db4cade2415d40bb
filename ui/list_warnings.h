// SPDX-License-Identifier: MIT
// The warnings of a list pasted or dropped onto the window.
#pragma once

#include <QString>
#include <string_view>

namespace statistika::ui {

// "POZOR, řádek 7 („abc“) není reálné číslo, nic nebylo přidáno."; a piece too long to read in
// a message box is cut short with "…".
QString BadPieceText(int line, std::string_view piece);

// The list can take freePlaces more items but pieceCount came: how many more it can take,
// with the Czech plural ("1 položku", "3 položky", "5 položek").
QString TooManyItemsText(int freePlaces, long long pieceCount);

// A table of columnCount columns came where a list is one: "POZOR, text má 2 sloupce, vložte jen
// jeden sloupec čísel, nic nebylo přidáno."
QString SeveralColumnsText(long long columnCount);

}  // namespace statistika::ui
