// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "separator.h"

namespace statistika::core {

namespace {

struct ParseCase {
  const char* text;
  double value;
  int errorPosition;
};

TEST(ParseNumber, GrammarValuesAndErrorPositions) {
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

TEST(ParseNumber, ValueIsTheNearestDouble) {
  // Halfway cases and long digit strings, where a naive accumulation goes wrong.
  EXPECT_EQ(ParseNumber("9007199254740993").value, 9007199254740992.0);
  EXPECT_EQ(ParseNumber("0.30000000000000004").value, 0.1 + 0.2);
  EXPECT_EQ(ParseNumber("2.2250738585072014e-308").value, std::numeric_limits<double>::min());
  EXPECT_EQ(ParseNumber("1.7976931348623157e308").value, std::numeric_limits<double>::max());
  EXPECT_EQ(ParseNumber("0.000000000000000000000000000000000000000001e42").value, 1.0);
  EXPECT_EQ(ParseNumber("1000000000000000000000000000000000000000000e-42").value, 1.0);
  EXPECT_EQ(ParseNumber(std::string(400, '9') + "e-400").value, 1.0);
  EXPECT_TRUE(std::signbit(ParseNumber("-0").value));
}

TEST(ParseNumber, ValuesBeyondTheDoubleRange) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ParseNumber("1e400").value, inf);
  EXPECT_EQ(ParseNumber("-1e5000").value, -inf);
  EXPECT_EQ(ParseNumber("1e99999999999999999999999").value, inf);
  EXPECT_EQ(ParseNumber("1.8e308").value, inf);
  EXPECT_EQ(ParseNumber("1.79769313486232e308").value, inf);  // rounds to nearest: infinity
  EXPECT_EQ(ParseNumber("1e-400").value, 0.0);
  EXPECT_EQ(ParseNumber("1e-99999999999999999999999").value, 0.0);
  EXPECT_TRUE(std::signbit(ParseNumber("-1e-400").value));
  EXPECT_EQ(ParseNumber("5e-324").value, std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(ParseNumber("2e-324").value, 0.0);
  EXPECT_EQ(ParseNumber("0e999999").value, 0.0);
}

TEST(ParseValueText, RepairsOneCharacterOnce) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"2,5", 2.5},
      {",5", 0.5},
      {"-1,5e3", -1500},
      {"1 000", 1},
      {"5x", 5},
      {"x", 0},
      {"7 ", 7},
      {" 7", 7},
      {"7  ", std::nullopt},
      {"1,5,3", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"2\xC2\xB7"
       "5",
       2.5},                    // "2·5": the multi-byte character is replaced whole
      {"1e400", std::nullopt},  // too large for a double
      {"-1e5000", std::nullopt},
      {"1,5e400", std::nullopt},
      {"1e-400", 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseValueText(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ParseValueText, TheLargestDoubleStoresBackFromItsDisplay) {
  // The display text of the doubles at the top of the range lies above the largest double; up to
  // that text exactly, a value reads as the largest double, and beyond it is refused.
  constexpr double kMax = std::numeric_limits<double>::max();
  const std::string displayedDigits = "179769313486232";
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1,79769313486232E308", kMax},
      {"-1.79769313486232e308", -kMax},
      {"1.79769313486232e308", kMax},
      {"0.000179769313486232e312", kMax},
      {displayedDigits + std::string(294, '0'), kMax},
      {"-" + displayedDigits + std::string(294, '0') + ".000", -kMax},
      {"1.7976931348623158e308", kMax},  // rounds to infinity, yet below the display
      {"17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
       "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
       "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
       "168738177180919299881250404026184124858368",
       kMax},  // the largest double's own exact text
      {"1.797693134862320000001e308", std::nullopt},
      {"-1.797693134862320000001e308", std::nullopt},
      {displayedDigits + std::string(293, '0') + "1", std::nullopt},
      {"1.79769313486233e308", std::nullopt},
      {"1.8e308", std::nullopt},
      {"1.79769313486232e309", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseValueText(c.text), c.value) << '"' << c.text << '"';
  }
  // Every double at the top of the range displays as that text, and the text stores back.
  ScopedSeparator comma(U',');
  for (double v : {kMax, -kMax, std::nextafter(kMax, 0.0)}) {
    const std::string text = FormatNumber(v);
    EXPECT_EQ(text, v > 0 ? "1,79769313486232E308" : "-1,79769313486232E308");
    const std::optional<double> stored = ParseValueText(text);
    ASSERT_TRUE(stored.has_value()) << text;
    EXPECT_EQ(FormatNumber(*stored), text);
  }
  EXPECT_EQ(ParseValueText(FormatNumber(kMax)), kMax);
}

TEST(ParseValueText, SurvivesArbitraryBytes) {
  std::string text;
  for (int i = 0; i < 4096; ++i) text += static_cast<char>((i * 37) & 0xFF);
  EXPECT_FALSE(ParseValueText(text).has_value());
  EXPECT_FALSE(ParseValueText(std::string(100000, '9') + "e-99999x9").has_value());
  EXPECT_EQ(ParseValueText(std::string("\x80"
                                       "5")),
            0.5);  // a stray byte is one character
}

}  // namespace

}  // namespace statistika::core
