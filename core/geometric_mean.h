// SPDX-License-Identifier: MIT
// The geometric mean without a logarithm for each item: the items' binary exponents are added
// as integers and their significands multiplied in extended precision, which leaves one
// logarithm and one exponential for the whole list.
#pragma once

#include <span>

#include "core/extended.h"

namespace statistika::core {

// The n-th root of the product of the n items: at least one and at most ItemList::kCapacity,
// all positive. Its relative error stays within a few units in the 64th bit, far below a
// double's last digit, whatever the count: the root shares the n roundings of the product out
// among n factors.
Extended GeometricMeanOf(std::span<const double> items);

}  // namespace statistika::core
