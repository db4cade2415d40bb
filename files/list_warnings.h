// SPDX-License-Identifier: MIT
// The warnings of a list pasted or dropped onto the window.
#pragma once

#include <QString>
#include <string_view>

namespace statistika::files {

// What a refused list did not do: the clause that ends each of its messages, UTF-8.
inline constexpr char kNothingAdded[] = "nic nebylo přidáno";     // a paste or a dropped file
inline constexpr char kListNotOpened[] = "seznam nebyl otevřen";  // a file opened in place
// The end of a message: ", nic nebylo přidáno."
QString NotDoneEnding(const char* notDone);

// "POZOR, řádek 7 („abc“) není reálné číslo, nic nebylo přidáno."; a piece too long to read in
// a message box is cut short with "…".
QString BadPieceText(int line, std::string_view piece, const char* notDone = kNothingAdded);

// The list can take freePlaces more items but pieceCount came: how many more it can take,
// with the Czech plural ("1 položku", "3 položky", "5 položek").
QString TooManyItemsText(int freePlaces, long long pieceCount, const char* notDone = kNothingAdded);

// A table of columnCount columns came where a list is one: "POZOR, text má 2 sloupce, vložte jen
// jeden sloupec čísel, nic nebylo přidáno."
QString SeveralColumnsText(long long columnCount, const char* notDone = kNothingAdded);

}  // namespace statistika::files
