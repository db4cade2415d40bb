// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "core/statistics.h"
#include "list_of.h"
#include "separator.h"

namespace statistika::core {

namespace {

Statistics Recalculated(const std::vector<double>& values) {
  const ItemList list = ListOf(values);
  Statistics stats;
  ComputeSummary(list, stats);
  ComputeHistogram(list, stats);
  return stats;
}

int Counted(const Statistics& stats) {
  return std::accumulate(stats.Histogram.begin(), stats.Histogram.end(), 0);
}

TEST(ComputeHistogram, BinsAndModusText) {
  struct Case {
    const char* name;
    std::vector<double> items;
    std::vector<std::pair<int, int>> bins;  // bin, items in it; all other bins are empty
    const char* modus;  // the centre of the fullest bin, with half the bin width
  };
  // A width of 0.1 or 0.04 is a little more than a tenth or a twenty-fifth as a double, so the
  // upper bounds lie a little above the round values: 5, 7 and 10 fall into the bin below.
  const Case cases[] = {
      {"one item", {5}, {{1, 1}}, "5±0"},
      {"all equal, large", {-3e200, -3e200, -3e200}, {{1, 3}}, "-3E200±0"},
      {"all zero", {0, 0}, {{1, 2}}, "0±0"},
      {"0 and 10", {0, 10}, {{1, 1}, {100, 1}}, "0,05±0,05"},
      {"1, 1, 5", {1, 1, 5}, {{1, 2}, {100, 1}}, "1,02±0,02"},
      {"ties go to the lowest bin", {10, 0, 5}, {{1, 1}, {50, 1}, {100, 1}}, "0,05±0,05"},
      {"fullest bin", {0, 7, 7.01, 7.02, 10}, {{1, 1}, {70, 1}, {71, 2}, {100, 1}}, "7,05±0,05"},
      // 100 widths of 0.03, 0.06 or 1 end just short of the maximum, or on it: the last bin
      // holds the maximum all the same, so the modus is the centre of that bin.
      {"1, 4, 4", {1, 4, 4}, {{1, 1}, {100, 2}}, "3,985±0,015"},
      {"0, 3, 3", {0, 3, 3}, {{1, 1}, {100, 2}}, "2,985±0,015"},
      {"0, 6, 6", {0, 6, 6}, {{1, 1}, {100, 2}}, "5,97±0,03"},
      {"0, 100, 100", {0, 100, 100}, {{1, 1}, {100, 2}}, "99,5±0,5"},
      {"-1, 2, 2, 2", {-1, 2, 2, 2}, {{1, 1}, {100, 3}}, "1,985±0,015"},
      {"4, 4, 1, in any order", {4, 1, 4}, {{1, 1}, {100, 2}}, "3,985±0,015"},
      {"0,1, 0,4, 0,4", {0.1, 0.4, 0.4}, {{1, 1}, {100, 2}}, "0,3985±0,0015"},
  };
  ScopedSeparator comma(U',');
  for (const Case& c : cases) {
    const Statistics s = Recalculated(c.items);
    std::array<int, kBinCount + 1> expected{};
    for (auto [bin, n] : c.bins) expected[static_cast<std::size_t>(bin)] = n;
    EXPECT_EQ(s.Histogram, expected) << c.name;
    EXPECT_EQ(ModusText(s), c.modus) << c.name;
  }
}

TEST(ComputeHistogram, EvenlySpreadItemsFillEveryBinAndTheLastHoldsTheMaximum) {
  // 0, 1, …, 100: bin width 1, every bound exact. 100 lies on the last bin's upper bound, and
  // that bin holds it with 99.
  std::vector<double> items(101);
  std::iota(items.begin(), items.end(), 0.0);
  const Statistics s = Recalculated(items);
  for (int b = 1; b <= 99; ++b) EXPECT_EQ(s.Histogram[static_cast<std::size_t>(b)], 1) << b;
  EXPECT_EQ(s.Histogram[100], 2);
  ScopedSeparator comma(U',');
  EXPECT_EQ(ModusText(s), "99,5±0,5");
}

// Lists of a few items, two of them the maximum, over ranges of many sizes: the maximum always
// lands in the last bin, which the modus then names.
TEST(ComputeHistogram, TheModusNeverLiesOutsideTheItems) {
  for (double low : {-7.0, -1.0, 0.0, 0.1, 1.0, 1e-9, 123.456, 1e12}) {
    for (int step = 1; step <= 1000; ++step) {
      const double high = low + step * 0.01;
      const Statistics s = Recalculated({high, low, high});
      ASSERT_EQ(s.Histogram[100], 2) << low << " to " << high;
      ASSERT_GE(s.Modus, low) << low << " to " << high;
      ASSERT_LE(s.Modus, high) << low << " to " << high;
    }
  }
}

TEST(ComputeHistogram, LongListsCountEveryItem) {
  std::mt19937_64 random(3);
  for (double spread : {1.0, 1e-9, 1e12, 1e300}) {
    std::uniform_real_distribution<double> value(-spread, spread);
    std::vector<double> items(10000);
    for (double& v : items) v = value(random);
    const Statistics s = Recalculated(items);
    EXPECT_EQ(Counted(s), 10000) << spread;
    EXPECT_GT(s.Histogram[100], 0) << spread;  // the maximum is counted
  }
}

TEST(ComputeHistogramDeathTest, WithoutASummaryOfTheSameListEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ItemList list = ListOf({1, 2, 3});
  Statistics never;
  EXPECT_DEATH(ComputeHistogram(list, never), "no summary of this list");
  Statistics ofAnother;
  ComputeSummary(ListOf({1, 2}), ofAnother);
  EXPECT_DEATH(ComputeHistogram(list, ofAnother), "no summary of this list");
}

}  // namespace

}  // namespace statistika::core
