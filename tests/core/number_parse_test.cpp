// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace statistika::core {

namespace {

// A row of the grammar table. errorPosition 0 means the text is a number and must parse to value;
// otherwise it is the 1-based position of the character that cannot be accepted, one past the end
// when the text stops too early ("1e+" gives 4), and value is ignored.
struct ParseCase {
  const char* text;
  double value;
  int errorPosition;
};

TEST(ParseNumber, GrammarValuesAndErrorPositions) {
  // Leading spaces are skipped, but a leading tab or a trailing space is an error. A lone "." or a
  // bare exponent such as "e5" counts as 0, while an empty text or a lone sign does not.
  const ParseCase cases[] = {
      {"2.5", 2.5, 0},
      {"  -1.5e3", -1500, 0},
      {"+7", 7, 0},
      {" 7", 7, 0},
      {"5.", 5, 0},
      {".5", 0.5, 0},
      {".", 0, 0},
      {"e5", 0, 0},
      {"-.e-7", 0, 0},
      {"1E+2", 100, 0},
      {"0.1", 0.1, 0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0, 0},
      {"", 0, 1},
      {"   ", 0, 4},
      {"-", 0, 2},
      {"+ 1", 0, 2},
      {"1e", 0, 3},
      {"1e+", 0, 4},
      {"1ex", 0, 3},
      {"1,5", 0, 2},
      {"1.5.2", 0, 4},
      {"7 ", 0, 2},
      {"\t7", 0, 1},
      {"1-", 0, 2},
      {"abc", 0, 1},
      {"1\xC2\xB7"
       "5x",
       0, 2},  // positions count characters: "·" is one
      {"\xC4\x8D\xC5\xA1"
       "1x",
       0, 1},                    // "čš1x"
      {"12\xE2\x82\xAC", 0, 3},  // "12€"
  };
  for (const ParseCase& c : cases) {
    const ParsedNumber parsed = ParseNumber(c.text);
    EXPECT_EQ(parsed.errorPosition, c.errorPosition) << '"' << c.text << '"';
    if (c.errorPosition == 0) {
      EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
    }
  }
}

// The first case is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2; the tie goes to the
// even 2^53.
TEST(ParseNumber, ValueIsTheNearestDouble) {
  // Halfway cases and long digit strings, where a naive accumulation goes wrong.
  EXPECT_EQ(ParseNumber("9007199254740993").value, 9007199254740992.0);
  EXPECT_EQ(ParseNumber("0.30000000000000004").value, 0.1 + 0.2);
  EXPECT_EQ(ParseNumber("2.2250738585072014e-308").value, std::numeric_limits<double>::min());
  EXPECT_EQ(ParseNumber("1.7976931348623157e308").value, std::numeric_limits<double>::max());
  EXPECT_EQ(ParseNumber("0.000000000000000000000000000000000000000001e42").value, 1.0);
  EXPECT_EQ(ParseNumber("1000000000000000000000000000000000000000000e-42").value, 1.0);
  // The digits alone exceed the double range, so the exponent has to be taken into account before
  // the value can overflow.
  EXPECT_EQ(ParseNumber(std::string(400, '9') + "e-400").value, 1.0);
  // -0 == 0 holds, so only signbit can tell that the minus was kept.
  EXPECT_TRUE(std::signbit(ParseNumber("-0").value));
}

TEST(ParseNumber, ValuesBeyondTheDoubleRange) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ParseNumber("1e400").value, inf);
  EXPECT_EQ(ParseNumber("-1e5000").value, -inf);
  // This exponent does not fit a 64-bit integer; it must still act as a huge one and not wrap
  // round.
  EXPECT_EQ(ParseNumber("1e99999999999999999999999").value, inf);
  EXPECT_EQ(ParseNumber("1.8e308").value, inf);
  EXPECT_EQ(ParseNumber("1.79769313486232e308").value, inf);  // rounds to nearest: infinity
  EXPECT_EQ(ParseNumber("1e-400").value, 0.0);
  EXPECT_EQ(ParseNumber("1e-99999999999999999999999").value, 0.0);
  EXPECT_TRUE(std::signbit(ParseNumber("-1e-400").value));
  EXPECT_EQ(ParseNumber("5e-324").value, std::numeric_limits<double>::denorm_min());
  // The smallest subnormal is about 4.94e-324, and 2e-324 is less than half of it, so it rounds to
  // 0.
  EXPECT_EQ(ParseNumber("2e-324").value, 0.0);
  // A zero stays 0 whatever its exponent, where 1e400 above becomes infinity.
  EXPECT_EQ(ParseNumber("0e999999").value, 0.0);
}

}  // namespace

}  // namespace statistika::core
