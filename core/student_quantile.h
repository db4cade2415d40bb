// SPDX-License-Identifier: MIT
// Quantiles of Student's t distribution, for the confidence interval of the mean. No rational
// gives them: they come from Boost.Math, computed in long double.
#pragma once

#include <cstdint>

namespace statistika::core {

// The share of the distribution above the upper bound of a two-sided 95 % interval.
inline constexpr long double kInterval95Tail = 0.025L;

// The t that Student's distribution with degreesOfFreedom (≥ 1) exceeds with probability tail
// (0 < tail < 1): the quantile at 1 − tail, computed from the tail itself, which a long double
// holds more closely than 1 − tail. Within a few units in the last place of a long double.
long double StudentUpperQuantile(long double tail, unsigned long degreesOfFreedom);

// A number as Mantissa × 2^Exponent, exactly.
struct BinaryQuantile {
  std::uint64_t Mantissa = 0;
  int Exponent = 0;
};

// The t of the 95 % interval, StudentUpperQuantile(kInterval95Tail, degreesOfFreedom), for 1 to
// ItemList::kCapacity − 1 degrees of freedom, as x86-64's 80-bit long double computes it: its
// 64-bit mantissa, kept in a table so that every machine takes the same t, whatever its long
// double.
BinaryQuantile IntervalQuantile(unsigned long degreesOfFreedom);

}  // namespace statistika::core
