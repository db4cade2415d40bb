// SPDX-License-Identifier: MIT
#include "files/list_warnings.h"

#include <gtest/gtest.h>

#include <string>

namespace statistika::files {

namespace {

// Pins the exact wording of three Czech warnings. Two tests walk tables of a count and its
// sentence, with counts on both sides of each change in the noun: 1 položku, 2 to 4 položky, from
// 5 položek. The third gives a piece too long to quote whole.
TEST(ListWarnings, CzechPluralOfTheFreePlaces) {
  const std::pair<int, const char*> rows[] = {
      {1, "POZOR, seznam pojme už jen 1 položku, vkládá se jich 12, nic nebylo přidáno."},
      {2, "POZOR, seznam pojme už jen 2 položky, vkládá se jich 12, nic nebylo přidáno."},
      {4, "POZOR, seznam pojme už jen 4 položky, vkládá se jich 12, nic nebylo přidáno."},
      {5, "POZOR, seznam pojme už jen 5 položek, vkládá se jich 12, nic nebylo přidáno."},
      {11, "POZOR, seznam pojme už jen 11 položek, vkládá se jich 12, nic nebylo přidáno."},
      {0,
       "POZOR, seznam je plný a nepojme žádnou z 12 vkládaných položek, nic nebylo "
       "přidáno."},
  };
  for (const auto& [freePlaces, text] : rows) {
    EXPECT_EQ(TooManyItemsText(freePlaces, 12), QString::fromUtf8(text));
  }
}

// Rows 4 and 5 stand on either side of the change from sloupce to sloupců. Row 11 would fail if
// the form were chosen by the last digit.
TEST(ListWarnings, CzechPluralOfTheColumns) {
  const std::pair<long long, const char*> rows[] = {
      {2, "POZOR, text má 2 sloupce, vložte jen jeden sloupec čísel, nic nebylo přidáno."},
      {4, "POZOR, text má 4 sloupce, vložte jen jeden sloupec čísel, nic nebylo přidáno."},
      {5, "POZOR, text má 5 sloupců, vložte jen jeden sloupec čísel, nic nebylo přidáno."},
      {11, "POZOR, text má 11 sloupců, vložte jen jeden sloupec čísel, nic nebylo přidáno."},
  };
  for (const auto& [columns, text] : rows) {
    EXPECT_EQ(SeveralColumnsText(columns), QString::fromUtf8(text));
  }
}

TEST(ListWarnings, LongBadPieceIsCutShort) {
  // The piece is 102 bytes long, 100 letters and a two-byte character; the message keeps the first
  // 40 and an ellipsis.
  EXPECT_EQ(BadPieceText(3, std::string(100, 'x') + "\xC4\x8D"),
            QStringLiteral("POZOR, řádek 3 („%1…“) není reálné číslo, nic nebylo přidáno.")
                .arg(QString(40, u'x')));
}

}  // namespace

}  // namespace statistika::files
