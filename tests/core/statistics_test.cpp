// SPDX-License-Identifier: MIT
#include "core/statistics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "list_of.h"
#include "quad.h"
#include "separator.h"

namespace statistika::core {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

Statistics SummaryOf(const std::vector<double>& values) {
  Statistics stats;
  ComputeSummary(ListOf(values), stats);
  return stats;
}

TEST(ComputeSummary, FiguresAndTheirTexts) {
  struct Case {
    std::vector<double> items;
    const char *sum, *mean, *minimum, *maximum, *median, *geometric;
  };
  const Case cases[] = {
      {{5}, "5", "5", "5", "5", "5", "5"},
      {{0}, "0", "0", "0", "0", "0", "nemá smysl"},
      {{-2.5}, "-2,5", "-2,5", "-2,5", "-2,5", "-2,5", "nemá smysl"},
      {{3, 1, 2, 2}, "8", "2", "1", "3", "2", "1,8612097182042"},
      {{1, 2, 3, 4}, "10", "2,5", "1", "4", "2,5", "2,21336383940064"},
      {{2, 8}, "10", "5", "2", "8", "5", "4"},
      {{-3, 4, -1}, "0", "0", "-3", "4", "-1", "nemá smysl"},
      {{0.1, 0.2}, "0,3", "0,15", "0,1", "0,2", "0,15", "0,14142135623731"},
  };
  ScopedSeparator comma(U',');
  for (const Case& c : cases) {
    const Statistics s = SummaryOf(c.items);
    const std::string name = ::testing::PrintToString(c.items);
    EXPECT_EQ(FormatNumber(s.Sum), c.sum) << name;
    EXPECT_EQ(FormatNumber(s.Mean), c.mean) << name;
    EXPECT_EQ(FormatNumber(s.Minimum), c.minimum) << name;
    EXPECT_EQ(FormatNumber(s.Maximum), c.maximum) << name;
    EXPECT_EQ(FormatNumber(s.Median), c.median) << name;
    EXPECT_EQ(GeometricMeanText(s), c.geometric) << name;
  }
}

TEST(ComputeSummary, SortedCopy) {
  EXPECT_EQ(SummaryOf({3, 1, 2, 2}).Sorted, (std::vector<double>{1, 2, 2, 3}));
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The statistics of the window, kept from one edit to the next, against fresh ones.
TEST(ComputeSummary, AfterEditsTheFiguresOfFreshStatistics) {
  std::mt19937_64 random(19);
  const double values[] = {0.0, -0.0, 2.5, 2.5, -1, 1e-300, 7e300, 0.1, 3};
  ItemList list;
  Statistics kept;
  for (int step = 0; step < 3000; ++step) {
    switch (random() % 6) {
      case 0:
        list.Append();
        break;
      case 1:
        list.RemoveCurrent();
        break;
      case 2:
        list.StepDown();
        break;
      case 3:
        list.StepUp();
        break;
      case 4:  // a removal taken back
        list.InsertAt(list.Current(), values[random() % std::size(values)]);
        break;
      default:
        list.StoreCurrent(values[random() % std::size(values)]);
    }
    if (list.Count() == 0) continue;
    ComputeSummary(list, kept);
    Statistics fresh;
    ComputeSummary(list, fresh);
    const std::string name = "step " + std::to_string(step);
    ASSERT_EQ(kept.Sorted.size(), fresh.Sorted.size()) << name;
    for (std::size_t i = 0; i < kept.Sorted.size(); ++i) {
      ASSERT_TRUE(SameBits(kept.Sorted[i], fresh.Sorted[i])) << name << ", item " << i;
    }
    ASSERT_TRUE(SameBits(kept.Median, fresh.Median)) << name;
    ASSERT_TRUE(SameBits(kept.Minimum, fresh.Minimum)) << name;
    ASSERT_TRUE(SameBits(kept.Maximum, fresh.Maximum)) << name;
    ASSERT_TRUE(SameBits(kept.Sum, fresh.Sum)) << name;
    ASSERT_TRUE(SameBits(kept.SampleVariance, fresh.SampleVariance)) << name;
    ASSERT_TRUE(SameBits(kept.PopulationDeviation, fresh.PopulationDeviation)) << name;
    ASSERT_TRUE(SameBits(kept.VariationCoefficient, fresh.VariationCoefficient)) << name;
    ASSERT_TRUE(SameBits(kept.UpperQuartile, fresh.UpperQuartile)) << name;
    // The sums of cubes and fourth powers, through the figures made of them.
    const MomentFigures& a = kept.Moments;
    const MomentFigures& b = fresh.Moments;
    ASSERT_EQ(a.Skewness.status, b.Skewness.status) << name;
    ASSERT_TRUE(SameBits(a.Skewness.value, b.Skewness.value)) << name;
    ASSERT_EQ(a.Kurtosis.status, b.Kurtosis.status) << name;
    ASSERT_TRUE(SameBits(a.Kurtosis.value, b.Kurtosis.value)) << name;
    ASSERT_TRUE(SameBits(a.StandardError.value, b.StandardError.value)) << name;
    ASSERT_TRUE(SameBits(a.IntervalLow, b.IntervalLow)) << name;
    ASSERT_TRUE(SameBits(a.IntervalHigh, b.IntervalHigh)) << name;
    ASSERT_EQ(kept.Ranks.LowOutliers, fresh.Ranks.LowOutliers) << name;
    ASSERT_EQ(kept.Ranks.HighOutliers, fresh.Ranks.HighOutliers) << name;
  }
}

TEST(ComputeSummary, SumAndMeanAreTheTrueValuesRoundedOnce) {
  const double tiny = std::ldexp(1.0, -53) + std::ldexp(1.0, -105);
  const double big = std::ldexp(1.0, 53);
  const double top = std::ldexp(1.0, 1023);
  const double edge = std::ldexp(1.0, 970);  // half the last unit of the largest double
  struct Case {
    const char* name;
    std::vector<double> items;
    double sum, mean;
  };
  const Case cases[] = {
      // 1 + 2^-53 + 2^-105 is just above the tie between 1 and 1 + 2^-52; rounded to extended
      // first, it would be the tie itself and go to the even 1.
      {"just above a tie", {1, tiny}, 1 + std::ldexp(1.0, -52), 0.5 + std::ldexp(1.0, -53)},
      {"small items after a large one", {big, 1, 1}, big + 2, (big + 2) / 3},
      {"small items between cancelling ones", {1, 1e100, 1, -1e100}, 2, 0.5},
      {"a partial sum beyond the double range", {top, top, -top / 2}, 1.5 * top, top / 2},
      {"a negative partial sum beyond the range", {-top, -top, top / 2}, -1.5 * top, -top / 2},
      {"just below the sum that overflows", {kMax, edge, -1e-300}, kMax, kMax / 3},
      {"the largest mean", {kMax}, kMax, kMax},
  };
  for (const Case& c : cases) {
    const Statistics s = SummaryOf(c.items);
    EXPECT_EQ(s.Sum, c.sum) << c.name;
    EXPECT_EQ(s.Mean, c.mean) << c.name;
  }
}

// The exact sum of doubles whose exponents span fewer than 113 bits, as decimal data do.
Quad QuadSum(const std::vector<double>& items) {
  Quad sum = 0;
  for (double v : items) sum += v;
  return sum;
}

TEST(ComputeSummary, LongDecimalListsShowTheirTrueSumAndMean) {
  // 9,994 values with three decimals, 0 to 200 (in thousandths), that add up to 999448,609.
  constexpr long long kThousandthsTotal = 999448609;
  std::mt19937_64 random(14);
  std::vector<long long> thousandths(9994);
  long long rest = kThousandthsTotal;
  for (long long& k : thousandths) rest -= k = static_cast<long long>(random() % 200001);
  thousandths.back() += rest;
  ASSERT_GE(thousandths.back(), 0);
  std::vector<double> threeDecimals;
  for (long long k : thousandths) threeDecimals.push_back(static_cast<double>(k) / 1000);

  struct Case {
    const char* name;
    std::vector<double> items;
    const char *sum, *mean;
  };
  const Case cases[] = {
      {"10,000 × 0,1", std::vector<double>(10000, 0.1), "1000", "0,1"},
      {"9,994 values with three decimals", threeDecimals, "999448,609", "100,004863818291"},
  };
  ScopedSeparator comma(U',');
  for (const Case& c : cases) {
    const Statistics s = SummaryOf(c.items);
    const Quad exact = QuadSum(c.items);
    EXPECT_EQ(s.Sum, static_cast<double>(exact)) << c.name;
    EXPECT_EQ(s.Mean, static_cast<double>(exact / static_cast<Quad>(c.items.size()))) << c.name;
    EXPECT_EQ(FormatNumber(s.Sum), c.sum) << c.name;
    EXPECT_EQ(FormatNumber(s.Mean), c.mean) << c.name;
  }
}

TEST(ComputeSummary, GeometricMeanKeepsItsValueWhileAnItemIsNotPositive) {
  Statistics stats;
  ComputeSummary(ListOf({2, 8}), stats);
  ComputeSummary(ListOf({2, 8, 0}), stats);
  EXPECT_TRUE(stats.HasNonPositive);
  EXPECT_EQ(stats.GeometricMean, 4);
  EXPECT_EQ(GeometricMeanText(stats), "nemá smysl");
}

// Figures without a value are 0, not those of the list before.
TEST(ComputeSummary, FiguresWithoutAValueKeepNothingOfTheListBefore) {
  struct Case {
    const char* name;
    std::vector<double> after;
    double sampleVariance, sampleDeviation;
  };
  const Case cases[] = {
      {"one item", {5}, 0, 0},
      {"a mean of 0", {-3, 4, -1}, 13, std::sqrt(13.0)},
  };
  for (const Case& c : cases) {
    Statistics stats;
    ComputeSummary(ListOf({2, 8}), stats);
    ASSERT_NE(stats.VariationCoefficient, 0) << c.name;
    ComputeSummary(ListOf(c.after), stats);
    EXPECT_EQ(stats.SampleVariance, c.sampleVariance) << c.name;
    EXPECT_EQ(stats.SampleDeviation, c.sampleDeviation) << c.name;
    EXPECT_FALSE(stats.HasVariationCoefficient) << c.name;
    EXPECT_EQ(stats.VariationCoefficient, 0) << c.name;
  }
}

TEST(ComputeSummary, OverflowingFigureThrowsAndKeepsTheLastFigures) {
  // The second item of a list of two is changed to one that makes a figure overflow.
  struct Case {
    double first, second, changed;
    const char* message;
  };
  const Case cases[] = {
      {1e308, 5e307, 1e308, "Součet položek přesahuje rozsah reálných čísel"},
      // The items stand for their decimals: -1,7976931348623157E308 and -2E293 add up to just
      // beyond the tie between the largest double and 2^1024.
      {-kMax, 2, -2e293, "Součet položek přesahuje rozsah reálných čísel"},
      {-1e308, 2, 1e308, "Rozpětí položek (maximum − minimum) přesahuje rozsah reálných čísel"},
  };
  for (const Case& c : cases) {
    Statistics stats;
    ComputeSummary(ListOf({c.first, c.second}), stats);
    const Statistics before = stats;
    ItemList list = ListOf({c.first, c.second});
    list.StoreCurrent(c.changed);
    try {
      ComputeSummary(list, stats);
      ADD_FAILURE() << "no error for " << c.changed;
    } catch (const FigureOverflow& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(stats.Sum, before.Sum);
    EXPECT_EQ(stats.Maximum, before.Maximum);
    EXPECT_EQ(stats.Sorted, before.Sorted);
    // The next recalculation starts from the figures kept, as if the failed one never ran.
    list.StoreCurrent(c.second);
    list.Append();
    ComputeSummary(list, stats);
    EXPECT_EQ(stats.Sorted, SummaryOf({c.first, c.second, 0}).Sorted);
  }
  // Right at the edge the sum still rounds to the largest double.
  EXPECT_EQ(SummaryOf({kMax, std::ldexp(1.0, 969)}).Sum, kMax);
}

TEST(ComputeSummary, GeometricMeanOfEqualItemsIsTheirValueToTheLastDigitShown) {
  ScopedSeparator comma(U',');
  for (double v : {5e-324, 1e-300, 0.1, 7.0, 94.34223887955258, 1e100, 1.79e308, kMax}) {
    for (int count : {1, 2, 10000}) {
      const std::vector<double> items(static_cast<std::size_t>(count), v);
      const std::string name = FormatNumber(v) + " × " + std::to_string(count);
      if (v > kMax / count) {
        // The sum does not fit a double, so there are no figures at all.
        EXPECT_THROW(SummaryOf(items), FigureOverflow) << name;
        continue;
      }
      EXPECT_EQ(GeometricMeanText(SummaryOf(items)), FormatNumber(v)) << name;
    }
  }
}

// The true geometric mean, to far more digits than a double has: each logarithm, their sum and
// the exponential in quadruple precision.
Quad QuadGeometricMean(const std::vector<double>& items) {
  Quad lnSum = 0;
  for (double v : items) lnSum += QuadLog(v);
  return QuadExp(lnSum / static_cast<Quad>(items.size()));
}

TEST(ComputeSummary, GeometricMeanIsTheTrueOneRounded) {
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> exponent(-300, 300);
  std::uniform_real_distribution<double> ordinary(0.001, 1000);
  std::uniform_real_distribution<double> near(1e200, 1.000001e200);
  std::uniform_real_distribution<double> subnormal(0, 2e-308);
  const std::function<double()> kinds[] = {
      [&] { return std::pow(10.0, exponent(random)); },  // over the whole double range
      [&] { return ordinary(random); },
      [&] { return near(random); },  // close together, far from 1
      [&] { return random() % 2 ? subnormal(random) + 5e-324 : ordinary(random); },
  };
  for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
    for (std::size_t count : {1u, 2u, 3u, 5u, 997u, 10000u}) {
      std::vector<double> items(count);
      for (double& v : items) v = kinds[kind]();
      const Quad truth = QuadGeometricMean(items);
      const double shown = SummaryOf(items).GeometricMean;
      // The rounding of a value within 1/64 of a last unit of the true mean: at most one unit
      // off, and then only when the true mean lies that close to halfway between two doubles.
      const double unit = std::nextafter(shown, kMax) - shown;
      EXPECT_LE(static_cast<double>(QuadAbs(shown - truth)), unit * (0.5 + 1.0 / 64))
          << "kind " << kind << ", " << count << " items";
    }
  }
}

// Every figure of many lists, to the bit, the same on every machine: x86-64 and arm64 (whose long
// double is another format) give these digests alike. The lists come from the generator's own
// bits, not from a distribution whose algorithm the library chooses.
TEST(ComputeSummary, FiguresOfRandomListsAreTheSameOnEveryMachine) {
  std::mt19937_64 random(2026);
  const std::function<double()> kinds[] = {
      // two decimals, 0 to 1000
      [&] { return static_cast<double>(random() % 100000 + 1) / 100; },
      // over the whole double range, subnormals and both signs included
      [&] {
        // Each draw in a statement of its own: the order of a call's arguments is the compiler's.
        const std::uint64_t significand = (random() >> 11) | 1;
        const int exponent = static_cast<int>(random() % 2000) - 1100;
        const double x = std::ldexp(static_cast<double>(significand), exponent);
        return random() % 2 == 0 ? x : -x;
      },
      // positive and close together, far from 1
      [&] { return std::ldexp(static_cast<double>((random() >> 40) | (1ull << 40)), 600); },
  };
  struct Digest {
    const char* figure;
    std::function<double(const Statistics&)> of;
    std::uint64_t expected;
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  };
  Digest digests[] = {
      {"sum", [](const Statistics& s) { return s.Sum; }, 0xA6A4E09C32B8386Au},
      {"mean", [](const Statistics& s) { return s.Mean; }, 0x33A7C7D181B75AFCu},
      {"geometric mean", [](const Statistics& s) { return s.GeometricMean; }, 0xBBA40B1AF13F1D3Eu},
      {"median", [](const Statistics& s) { return s.Median; }, 0x5C74BEF8E957DD43u},
      {"quartiles", [](const Statistics& s) { return s.LowerQuartile - s.UpperQuartile; },
       0xEB04F2D52F091FE0u},
      {"sample variance", [](const Statistics& s) { return s.SampleVariance; },
       0x4BCA63D05D58BBA4u},
      {"population deviation", [](const Statistics& s) { return s.PopulationDeviation; },
       0x487A907BF7C928F7u},
      {"coefficient of variation", [](const Statistics& s) { return s.VariationCoefficient; },
       0x9E58CA66DA5E2388u},
      {"standard error", [](const Statistics& s) { return s.Moments.StandardError.value; },
       0x16D1310A588DA3Cu},
      {"interval", [](const Statistics& s) { return s.Moments.IntervalLow; }, 0xBD24FA9ADDF1A6D1u},
      {"interval's end", [](const Statistics& s) { return s.Moments.IntervalHigh; },
       0xDFF426F98542BF42u},
      {"skewness", [](const Statistics& s) { return s.Moments.Skewness.value; },
       0x5ABF632FD77EAA87u},
      {"kurtosis", [](const Statistics& s) { return s.Moments.Kurtosis.value; },
       0x37DE8A24ACDBD549u},
      {"deciles", [](const Statistics& s) { return s.Ranks.LowerDecile - s.Ranks.UpperDecile; },
       0x7023B67D5C4EECD5u},
      {"modus", [](const Statistics& s) { return s.Modus + s.HalfBinWidth; }, 0x84558E0CF4735AE1u},
      {"bins",
       [](const Statistics& s) {
         double weighted = 0;
         for (std::size_t b = 1; b < s.Histogram.size(); ++b) weighted += b * s.Histogram[b];
         return weighted;
       },
       0x797E81BCAD518452u},
  };
  for (int round = 0; round < 300; ++round) {
    const std::size_t count = round % 50 == 0 ? 2000 : 1 + random() % 40;
    std::vector<double> items(count);
    for (double& v : items) v = kinds[round % std::size(kinds)]();
    const ItemList list = ListOf(items);
    Statistics stats;
    bool fits = true;
    try {
      ComputeSummary(list, stats);
      ComputeHistogram(list, stats);
    } catch (const FigureOverflow&) {
      fits = false;
    }
    for (Digest& d : digests) {
      // A NaN made by arithmetic has a sign of the processor's choosing: all count as one.
      const double figure = d.of(stats);
      const std::uint64_t bits = !fits                ? 1
                                 : std::isnan(figure) ? 2
                                                      : std::bit_cast<std::uint64_t>(figure);
      for (int k = 0; k < 64; k += 8) d.hash = (d.hash ^ ((bits >> k) & 0xFF)) * 1099511628211ull;
    }
  }
  for (const Digest& d : digests) {
    EXPECT_EQ(d.hash, d.expected) << d.figure << std::hex << " 0x" << d.hash;
  }
}

}  // namespace

}  // namespace statistika::core
