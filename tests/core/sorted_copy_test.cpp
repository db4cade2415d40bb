// SPDX-License-Identifier: MIT
#include "core/sorted_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/sort_doubles.h"

namespace statistika::core {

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

// Random edits as the window makes them, and changes of several items at once, each followed
// by an update; the copy must always be what a fresh sort gives, to the sign of each zero.
TEST(SortedCopyUpdater, AfterAnyEditsIsAFreshSort) {
  std::mt19937_64 random(11);
  std::vector<double> items;
  std::vector<double> sorted;
  SortedCopyUpdater updater;
  const std::vector<double> values = AwkwardValues(random, 1000);
  std::size_t next = 0;
  const auto someValue = [&] { return values[next++ % values.size()]; };
  for (int step = 0; step < 20000; ++step) {
    const std::size_t at = items.empty() ? 0 : random() % items.size();
    const auto position = items.begin() + static_cast<std::ptrdiff_t>(at);
    switch (items.empty() ? 0 : random() % 8) {
      case 0:  // an append of a zero, as the window adds items
        items.push_back(0);
        break;
      case 1:
      case 2:  // a store
        items[at] = someValue();
        break;
      case 3:  // the zero of the other sign, which sorts as equal
        items[at] = items[at] == 0 ? -items[at] : -0.0;
        break;
      case 4:  // an undone removal: an insertion anywhere
        items.insert(position, someValue());
        break;
      case 5:
        items.erase(position);
        break;
      case 6:  // a paste of a few items
        for (std::size_t n = random() % 4; n > 0; --n) items.push_back(someValue());
        break;
      default:  // two items changed at once, or nothing
        items[at] = someValue();
        items[random() % items.size()] = someValue();
        break;
    }
    updater.Update(items, sorted);
    std::vector<double> fresh;
    SortAscending(items, fresh);
    ASSERT_TRUE(SameBits(sorted, fresh)) << "step " << step;
  }
}

}  // namespace

}  // namespace statistika::core
