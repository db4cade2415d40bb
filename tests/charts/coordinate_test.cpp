// SPDX-License-Identifier: MIT
#include "charts/coordinate.h"

#include <gtest/gtest.h>

#include <limits>

namespace statistika::charts {
namespace {

// Runs RoundCoordinate over a table of extended-precision inputs: halves go to the even neighbour,
// results stay within ±1000000, infinities land on those limits and NaN gives 0.
struct RoundCase {
  const char* name;
  core::Extended x;
  int expected;
};

constexpr core::Extended kInfinity = std::numeric_limits<core::Extended>::infinity();

// The L suffixes matter: as a double, 2.50000000000000001 would be exactly 2.5 and round to 2
// instead of 3, and -0.50000000000000001 would give 0 instead of -1. Likewise -1e310 is finite
// only in a type wider than double.
const RoundCase kRoundCases[] = {
    {"half rounds down to even", 2.5L, 2},
    {"half rounds up to even", 3.5L, 4},
    {"negative half to even upwards", -2.5L, -2},
    {"negative half to even downwards", -3.5L, -4},
    {"just below a half", 0.49999999999999999L, 0},
    {"just above a half", 2.50000000000000001L, 3},
    {"negative just beyond a half", -0.50000000000000001L, -1},
    {"half at the limit", 999999.5L, 1000000},
    {"beyond the limit", 1000000.5L, 1000000},
    {"beyond 32 bits", 1e14L, 1000000},
    {"double range", -1e310L, -1000000},
    {"infinity", kInfinity, 1000000},
    {"negative infinity", -kInfinity, -1000000},
    {"not a number", std::numeric_limits<core::Extended>::quiet_NaN(), 0},
};

TEST(RoundCoordinate, RoundsHalvesToEvenAndClampsFarCoordinates) {
  for (const RoundCase& row : kRoundCases) {
    EXPECT_EQ(RoundCoordinate(row.x), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace statistika::charts
