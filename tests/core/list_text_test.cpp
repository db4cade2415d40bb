// SPDX-License-Identifier: MIT
// The saved list's text, and its reading back by the reader of pasted and dropped lists.
#include "core/list_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/column_text.h"
#include "core/item_list.h"
#include "separator.h"

namespace statistika::core {

namespace {

using Limits = std::numeric_limits<double>;

struct SmallListCase {
  const char* name;
  char32_t separator;
  std::string text;
};

class SmallList : public ::testing::TestWithParam<SmallListCase> {};

// Each item as the window shows it: shortest digits, never the figures' 15, so 0.1 stays 0.1
// and 1/3 keeps its 16 digits, with the figures' exponent form.
TEST_P(SmallList, IsWrittenLineByLine) {
  const ScopedSeparator separator(GetParam().separator);
  const std::vector<double> items{1,        -2.5, 0.1, 1.0 / 3, 1e-7, 123456789012345678.0,
                                  1.5e-300, -0.0, 1e21};
  EXPECT_EQ(ListFileText(items), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, SmallList,
    ::testing::Values(
        SmallListCase{"Point", U'.',
                      "1\n-2.5\n0.1\n0.3333333333333333\n1E-7\n1.2345678901234568E17\n1.5E-300\n"
                      "-0\n1E21\n"},
        SmallListCase{"Comma", U',',
                      "1\n-2,5\n0,1\n0,3333333333333333\n1E-7\n1,2345678901234568E17\n1,5E-300\n"
                      "-0\n1E21\n"},
        // A separator beyond ASCII is written in UTF-8.
        SmallListCase{"ArabicDecimalSeparator", U'\u066B',
                      "1\n-2\u066B5\n0\u066B1\n0\u066B3333333333333333\n1E-7\n"
                      "1\u066B2345678901234568E17\n1\u066B5E-300\n-0\n1E21\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ListFileText, EmptyListIsAnEmptyText) { EXPECT_EQ(ListFileText({}), ""); }

// A heading the list was opened under is its first line again, and is skipped when read back.
TEST(ListFileText, HeadingIsTheFirstLine) {
  const std::vector<double> items{1.5, -2};
  const std::string text = ListFileText(items, "V\xC3\xBD\xC5\xA1ka [cm]");
  EXPECT_EQ(text, "V\xC3\xBD\xC5\xA1ka [cm]\n1.5\n-2\n");
  const ColumnText read = ReadColumnText(text, ItemList::kCapacity);
  EXPECT_EQ(read.values, items);
  EXPECT_EQ(read.heading, "V\xC3\xBD\xC5\xA1ka [cm]");
  EXPECT_EQ(ListFileText({}, "Hodnota"), "Hodnota\n");
}

int ShortestDigitCount(double x) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* c = text; c != end && *c != 'e'; ++c) digits += *c >= '0' && *c <= '9';
  return digits;
}

// A full list of items that need all 17 digits, spread over the whole range of magnitudes.
std::vector<double> SeventeenDigitItems() {
  std::mt19937_64 random(2024);
  std::vector<double> items;
  while (items.size() < static_cast<std::size_t>(ItemList::kCapacity)) {
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x) && ShortestDigitCount(x) == 17) items.push_back(x);
  }
  return items;
}

void ExpectSameBits(const std::vector<double>& read, const std::vector<double>& written) {
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read[i]), std::bit_cast<std::uint64_t>(written[i]))
        << "item " << i + 1 << ": " << written[i];
  }
}

class RoundTrip : public ::testing::TestWithParam<char32_t> {};

TEST_P(RoundTrip, FullListOfSeventeenDigitItemsReadsBackBitForBit) {
  const ScopedSeparator separator(GetParam());
  const std::vector<double> items = SeventeenDigitItems();
  const ColumnText read = ReadColumnText(ListFileText(items), ItemList::kCapacity);
  ASSERT_EQ(read.outcome, ColumnText::Outcome::Read) << read.badLine << ": " << read.badPiece;
  ExpectSameBits(read.values, items);
}

// The ends of the range: the largest double, the smallest normal and subnormal ones, zero's sign.
TEST_P(RoundTrip, ExtremesReadBackBitForBit) {
  const ScopedSeparator separator(GetParam());
  const std::vector<double> items{Limits::max(),
                                  -Limits::max(),
                                  Limits::min(),
                                  Limits::denorm_min(),
                                  -Limits::denorm_min(),
                                  -0.0,
                                  0.0,
                                  1e-310,
                                  0.1 + 0.2};
  const ColumnText read = ReadColumnText(ListFileText(items), ItemList::kCapacity);
  ASSERT_EQ(read.outcome, ColumnText::Outcome::Read) << read.badLine << ": " << read.badPiece;
  ExpectSameBits(read.values, items);
}

// A list saved under any region reads back under any other: the reader takes every separator.
INSTANTIATE_TEST_SUITE_P(Separators, RoundTrip, ::testing::Values(U'.', U',', U'\u066B'),
                         [](const auto& row) {
                           return row.param == U'.'   ? "Point"
                                  : row.param == U',' ? "Comma"
                                                      : "ArabicDecimalSeparator";
                         });

}  // namespace

}  // namespace statistika::core
