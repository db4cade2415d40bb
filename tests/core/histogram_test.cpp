// SPDX-License-Identifier: MIT
#include "core/histogram.h"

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
  // The bounds are those of the decimals: 5 and 7 lie on bounds and belong to the bin above,
  // the maximum lies on the last bound and belongs to bin 100.
  const Case cases[] = {
      {"one item", {5}, {{1, 1}}, "5±0"},
      {"all equal, large", {-3e200, -3e200, -3e200}, {{1, 3}}, "-3E200±0"},
      {"all zero", {0, 0}, {{1, 2}}, "0±0"},
      {"0 and 10", {0, 10}, {{1, 1}, {100, 1}}, "0,05±0,05"},
      {"1, 1, 5", {1, 1, 5}, {{1, 2}, {100, 1}}, "1,02±0,02"},
      {"ties go to the lowest bin", {10, 0, 5}, {{1, 1}, {51, 1}, {100, 1}}, "0,05±0,05"},
      {"fullest bin", {0, 7, 7.01, 7.02, 10}, {{1, 1}, {71, 3}, {100, 1}}, "7,05±0,05"},
      {"1, 4, 4", {1, 4, 4}, {{1, 1}, {100, 2}}, "3,985±0,015"},
      {"0, 3, 3", {0, 3, 3}, {{1, 1}, {100, 2}}, "2,985±0,015"},
      {"0, 6, 6", {0, 6, 6}, {{1, 1}, {100, 2}}, "5,97±0,03"},
      {"0, 100, 100", {0, 100, 100}, {{1, 1}, {100, 2}}, "99,5±0,5"},
      {"-1, 2, 2, 2", {-1, 2, 2, 2}, {{1, 1}, {100, 3}}, "1,985±0,015"},
      {"4, 4, 1, in any order", {4, 1, 4}, {{1, 1}, {100, 2}}, "3,985±0,015"},
      {"0,1, 0,4, 0,4", {0.1, 0.4, 0.4}, {{1, 1}, {100, 2}}, "0,3985±0,0015"},
      // Bins 0,0014 wide: 12,35 lies in bin 58, from 12,3498 to 12,3512.
      {"lengths",
       {12.31, 12.35, 12.27, 12.38, 12.35, 12.30, 12.41, 12.33, 12.36, 12.35},
       {{1, 1}, {22, 1}, {29, 1}, {43, 1}, {58, 3}, {65, 1}, {79, 1}, {100, 1}},
       "12,3505±0,0007"},
      // 0,3 is the double just above the bound 0,3, the next double below it the one below.
      {"the doubles on either side of a bound",
       {0, 0.29999999999999993, 0.3, 1},
       {{1, 1}, {30, 1}, {31, 1}, {100, 1}},
       "0,005±0,005"},
      {"bounds far from 1",
       {-1e300, 0, 3e299, 1e300},
       {{1, 1}, {51, 1}, {66, 1}, {100, 1}},
       "-9,9E299±1E298"},
      {"subnormal items",
       {1e-310, 2e-310, 2e-310, 3e-310},
       {{1, 1}, {51, 2}, {100, 1}},
       "2,01E-310±1E-312"},
      // 1 to 4 times the smallest double: the half width, 7,5E-326, rounds to 0.
      {"a range of a few subnormals",
       {5e-324, 1e-323, 1.5e-323, 2e-323},
       {{1, 1}, {34, 1}, {67, 1}, {100, 1}},
       "5E-324±0"},
      // k times the range would pass the doubles for k from 2 up.
      {"bounds far from 1 with a range near the largest double",
       {-8e307, 0, 8e307},
       {{1, 1}, {51, 1}, {100, 1}},
       "-7,92E307±8E305"},
      // The exact range fits a double, though the binary values' does not.
      {"a range up to the largest double",
       {1.7976931348623157e308, -1e292, -1e292},
       {{1, 2}, {100, 1}},
       "8,98846567431148E305±8,98846567431158E305"},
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

// The box plot's columns: 300 parts of the range, by the bins' rule for the items' decimals.
TEST(PartOfRange, ValuesFallIntoThePartsAsItemsIntoBins) {
  struct Row {
    const char* name;
    double value, minimum, maximum;
    int part;
  };
  const Row rows[] = {
      {"the minimum", 0, 0, 1, 0},
      {"the maximum, in the last part", 1, 0, 1, 299},
      {"0,3 on the bound of part 90, which binary arithmetic puts just below", 0.3, 0, 1, 90},
      {"the double below 0,3", 0.29999999999999993, 0, 1, 89},
      {"10 halfway between 5 and 15", 10, 5, 15, 150},
      {"a third of a bin into bin 51", 10.0333333333333, 5, 15, 150},
      {"a range beyond the doubles' in binary", 8.98846567431158e307, -1e292,
       1.7976931348623157e308, 150},
      {"no range", 7, 7, 7, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PartOfRange(row.value, row.minimum, row.maximum, 300), row.part) << row.name;
  }
}

}  // namespace

}  // namespace statistika::core
