// SPDX-License-Identifier: MIT
// The geometric mean without a logarithm for each item: the items' binary exponents are added
// as integers and their significands multiplied in extended precision, which leaves one
// logarithm and one exponential for the whole list.
#pragma once

#include <span>

#include "core/extended.h"

namespace statistika::core {

// The n-th root of the product of the n items, which must all be positive (and at least one).
// Its relative error stays near 2^-63, far below a double's last digit, whatever the count: the
// n roundings of the product are shared out among n factors by the root.
Extended GeometricMeanOf(std::span<const double> items);

}  // namespace statistika::core
