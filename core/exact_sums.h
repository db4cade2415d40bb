// SPDX-License-Identifier: MIT
// The exact sums of the items' decimals and of their squares, cubes and fourth powers, kept as
// items come and go: an item is added or taken away in a few integer operations, without a walk
// over the list.
#pragma once

#include <gmpxx.h>

#include <array>

#include "core/item_decimal.h"
#include "core/wide_sum.h"

namespace statistika::core {

// Σx = Sum × 10^Scale, Σx² = Squares × 10^(2·Scale), Σx³ = Cubes × 10^(3·Scale) and
// Σx⁴ = Fourths × 10^(4·Scale), exactly.
struct ExactTotals {
  mpz_class Sum;
  mpz_class Squares;
  mpz_class Cubes;
  mpz_class Fourths;
  long Scale = 0;
};

class ExactSums {
 public:
  void Add(ItemDecimal x) { Change(x, 1); }
  void Remove(ItemDecimal x) { Change(x, -1); }
  void Clear();

  ExactTotals Totals() const;

 private:
  void Change(ItemDecimal x, int sign);

  // The items are kept by their decimal exponent, each group in a few machine words: 10,000
  // significands below 10^17 (2^56.5) and their squares fit 128 bits, their cubes 192 and their
  // fourth powers 256, so a group never overflows. Most lists use a few groups; one that spans
  // the whole double range uses hundreds.
  __extension__ typedef __int128 Int128;
  __extension__ typedef unsigned __int128 Uint128;
  static constexpr int kGroups = kHighestItemExponent - kLowestItemExponent + 1;
  struct Group {
    Int128 sum = 0;
    Uint128 squares = 0;
    WideSum<3> cubes;
    WideSum<4> fourths;
  };
  std::array<Group, kGroups> groups_{};
  std::array<int, kGroups> counts_{};
  int lowest_ = kGroups;  // no group below it holds items; kGroups for none
  int highest_ = -1;      // no group above it holds items
};

}  // namespace statistika::core
