// SPDX-License-Identifier: MIT
// Natural logarithms of a list's items, remembered between recalculations. An edit of the list
// (an append, a store, a removal) changes one item, so only that one is computed again.
#pragma once

#include <span>
#include <vector>

#include "core/extended.h"

namespace statistika::core {

class LnCache {
 public:
  // The logarithms of items, in order; entries for non-positive items are unused.
  std::span<const Extended> Update(std::span<const double> items);

 private:
  std::vector<double> items_;
  std::vector<Extended> logs_;
};

// ln x in extended precision: the C library's logl, within an extended ulp of the true value.
Extended LnExtended(Extended x);

}  // namespace statistika::core
