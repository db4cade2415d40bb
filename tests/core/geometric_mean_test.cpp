// SPDX-License-Identifier: MIT
#include "core/geometric_mean.h"

#include <gtest/gtest.h>

#include <vector>

namespace statistika::core {

namespace {

// The n-th root of the items' exact product, rounded once. The rows near halfway between two
// doubles are the lists that the 80-bit extended arithmetic of before rounded to the wrong
// neighbour, and two pairs whose root lies within 2^-70 of halfway (2^53 + 1), one on each side,
// which only the wider products tell apart.
TEST(GeometricMeanOf, IsTheRootOfTheExactProductRoundedOnce) {
  struct Row {
    const char* name;
    std::vector<double> items;
    double mean;
  };
  const Row rows[] = {
      {"one item", {94.34223887955258}, 94.34223887955258},
      {"the smallest subnormal", {5e-324}, 5e-324},
      {"a square", {2, 8}, 4},
      {"reciprocals", {1e-300, 1e300}, 1},
      {"the whole range", {1.7976931348623157e308, 1e-320}, 1.3407733296396724e-06},
      {"√3 smallest subnormals, rounded there", {5e-324, 1.5e-323}, 1e-323},
      {"three near halfway",
       {225.6867228816823, 970.52900231322883, 544.29126695907337},
       492.17018156493663},
      {"eight decimals near halfway",
       {22.1, 71.5, 94.2, 7.5, 99.7, 86.8, 34.2, 81.5},
       47.728318592136795},
      {"just below halfway", {18014398509481984, 4503599627370497}, 9007199254740992},
      {"just above halfway", {5671558122402215, 14304647270412502}, 9007199254740994},
  };
  for (const Row& row : rows) EXPECT_EQ(GeometricMeanOf(row.items), row.mean) << row.name;
}

}  // namespace

}  // namespace statistika::core
