// SPDX-License-Identifier: MIT
#include "core/exact_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace statistika::core {

namespace {

// Builds the power as a big integer, since cases such as 2^1085 or 10^400 are beyond any double.
mpz_class Power(unsigned long base, unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
  return power;
}

const mpz_class kTwo53 = Power(2, 53);
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RoundedQuotient, RoundsToNearestWithTiesToEven) {
  struct Case {
    const char* name;
    mpz_class numerator, denominator;
    double expected;
  };
  // The largest double is 2^1024 − 2^971, and half a step above it lies 2^1024 − 2^970, the first
  // value to become infinity. The subnormal 3/2^1075 is 1.5 steps of 2^−1074, a tie between 1 and
  // 2 steps, so it goes to the even 2, which is 2^−1073.
  const Case cases[] = {
      {"one tenth", 1, 10, 0.1},
      {"minus one third", -1, 3, -1.0 / 3},
      // Above 2^53 the doubles are 2 apart: the odd integers are ties.
      {"a tie goes down to the even neighbour", kTwo53 + 1, 1, 9007199254740992.0},
      {"a tie goes up to the even neighbour", kTwo53 + 3, 1, 9007199254740996.0},
      {"just above a tie goes up", 4 * kTwo53 + 5, 4, 9007199254740994.0},
      {"just below a tie goes down", 4 * kTwo53 + 3, 4, 9007199254740992.0},
      {"the tie above the largest double overflows", Power(2, 1024) - Power(2, 970), 1, kInfinity},
      {"just below that tie is the largest double", Power(2, 1024) - Power(2, 970) - 1, 1,
       std::numeric_limits<double>::max()},
      {"a subnormal at its own last bit", 3, Power(2, 1075), std::ldexp(1.0, -1073)},
      {"half the smallest subnormal is a tie to 0", 1, Power(2, 1075), 0},
      {"just above it is the smallest subnormal", Power(2, 10) + 1, Power(2, 1085),
       std::numeric_limits<double>::denorm_min()},
      {"1e-320", 1, Power(10, 320), 1e-320},
      {"far beyond", Power(10, 400), 3, kInfinity},
  };
  // Compares exactly, without a tolerance, because an error in the last bit is what these cases
  // look for.
  for (const Case& c : cases)
    EXPECT_EQ(RoundedQuotient(c.numerator, c.denominator), c.expected) << c.name;
}

TEST(RoundedSquareRoot, RoundsTheTrueRoot) {
  struct Case {
    const char* name;
    mpz_class numerator, denominator;
    double expected;
  };
  // The root may fit a double where the quotient does not: 10^400 overflows, yet its root is
  // 1e200. Likewise 1/10^320 is subnormal and would lose digits if rounded before the root was
  // taken.
  const Case cases[] = {
      {"an exact root", 1, 100, 0.1},
      {"two", 2, 1, std::sqrt(2.0)},
      {"of a subnormal", 1, Power(10, 320), 1e-160},
      {"of a square beyond the double range", Power(10, 400), 1, 1e200},
      {"of the largest range", Power(2, 2048), 1, kInfinity},
      {"zero", 0, 7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundedSquareRoot(c.numerator, c.denominator), c.expected) << c.name;
}

}  // namespace

}  // namespace statistika::core
