// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/number_text.h"
#include "separator.h"

namespace statistika::core {

namespace {

struct FormatCase {
  double value;
  const char* comma;  // the text under a decimal comma
};

TEST(FormatNumber, FixedAndScientificNotation) {
  const FormatCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {2.5, "2,5"},
      {-2.5, "-2,5"},
      {1234.5, "1234,5"},
      {1500, "1500"},
      {0.05, "0,05"},
      {123.45, "123,45"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {-2.5e-7, "-2,5E-7"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {999999999999999.5, "1E15"},  // the notation is chosen after rounding
      {1234567890123456.0, "1,23456789012346E15"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3.0, "0,333333333333333"},
      {2.0 / 3.0, "0,666666666666667"},
      {0.00099999999999999999, "0,001"},
      {0.000099999999999999995, "0,0001"},
      {1e100, "1E100"},
      {-1.5e-300, "-1,5E-300"},
      {std::numeric_limits<double>::max(), "1,79769313486232E308"},
      // A subnormal shows the digits it holds: its shortest decimal that reads back as it.
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {1e-320, "1E-320"},
      {-2.5e-315, "-2,5E-315"},
      {std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min(),
       "2,2250738585072E-308"},
      {123456789012345678.0, "1,23456789012346E17"},
  };
  ScopedSeparator comma(U',');
  for (const FormatCase& c : cases) EXPECT_EQ(FormatNumber(c.value), c.comma) << c.value;
}

TEST(FormatNumber, SeparatorFollowsTheSetting) {
  {
    ScopedSeparator point(U'.');
    EXPECT_EQ(FormatNumber(2.5), "2.5");
    EXPECT_EQ(FormatNumber(-2.5e-7), "-2.5E-7");
  }
  {
    ScopedSeparator arabic(U'\u066B');  // a separator outside ASCII is written in UTF-8
    EXPECT_EQ(FormatNumber(2.5),
              "2\xD9\xAB"
              "5");
  }
}

// An item shows every digit it holds, up to 17, and no more than it needs to read back as itself,
// laid out as the figures are.
TEST(ItemText, ShortestDigitsThatReadBack) {
  const FormatCase cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {2.5, "2,5"},
      {0.1, "0,1"},
      {123456789012345.0, "123456789012345"},              // 15 digits, as a figure
      {-6.60611525400732e-300, "-6,60611525400732E-300"},  // 15 digits with an exponent
      {100000000000000.1, "100000000000000,1"},            // 16 digits
      {100000000000000.2, "100000000000000,2"},
      {100000000000000.4, "100000000000000,4"},
      {999999999999999.9, "999999999999999,9"},
      {1.0 / 3.0, "0,3333333333333333"},
      {0.12345678901234568, "0,12345678901234568"},  // 17 digits
      {0.1 + 0.2, "0,30000000000000004"},
      {1234567890123456.0, "1,234567890123456E15"},
      {123456789012345678.0, "1,2345678901234568E17"},
      {1e21, "1E21"},
      {0.0001, "0,0001"},
      {1e-7, "1E-7"},
      {1e-320, "1E-320"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {std::numeric_limits<double>::max(), "1,7976931348623157E308"},
      {-std::numeric_limits<double>::min(), "-2,2250738585072014E-308"},
  };
  ScopedSeparator comma(U',');
  for (const FormatCase& c : cases) EXPECT_EQ(ItemText(c.value), c.comma) << c.value;
}

// An item of up to 15 digits reads exactly as the same value shown as a figure.
TEST(ItemText, ShortItemsReadAsFigures) {
  std::mt19937_64 random(28);
  std::uniform_int_distribution<long long> digits(-999999999999999, 999999999999999);
  std::uniform_int_distribution<int> exponent(-330, 300);
  for (int n = 0; n < 100000; ++n) {
    const std::string text = IntToStr(digits(random)) + "e" + IntToStr(exponent(random));
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    if (x == 0) continue;
    ASSERT_EQ(ItemText(x), FormatNumber(x)) << text;
  }
}

TEST(FormatNumber, RoundsToEighteenDigitsBeforeFifteen) {
  // 1234567890123.453125 has 19 digits: the tie at the 18th goes to the even ...45312.
  EXPECT_EQ(FormatNumber(1234567890123.453125), "1234567890123.45");
  // Exactly 2.421072493769444999855…: 18 digits give ...444|500, and that 5 raises the 15th
  // digit, where a single rounding to 15 digits would give 2.42107249376944.
  EXPECT_EQ(FormatNumber(2.421072493769445), "2.42107249376945");
  // Fifteen nines carry into a new leading digit.
  EXPECT_EQ(FormatNumber(9.9999999999999995), "10");
  EXPECT_EQ(FormatNumber(-0.99999999999999995), "-1");
}

TEST(FormatNumber, RandomDoublesRoundToFifteenDigitsAndReadBack) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
  for (int n = 0; n < 200000; ++n) {
    double x = n % 2 ? ordinary(random) : std::bit_cast<double>(bits(random));
    if (!std::isfinite(x) || x == 0) continue;
    const std::string text = FormatNumber(x);

    // Reading the text back gives the same text.
    const ParsedNumber back = ParseNumber(text);
    ASSERT_EQ(back.errorPosition, 0) << text;
    ASSERT_EQ(FormatNumber(back.value), text) << x;

    // The text is x rounded to 15 significant digits. The only other answer allowed is the
    // one that the first rounding to 18 digits makes: digits 16 to 18 were 499 and became 500.
    char direct[40];
    *std::to_chars(direct, direct + sizeof direct, x, std::chars_format::scientific, 14).ptr = 0;
    double directValue = 0;
    std::from_chars(direct, direct + sizeof direct, directValue);
    if (back.value != directValue) {
      char eighteen[40];
      *std::to_chars(eighteen, eighteen + sizeof eighteen, std::fabs(x),
                     std::chars_format::scientific, 17)
           .ptr = 0;
      ASSERT_EQ(std::string(eighteen).substr(16, 3), "500") << x << " " << text;
    }
  }
}

}  // namespace

}  // namespace statistika::core
