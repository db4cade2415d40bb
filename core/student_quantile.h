// SPDX-License-Identifier: MIT
// Quantiles of Student's t distribution, for the confidence interval of the mean. No rational
// gives them: they come from Boost.Math, computed in extended precision.
#pragma once

#include "core/extended.h"

namespace statistika::core {

// The share of the distribution above the upper bound of a two-sided 95 % interval.
inline constexpr Extended kInterval95Tail = 0.025L;

// The t that Student's distribution with degreesOfFreedom (≥ 1) exceeds with probability tail
// (0 < tail < 1): the quantile at 1 − tail, computed from the tail itself, which an Extended
// holds more closely than 1 − tail. Within a few units in the last place of an Extended.
Extended StudentUpperQuantile(Extended tail, unsigned long degreesOfFreedom);

}  // namespace statistika::core
