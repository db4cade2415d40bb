// SPDX-License-Identifier: MIT
#include "core/list_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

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
      "x5",
      "\xE2\x82\xAC"
      "5",  // "€5"
      "5x",
      "5 %",
      "- 5",
      "--5",
      "+-5",
      "1,5,3",
      "1.234,5",  // a point never groups
      "1,234.5",
      "0x10",
      "inf",
      "\t5",
      "5 ",
      // Groups of three, counted from the decimal separator, with one separator throughout.
      "1 2",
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

}  // namespace

}  // namespace statistika::core
