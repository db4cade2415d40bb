// SPDX-License-Identifier: MIT
#include "core/compensated_sum.h"

#include <cmath>
#include <limits>

namespace statistika::core {

namespace {

bool LastBitOdd(Extended x) {
  int exponent = 0;
  const Extended significand =
      std::ldexp(std::frexp(x, &exponent), std::numeric_limits<Extended>::digits);
  return std::fmod(significand, Extended{2}) != 0;
}

// Rounding to odd: a value that extended cannot hold goes to the neighbour with an odd last
// bit. Such a number never lies halfway between two doubles, so its rounding to double is the
// rounding of the value itself, as if done once.
Extended RoundedToOdd(RoundedWithRest x) {
  if (x.rest == 0 || LastBitOdd(x.value)) return x.value;
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  return std::nextafter(x.value, x.rest > 0 ? kInfinity : -kInfinity);
}

}  // namespace

Extended CompensatedSum::SumForDouble() const { return RoundedToOdd(TwoSum(sum_, lost_)); }

Extended CompensatedSum::MeanForDouble(Extended count) const {
  const RoundedWithRest sum = TwoSum(sum_, lost_);
  const Extended quotient = sum.value / count;
  // What the rounded quotient leaves of the sum is exact in extended, and fma finds it exactly.
  const Extended remainder = std::fma(-quotient, count, sum.value) + sum.rest;
  return RoundedToOdd(TwoSum(quotient, remainder / count));
}

}  // namespace statistika::core
