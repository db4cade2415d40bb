// SPDX-License-Identifier: MIT
// The decimal an item stands for: the shortest decimal that reads back as the stored double, the
// text the list file saves. The figures are computed from these decimals, exactly, so that
// «10000000,1» counts as ten million and one tenth, not as the binary value next to it.
#pragma once

#include <cstdint>

namespace statistika::core {

// significand × 10^exponent, the significand signed, with at most 17 digits and no trailing
// zeros (0 for ±0, with exponent 0).
struct ItemDecimal {
  std::int64_t significand = 0;
  int exponent = 0;
};

// The decimal exponents an item's decimal can have: 5e-324, the smallest subnormal, to 1e308.
inline constexpr int kLowestItemExponent = -324;
inline constexpr int kHighestItemExponent = 308;

// x's shortest round-trip decimal; x must be finite.
ItemDecimal DecimalOf(double x);

}  // namespace statistika::core
