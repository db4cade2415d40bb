// SPDX-License-Identifier: MIT
#include "core/student_quantile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace statistika::core {

namespace {

// Published two-sided 95 % values of Student's t (the 97,5 % quantiles), to the three decimals
// of the printed tables; and the two with closed forms, tan(0,475·π) and 0,95 / √0,04875, to
// the digits of a double.
TEST(StudentQuantile, AgreesWithPublishedTables) {
  struct Row {
    unsigned long degrees;
    double table;
  };
  const Row rows[] = {{1, 12.706},  {2, 4.303},    {3, 3.182},   {4, 2.776},  {5, 2.571},
                      {6, 2.447},   {10, 2.228},   {20, 2.086},  {30, 2.042}, {60, 2.000},
                      {120, 1.980}, {1000, 1.962}, {9999, 1.960}};
  for (const Row& row : rows) {
    const long double t = StudentUpperQuantile(kInterval95Tail, row.degrees);
    EXPECT_NEAR(static_cast<double>(t), row.table, 0.0005) << row.degrees;
  }
  EXPECT_DOUBLE_EQ(static_cast<double>(StudentUpperQuantile(kInterval95Tail, 1)),
                   12.706204736174705);
  EXPECT_DOUBLE_EQ(static_cast<double>(StudentUpperQuantile(kInterval95Tail, 2)),
                   4.302652729749464);
  // One-sided 95 %, for a tail other than the interval's.
  EXPECT_NEAR(static_cast<double>(StudentUpperQuantile(0.05L, 10)), 1.812, 0.0005);
}

// The table holds the program's t as x86-64's 80-bit long double computes it. Where long double
// is that format the two agree to the bit; with a wider one (arm64's 113-bit mantissa) they agree
// within a few units of the table's 64th bit.
TEST(IntervalQuantile, IsTheQuantileOfTheTail) {
  constexpr bool kEightyBits = std::numeric_limits<long double>::digits == 64;
  for (unsigned long degrees = 1; degrees < 10000; degrees += kEightyBits ? 1 : 97) {
    const BinaryQuantile t = IntervalQuantile(degrees);
    const long double computed = StudentUpperQuantile(kInterval95Tail, degrees);
    const long double held = std::ldexp(static_cast<long double>(t.Mantissa), t.Exponent);
    ASSERT_GE(t.Mantissa >> 63, 1u) << degrees;
    const long double unit = std::ldexp(1.0L, t.Exponent);
    if (kEightyBits) {
      EXPECT_EQ(held, computed) << degrees;
    } else {
      EXPECT_LE(std::fabs(held - computed), 4 * unit) << degrees;
    }
  }
}

TEST(IntervalQuantile, Rows) {
  struct Row {
    unsigned long degrees;
    std::uint64_t mantissa;
    int exponent;
  };
  // Around each change of the leading bit: t(1) = 12,7, t(2) = 4,30, t(60) = 2,0003, t(61) =
  // 1,9996, and the last.
  const Row rows[] = {{1, 0xCB4C9D5662691F48u, -60},  {2, 0x89AF54C70A35D9ABu, -61},
                      {3, 0xCBAD33449E0D591Du, -62},  {60, 0x8004E127F3EBF95Au, -62},
                      {61, 0xFFF3AA66EE888E2Bu, -63}, {9999, 0xFAE7E0006A720EC4u, -63}};
  for (const Row& row : rows) {
    const BinaryQuantile t = IntervalQuantile(row.degrees);
    EXPECT_EQ(t.Mantissa, row.mantissa) << row.degrees;
    EXPECT_EQ(t.Exponent, row.exponent) << row.degrees;
  }
}

}  // namespace

}  // namespace statistika::core
