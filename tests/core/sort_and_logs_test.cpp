// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/ln_cache.h"
#include "core/sort_doubles.h"

namespace statistika::core {

namespace {

// Compares bit patterns because == takes -0 and +0 as equal, which would hide zeros put in the
// wrong order. Vectors of different lengths are unequal too.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
  });
}

// Indices 0, 3, 6 and so on draw from the pool of extremes and signed zeros, the rest from a
// normal distribution. With only 11 pool values, long lists repeat them, so the order among equal
// zeros gets tested.
std::vector<double> AwkwardValues(std::mt19937_64& random, std::size_t n) {
  const double pool[] = {0.0,
                         -0.0,
                         1.0,
                         -1.0,
                         2.5,
                         std::numeric_limits<double>::max(),
                         -std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min(),
                         -std::numeric_limits<double>::denorm_min(),
                         1e-300,
                         -1e300};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
  std::normal_distribution<double> normal(0, 1000);
  std::vector<double> values(n);
  for (std::size_t i = 0; i < n; ++i) values[i] = i % 3 ? normal(random) : pool[pick(random)];
  return values;
}

// The output vector starts with a stale 42, so the sort has to replace the old contents, even when
// the input is empty.
TEST(SortAscending, SameOrderAsAStableSortWithZerosEqual) {
  std::mt19937_64 random(7);
  for (std::size_t n : {0u, 1u, 2u, 17u, 1000u, 10000u}) {
    const std::vector<double> items = AwkwardValues(random, n);
    std::vector<double> expected = items;
    std::stable_sort(expected.begin(), expected.end());  // -0 < +0 is false: entry order
    std::vector<double> sorted{42.0};
    SortAscending(items, sorted);
    EXPECT_TRUE(SameBits(sorted, expected)) << n << " items";
  }
}

// The error of LnExtended(x) in extended ulps of the result, against a quadruple precision
// logarithm.
double UlpsFromQuadLogarithm(double x) {
  const long double ln = LnExtended(x);
  const __float128 reference = logq(x);
  int exponent = 0;
  frexpl(ln, &exponent);
  // frexpl writes ln as f × 2^exponent with f in [0.5, 1), so the last of its digits is worth
  // 2^(exponent − digits). For ln 2, about 0.693, exponent is 0 and, with a 64-bit mantissa, the
  // unit is 2^-64.
  const __float128 ulp = ldexpq(1, exponent - std::numeric_limits<long double>::digits);
  return static_cast<double>(fabsq((static_cast<__float128>(ln) - reference) / ulp));
}

TEST(LnExtended, WithinAnExtendedUlpOfTheTrueLogarithm) {
  constexpr double kMax = std::numeric_limits<double>::max();
  // The list includes both neighbours of 1, which are 1 − 2^-53 and 1 + 2^-52, and the two ends of
  // the positive double range.
  const double values[] = {std::numeric_limits<double>::denorm_min(),
                           1e-300,
                           0.1,
                           0.5,
                           0.9,
                           1 - std::ldexp(1.0, -53),
                           1 + std::ldexp(1.0, -52),
                           1.000001,
                           1.1,
                           2,
                           7,
                           94.34223887955258,
                           1e100,
                           kMax};
  for (double x : values) EXPECT_LE(UlpsFromQuadLogarithm(x), 1.0) << x;
  // Any positive double, and doubles near 1, where the logarithm is smallest.
  std::mt19937_64 random(5);
  // Bit patterns of positive doubles rise with their values, so the integers from 1 to the pattern
  // of kMax cover each positive finite double and leave out zero, infinity and NaN. Drawing
  // patterns rather than values spreads the samples over all exponents.
  std::uniform_int_distribution<std::uint64_t> bits(1, std::bit_cast<std::uint64_t>(kMax));
  std::uniform_real_distribution<double> nearOne(0.999, 1.001);
  for (int i = 0; i < 20000; ++i) {
    const double x = i % 2 ? std::bit_cast<double>(bits(random)) : nearOne(random);
    ASSERT_LE(UlpsFromQuadLogarithm(x), 1.0) << x;
  }
  EXPECT_EQ(LnExtended(1.0L), 0.0L);
  // Known values: ln 2 and ln 10 rounded to extended.
  EXPECT_EQ(LnExtended(2.0L), 0.693147180559945309417232121458176568L);
  EXPECT_EQ(LnExtended(10.0L), 2.30258509299404568401799145468436421L);
}

// One cache lives through all 3000 edits, so a logarithm left over from an earlier list, or kept
// at an index that an erase has shifted, shows up as a mismatch.
TEST(LnCache, AfterAnyEditsMatchesAFreshComputation) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> value(-5, 100);
  std::vector<double> items;
  LnCache cache;
  for (int step = 0; step < 3000; ++step) {
    const int edit = static_cast<int>(random() % 4);
    // The empty check avoids a modulo by zero; the index is then unused, because an empty list
    // always gets an append.
    const std::size_t at = items.empty() ? 0 : random() % items.size();
    // The appended 0 has no logarithm, and stores can be negative, so items move between having
    // one and not having one.
    if (edit == 0 || items.empty())
      items.push_back(0);
    else if (edit == 1)
      items[at] = value(random);
    else if (edit == 2)
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
    else
      items[at] = items[(at + 1) % items.size()];  // an edit that repeats a neighbour

    const std::span<const Extended> logs = cache.Update(items);
    ASSERT_EQ(logs.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Entries for items that are zero or negative are not checked; only the length of the result
      // has to count them.
      if (items[i] > 0) {
        // The match is exact, without a tolerance: a cached logarithm must equal the one
        // LnExtended gives now.
        ASSERT_EQ(logs[i], LnExtended(items[i])) << "step " << step << " item " << i;
      }
    }
  }
}

}  // namespace

}  // namespace statistika::core
