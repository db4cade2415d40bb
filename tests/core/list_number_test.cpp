// SPDX-License-Identifier: MIT
#include "core/list_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "separator.h"

namespace statistika::core {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

struct Accepted {
  const char* piece;
  double value;
};

TEST(ReadListNumber, AcceptedForms) {
  const Accepted rows[] = {
      {"5", 5},
      {"-5", -5},
      {"+5", 5},
      {"\xE2\x88\x92"
       "5",
       -5},  // "−5", the typographic minus
      {"2,5", 2.5},
      {"2.5", 2.5},
      {"5,", 5},
      {",5", 0.5},
      // The separator of the Arabic and Persian regions, whatever the regional settings.
      {"2\xD9\xAB"
       "5",
       2.5},
      {"-1 234\xD9\xAB"
       "5e-3",
       -1.2345},
      {"-.5", -0.5},
      {"007", 7},
      {"1234567", 1234567},
      {"1 000", 1000},
      {"1 234 567,25", 1234567.25},
      {"1\xC2\xA0"
       "234,5",
       1234.5},  // no-break space
      {"12\xE2\x80\xAF"
       "345\xE2\x80\xAF"
       "678",
       12345678},  // narrow no-break space
      {"123'456.5", 123456.5},
      {"\xE2\x88\x92"
       "1 234,5",
       -1234.5},
      {"1,5e3", 1500},
      {"1E-2", 0.01},
      {"2e+3", 2000},
      {"1 234e3", 1234000},
      {"\"1 234,5\"", 1234.5},  // a CSV cell
      {"\"-7\"", -7},
      {"1e-400", 0},
      {"1,79769313486232E308", kMax},  // the largest double as the window shows it
      {"-1.79769313486232e308", -kMax},
      // Blanks at the ends are dropped, as typed into the value field or padding a cell.
      {" 7", 7},
      {"7  ", 7},
      {"  1 234  ", 1234},
      {"\xC2\xA0"
       "5\xE2\x80\xAF",
       5},
      {" \"5\" ", 5},
  };
  for (const Accepted& row : rows) {
    EXPECT_EQ(ReadListNumber(row.piece), std::optional<double>(row.value))
        << '"' << row.piece << '"';
  }
  EXPECT_TRUE(std::signbit(ReadListNumber("-0").value_or(1)));
}

TEST(ReadListNumber, RefusedForms) {
  const char* const rows[] = {
      "",
      ".",
      ",",
      "-",
      "\xE2\x88\x92",
      "e5",
      // Nothing is repaired or skipped: these once read as 0,5, 0,5 and 5.
      "x",
      "x5",
      "\xE2\x82\xAC"
      "5",  // "€5"
      "5x",
      "5 %",
      "- 5",
      "--5",
      "+-5",
      "1,5,3",
      "1\xD9\xAB"
      "5,3",
      "\xD9\xAB",
      "1\xD9\xAC"
      "234",      // the Arabic group separator is none of the list's
      "1.234,5",  // a point never groups
      "1,234.5",
      "0x10",
      "inf",
      "\t5",  // a tab is no blank
      "5\t",
      " ",
      // Groups of three, counted from the decimal separator, with one separator throughout.
      "1 2",
      "1 5",
      "12 34",
      "1 23,5",
      "1 2345",
      "1234 567",
      "1  234",
      "1 234'567",
      "1 234\xC2\xA0"
      "567",
      "1 234 ,5",
      "0,123 456",  // the fraction is never grouped
      "'123",
      // The exponent as the value field reads it.
      "1e",
      "1e+",
      "1e 5",
      "1e\xE2\x88\x92"
      "5",
      "1e5.5",
      // Quotes only around the whole piece.
      "\"5",
      "5\"",
      "\"\"5\"\"",
      "\" 5\"",
      "\"\"",
      // Beyond the doubles.
      "1e400",
      "-1,8e308",
      "1.797693134862320001e308",
  };
  for (const char* piece : rows) {
    EXPECT_EQ(ReadListNumber(piece), std::nullopt) << '"' << piece << '"';
  }
}

TEST(ReadListNumber, TheLargestDoubleStoresBackFromItsDisplay) {
  // The display text of the doubles at the top of the range lies above the largest double; up to
  // that text exactly, a value reads as the largest double, and beyond it is refused.
  const std::string displayedDigits = "179769313486232";
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  const Case cases[] = {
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
      {"-1.797693134862320000001e308", std::nullopt},
      {displayedDigits + std::string(293, '0') + "1", std::nullopt},
      {"1.79769313486233e308", std::nullopt},
      {"1.79769313486232e309", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadListNumber(c.text), c.value) << '"' << c.text << '"';
  }
  // Every double at the top of the range displays as that text, and the text stores back.
  ScopedSeparator comma(U',');
  for (double v : {kMax, -kMax, std::nextafter(kMax, 0.0)}) {
    const std::string text = FormatNumber(v);
    EXPECT_EQ(text, v > 0 ? "1,79769313486232E308" : "-1,79769313486232E308");
    const std::optional<double> stored = ReadListNumber(text);
    ASSERT_TRUE(stored.has_value()) << text;
    EXPECT_EQ(FormatNumber(*stored), text);
  }
}

struct MarkCase {
  const char* piece;
  std::optional<double> byComma;
  std::optional<double> byPoint;
};

// With a decimal point a comma groups thousands, as English tables write them; with a decimal
// comma the rules above hold.
TEST(ReadNumberAs, TheDecimalMarkDecidesWhatACommaIs) {
  const MarkCase rows[] = {
      {"1,5", 1.5, std::nullopt},
      {"1.5", 1.5, 1.5},
      {"1,234", 1.234, 1234},
      {"1,234,567.5", std::nullopt, 1234567.5},
      {"-12,345.25e1", std::nullopt, -123452.5},
      {"1,23", 1.23, std::nullopt},
      {"1234,567", 1234.567, std::nullopt},
      {",5", 0.5, std::nullopt},
      {"1 234.5", 1234.5, 1234.5},
      {"1,234 567", std::nullopt, std::nullopt},
      {"\"1,000\"", 1.0, 1000},
      {"2\xD9\xAB"
       "5",
       2.5, 2.5},
  };
  for (const MarkCase& row : rows) {
    const auto value = [&row](DecimalMark mark) -> std::optional<double> {
      const std::optional<ReadNumber> read = ReadNumberAs(row.piece, mark);
      return read ? std::optional<double>(read->value) : std::nullopt;
    };
    EXPECT_EQ(value(DecimalMark::Comma), row.byComma) << '"' << row.piece << '"';
    EXPECT_EQ(value(DecimalMark::Point), row.byPoint) << '"' << row.piece << '"';
  }
}

// The figures are exact for the items as stored: a number that a double does not hold as written
// is stored as the nearest one, and the reading says so.
TEST(ReadNumberAs, TellsANumberTheDoubleHoldsOnlyRounded) {
  const std::pair<const char*, bool> rows[] = {
      {"0,1", true},
      {"2,50", true},
      {"-0", true},
      {"0,000", true},
      {"0.30000000000000004", true},
      {"0,3333333333333333", true},
      {"1E-320", true},
      {"1 234 567,25", true},
      {"0.1234567890123456789", false},  // as numpy writes a double: 19 digits
      {"9007199254740993", false},
      {"0,33333333333333333", false},
      {"123456789012345678901234567890", false},
      {"1e-400", false},
      {"1,79769313486232E308", false},
  };
  for (const auto& [piece, asWritten] : rows) {
    const std::optional<ReadNumber> read = ReadNumberAs(piece, DecimalMark::Comma);
    ASSERT_TRUE(read.has_value()) << piece;
    EXPECT_EQ(read->asWritten, asWritten) << '"' << piece << '"';
  }
}

TEST(ReadListNumber, SurvivesArbitraryBytes) {
  std::string text;
  for (int i = 0; i < 4096; ++i) text += static_cast<char>((i * 37) & 0xFF);
  EXPECT_FALSE(ReadListNumber(text).has_value());
  EXPECT_FALSE(ReadListNumber(std::string(100000, '9') + "e-99999x9").has_value());
  EXPECT_FALSE(ReadListNumber(std::string(100000, ' ')).has_value());
  EXPECT_EQ(ReadListNumber(std::string(100000, '9') + "e-99995"), 1e5);
  EXPECT_FALSE(ReadListNumber("\x80"
                              "5")
                   .has_value());
}

}  // namespace

}  // namespace statistika::core
