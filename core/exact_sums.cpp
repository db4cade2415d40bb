// SPDX-License-Identifier: MIT
#include "core/exact_sums.h"

#include <algorithm>
#include <cstdint>

namespace statistika::core {

namespace {

__extension__ typedef unsigned __int128 Uint128;

void SetFromWords(mpz_class& to, Uint128 magnitude, bool negative) {
  to = static_cast<unsigned long>(magnitude >> 64);
  to <<= 64;
  to += static_cast<unsigned long>(static_cast<std::uint64_t>(magnitude));
  if (negative) to = -to;
}

mpz_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

}  // namespace

void ExactSums::Clear() {
  for (int g = std::max(lowest_, 0); g <= highest_; ++g) {
    groups_[static_cast<std::size_t>(g)] = {};
    counts_[static_cast<std::size_t>(g)] = 0;
  }
  lowest_ = kGroups;
  highest_ = -1;
}

void ExactSums::Change(ItemDecimal x, int sign) {
  const int g = x.exponent - kLowestItemExponent;
  Group& group = groups_[static_cast<std::size_t>(g)];
  const Int128 significand = x.significand;
  const auto square = static_cast<Uint128>(significand * significand);
  if (sign > 0) {
    group.sum += significand;
    group.squares += square;
    lowest_ = std::min(lowest_, g);
    highest_ = std::max(highest_, g);
  } else {
    group.sum -= significand;
    group.squares -= square;
  }
  counts_[static_cast<std::size_t>(g)] += sign;
  // The bounds stay wide after a removal: they only bound the groups that a total visits.
}

ExactTotals ExactSums::Totals() const {
  ExactTotals totals;
  if (highest_ < 0) return totals;
  // From the highest group down, each total so far is moved to the next group's scale.
  mpz_class term;
  int last = -1;
  for (int g = highest_; g >= lowest_; --g) {
    const auto at = static_cast<std::size_t>(g);
    if (counts_[at] == 0) continue;
    if (last >= 0) {
      const mpz_class step = PowerOfTen(last - g);
      totals.Sum *= step;
      totals.Squares *= step;
      totals.Squares *= step;
    }
    const Group& group = groups_[at];
    SetFromWords(term, group.sum < 0 ? -static_cast<Uint128>(group.sum) : group.sum, group.sum < 0);
    totals.Sum += term;
    SetFromWords(term, group.squares, false);
    totals.Squares += term;
    last = g;
  }
  if (last >= 0) totals.Scale = last + kLowestItemExponent;
  return totals;
}

}  // namespace statistika::core
