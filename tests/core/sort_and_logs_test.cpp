// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/ln_cache.h"
#include "core/sort_doubles.h"

namespace {

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
  });
}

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

TEST(LnExtended, IsTheX87Logarithm) {
  // Away from 1 the C library's logl uses the same instruction; near 1 it takes another road
  // that is more exact, and the two agree to within an extended ulp or so.
  for (long double x : {2.0L, 8.0L, 0.5L, 1e-300L, 1e300L, 1.3L, 0.7L, 4.9e-324L}) {
    EXPECT_EQ(LnExtended(x), std::log(x)) << static_cast<double>(x);
  }
  for (long double x : {1.0L, 1.1L, 0.9L, 1.000001L}) {
    EXPECT_NEAR(static_cast<double>(LnExtended(x)), static_cast<double>(std::log(x)), 1e-18);
  }
  EXPECT_EQ(LnExtended(1.0L), 0.0L);
}

TEST(LnCache, AfterAnyEditsMatchesAFreshComputation) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> value(-5, 100);
  std::vector<double> items;
  LnCache cache;
  for (int step = 0; step < 3000; ++step) {
    const int edit = static_cast<int>(random() % 4);
    const std::size_t at = items.empty() ? 0 : random() % items.size();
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
      if (items[i] > 0) {
        ASSERT_EQ(logs[i], LnExtended(items[i])) << "step " << step << " item " << i;
      }
    }
  }
}

}  // namespace
