// SPDX-License-Identifier: MIT
#include "core/statistics.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/compensated_sum.h"
#include "core/extended.h"
#include "core/geometric_mean.h"
#include "core/number_text.h"

namespace statistika::core {

namespace {

// The histogram's bounds are widened by this margin, so that an item on a bound computed a
// little off still falls into the bin.
constexpr Extended kBinMargin = 1e-20L;

// The smallest magnitude that rounds to infinity as a double.
const Extended kDoubleOverflow = std::ldexp(Extended{1}, 1024) - std::ldexp(Extended{1}, 970);

// Rounds a figure to double, where it is kept; one that does not fit is an error, not infinity.
double Store(Extended x, const char* figure) {
  if (std::fabs(x) >= kDoubleOverflow) {
    throw FigureOverflow(std::string(figure) + " přesahuje rozsah reálných čísel");
  }
  return static_cast<double>(x);
}

}  // namespace

void ComputeSummary(const ItemList& list, Statistics& stats) {
  const std::span<const double> items = list.Items();
  if (items.empty()) return;

  // The sum keeps what each addition rounds away, so the sum and the mean are rounded only once.
  // The extremes are selected, not branched to; the strict comparisons keep the first of equal
  // extremes, as +0 and -0 are.
  CompensatedSum sum;
  double maximum = items[0];
  double minimum = items[0];
  for (const double v : items) {
    sum.Add(v);
    maximum = v > maximum ? v : maximum;
    minimum = v < minimum ? v : minimum;
  }
  const double sumOfItems = Store(sum.SumForDouble(), "Součet položek");
  const double mean =
      Store(sum.MeanForDouble(static_cast<Extended>(items.size())), "Aritmetický průměr");
  const double range = Store(Extended{maximum} - minimum, "Rozpětí položek (maximum − minimum)");
  const bool hasNonPositive = minimum <= 0;
  const double geometricMean =
      hasNonPositive ? stats.GeometricMean : Store(GeometricMeanOf(items), "Geometrický průměr");

  stats.Sum = sumOfItems;
  stats.Mean = mean;
  stats.Minimum = minimum;
  stats.Maximum = maximum;
  stats.HasNonPositive = hasNonPositive;
  stats.GeometricMean = geometricMean;
  stats.BinWidth = static_cast<double>(Extended{range} / kBinCount);

  stats.SortedUpdater.Update(items, stats.Sorted);
  const std::vector<double>& sorted = stats.Sorted;
  const std::size_t half = sorted.size() / 2;
  stats.Median = sorted.size() % 2 == 1
                     ? sorted[half]
                     : static_cast<double>((Extended{sorted[half - 1]} + sorted[half]) / 2);
}

void ComputeHistogram(const ItemList& list, Statistics& stats) {
  const std::vector<double>& sorted = stats.Sorted;
  const int count = list.Count();
  if (count < 1 || sorted.size() != static_cast<std::size_t>(count)) {
    // A caller's fault, not the user's: the bins would count items the summary never saw.
    std::fputs("ComputeHistogram: no summary of this list was computed just before\n", stderr);
    std::abort();
  }
  const double width = stats.BinWidth;
  const double minimum = stats.Minimum;

  std::array<int, kBinCount + 1> histogram{};
  if (width == 0) {
    // All items are equal: one bin holds them all.
    histogram[1] = count;
  } else {
    // Walk the sorted items and the bins upwards together. The last bin has no upper bound: the
    // width may be rounded down, so that 100 widths end just short of the maximum.
    const auto lowerBound = [&](int j) {
      return static_cast<Extended>(j) * width + minimum - kBinMargin;
    };
    const auto upperBound = [&](int j) {
      return static_cast<Extended>(j + 1) * width + minimum + kBinMargin;
    };
    constexpr int kLastBin = kBinCount - 1;  // counted as j counts, from 0
    int j = 0;
    Extended lower = lowerBound(j);
    Extended upper = upperBound(j);
    for (int i = 0; i < count;) {
      const Extended v = sorted[static_cast<std::size_t>(i)];
      if (j < kLastBin && (lower > v || upper <= v)) {
        ++j;
        lower = lowerBound(j);
        upper = upperBound(j);
      } else {
        ++histogram[static_cast<std::size_t>(j) + 1];
        ++i;
      }
    }
  }

  int modeBin = 1;
  int peak = histogram[1];
  for (int b = 1; b <= kBinCount; ++b) {
    if (histogram[static_cast<std::size_t>(b)] > peak) {
      peak = histogram[static_cast<std::size_t>(b)];
      modeBin = b;
    }
  }
  const double modus =
      Store(static_cast<Extended>(modeBin) * width + minimum - Extended{width} / 2, "Modus");

  stats.Histogram = histogram;
  stats.Modus = modus;
}

std::string GeometricMeanText(const Statistics& stats) {
  return stats.HasNonPositive ? "nemá smysl" : FormatNumber(stats.GeometricMean);
}

std::string ModusText(const Statistics& stats) {
  return FormatNumber(stats.Modus) + "±" +
         FormatNumber(static_cast<double>(Extended{stats.BinWidth} / 2));
}

}  // namespace statistika::core
