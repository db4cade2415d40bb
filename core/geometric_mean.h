// SPDX-License-Identifier: MIT
// The geometric mean without a logarithm for each item: the items' binary exponents are added
// as integers and their significands multiplied in 64-bit integers, which leaves one root of a
// number near 1 for the whole list.
#pragma once

#include <span>

namespace statistika::core {

// The n-th root of the exact product of the n items, rounded to the nearest double once: at least
// one and at most ItemList::kCapacity items, all positive. Integer arithmetic with an error bound
// that it checks decides almost every list; the few whose root lies too close to halfway between
// two doubles are decided by exact integers. So the mean is the same to the last bit on every
// machine.
double GeometricMeanOf(std::span<const double> items);

}  // namespace statistika::core
