// SPDX-License-Identifier: MIT
// Reading a list pasted, dropped onto the window or opened, and the warnings when it cannot be.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace statistika::ui {

// "POZOR, řádek 7 („abc“) není reálné číslo, nic nebylo přidáno."; a piece too long to read in
// a message box is cut short with "…".
QString BadPieceText(int line, std::string_view piece);

// The list can take freePlaces more items but pieceCount came: how many more it can take,
// with the Czech plural ("1 položku", "3 položky", "5 položek").
QString TooManyItemsText(int freePlaces, long long pieceCount);

// The bytes of a text file dropped or opened as a list, or nothing after the box that says why
// it is not read.
std::optional<QByteArray> ReadListFileOrTell(const QString& path);

// The numbers of a list's text for a list with freePlaces free places, or nothing after the
// warning that says why none is taken.
std::optional<std::vector<double>> ReadListTextOrWarn(std::string_view utf8, int freePlaces);

}  // namespace statistika::ui
