// SPDX-License-Identifier: MIT
// Ascending sort of doubles, stable, with -0 and +0 equal: the order that a selection of the
// first smallest remaining item gives, in linear time. Values must not be NaN.
#pragma once

#include <span>
#include <vector>

namespace statistika::core {

void SortAscending(std::span<const double> items, std::vector<double>& sorted);

}  // namespace statistika::core
