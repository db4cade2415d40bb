// SPDX-License-Identifier: MIT
#include "core/exact_sums.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/exact_rounding.h"

namespace statistika::core {

namespace {

__extension__ typedef unsigned __int128 Uint128;

void SetFromWords(mpz_class& to, Uint128 magnitude, bool negative) {
  SetToWord(to, static_cast<std::uint64_t>(magnitude >> 64));
  to <<= 64;
  AddWord(to, static_cast<std::uint64_t>(magnitude));
  if (negative) to = -to;
}

// The product of two numbers of a few words each, in full.
template <std::size_t N, std::size_t M>
Words<N + M> Product(const Words<N>& a, const Words<M>& b) {
  Words<N + M> product{};
  for (std::size_t i = 0; i < N; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < M; ++j) {
      // At most (2^64 − 1)² + 2·(2^64 − 1) = 2^128 − 1: no overflow.
      const Uint128 t = static_cast<Uint128>(a[i]) * b[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    product[i + M] = carry;
  }
  return product;
}

Words<2> WordsOf(Uint128 x) {
  return {static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(x >> 64)};
}

// total × 10^exponent, in place. A list spread over many exponents takes this step once per
// group for each total, so a power that fits a machine word multiplies without a temporary.
void ScaleUp(mpz_class& total, long exponent) {
  constexpr long kWordPowers = std::numeric_limits<unsigned long>::digits10;  // 19 for 64 bits
  if (exponent <= kWordPowers) {
    unsigned long power = 1;
    for (long k = 0; k < exponent; ++k) power *= 10;
    mpz_mul_ui(total.get_mpz_t(), total.get_mpz_t(), power);
    return;
  }
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  total *= power;
}

// Totals at the scale 10^scale moved to 10^(scale − step): each power's total times its power.
void ScaleUp(ExactTotals& totals, long step) {
  ScaleUp(totals.Sum, step);
  ScaleUp(totals.Squares, 2 * step);
  ScaleUp(totals.Cubes, 3 * step);
  ScaleUp(totals.Fourths, 4 * step);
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
  const auto magnitude = static_cast<std::uint64_t>(significand < 0 ? -significand : significand);
  const auto square = static_cast<Uint128>(magnitude) * magnitude;
  const Words<2> squareWords = WordsOf(square);
  const Words<3> cube = Product(squareWords, Words<1>{magnitude});
  const Words<4> fourth = Product(squareWords, squareWords);
  // A cube has the sign of its item: it adds where the item is added and positive, or taken away
  // and negative.
  const bool addsCube = (sign > 0) == (significand > 0);
  if (addsCube) {
    group.cubes.Add(cube);
  } else {
    group.cubes.Subtract(cube);
  }
  if (sign > 0) {
    group.sum += significand;
    group.squares += square;
    group.fourths.Add(fourth);
    lowest_ = std::min(lowest_, g);
    highest_ = std::max(highest_, g);
  } else {
    group.sum -= significand;
    group.squares -= square;
    group.fourths.Subtract(fourth);
  }
  counts_[static_cast<std::size_t>(g)] += sign;
  // The bounds stay wide after a removal: they only bound the groups that a total visits.
}

ExactTotals ExactSums::Totals() const {
  ExactTotals totals;
  if (highest_ < 0) return totals;
  // From the highest group down, each total so far is moved to the next group's scale: Horner's
  // rule in powers of ten. A list spread over hundreds of exponents makes long totals, so the
  // groups are first summed in blocks of nearby exponents, in short numbers, and the long totals
  // are moved once a block.
  constexpr int kBlockSpan = 24;
  ExactTotals block;
  mpz_class term;
  int last = -1;       // the lowest group in totals
  int blockTop = -1;   // the highest group in block
  int blockLast = -1;  // the lowest group in block
  const auto mergeBlock = [&] {
    if (last >= 0) ScaleUp(totals, last - blockLast);
    totals.Sum += block.Sum;
    totals.Squares += block.Squares;
    totals.Cubes += block.Cubes;
    totals.Fourths += block.Fourths;
    last = blockLast;
  };
  for (int g = highest_; g >= lowest_; --g) {
    const auto at = static_cast<std::size_t>(g);
    if (counts_[at] == 0) continue;
    if (blockLast >= 0 && blockTop - g > kBlockSpan) {
      mergeBlock();
      block.Sum = 0;
      block.Squares = 0;
      block.Cubes = 0;
      block.Fourths = 0;
      blockLast = -1;
    }
    if (blockLast >= 0) {
      ScaleUp(block, blockLast - g);
    } else {
      blockTop = g;
    }
    const Group& group = groups_[at];
    SetFromWords(term, group.sum < 0 ? -static_cast<Uint128>(group.sum) : group.sum, group.sum < 0);
    block.Sum += term;
    SetFromWords(term, group.squares, false);
    block.Squares += term;
    group.cubes.Get(term);
    block.Cubes += term;
    group.fourths.Get(term);
    block.Fourths += term;
    blockLast = g;
  }
  if (blockLast >= 0) mergeBlock();
  if (last >= 0) totals.Scale = last + kLowestItemExponent;
  return totals;
}

}  // namespace statistika::core
