// SPDX-License-Identifier: MIT
#include "core/student_quantile.h"

#include <gtest/gtest.h>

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

}  // namespace

}  // namespace statistika::core
