// SPDX-License-Identifier: MIT
#include "core/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>

#include "core/exact_rounding.h"
#include "core/geometric_mean.h"
#include "core/histogram.h"
#include "core/item_decimal.h"
#include "core/number_text.h"

namespace statistika::core {

namespace {

// A figure that must fit a double: one beyond it is an error, not infinity.
double Fitting(double figure, const char* name) {
  if (std::isinf(figure)) {
    throw FigureOverflow(std::string(name) + " přesahuje rozsah reálných čísel");
  }
  return figure;
}

// A figure that is not 0 but lies below the smallest double.
constexpr double kBelowTheDoubles = std::numeric_limits<double>::quiet_NaN();

// digits × 10^scale / divisor, rounded once.
double Rounded(const mpz_class& digits, long scale, unsigned long divisor) {
  mpz_class numerator = digits;
  mpz_class denominator = divisor;
  ScaleByPowerOfTen(numerator, denominator, scale);
  return RoundedQuotient(numerator, denominator);
}

// A few items as their decimals over one common scale, for exact sums and differences.
class ItemDecimals {
 public:
  explicit ItemDecimals(std::initializer_list<double> items) {
    std::array<ItemDecimal, 6> decimals{};
    std::size_t k = 0;
    for (const double x : items) {
      decimals[k] = DecimalOf(x);
      if (decimals[k].significand != 0) scale_ = std::min<long>(scale_, decimals[k].exponent);
      ++k;
    }
    for (std::size_t i = 0; i < k; ++i) {
      digits_[i] = decimals[i].significand;
      if (decimals[i].significand != 0) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10,
                      static_cast<unsigned long>(decimals[i].exponent - scale_));
        digits_[i] *= power;
      }
    }
  }
  // The k-th item is Digits(k) × 10^Scale().
  const mpz_class& Digits(std::size_t k) const { return digits_[k]; }
  long Scale() const { return scale_ == kNoScale ? 0 : scale_; }

 private:
  static constexpr long kNoScale = kHighestItemExponent + 1;
  std::array<mpz_class, 6> digits_;
  long scale_ = kNoScale;
};

// The median and the quartiles of the sorted copy, and the quartiles' distance. Each lies
// between two neighbouring items and so fits a double.
void ComputeMedianAndQuartiles(Statistics& stats) {
  const std::vector<double>& sorted = stats.Sorted;
  const std::size_t n = sorted.size();
  const std::size_t half = n / 2;
  // The quartile at 1 + (n − 1)·p lies the fraction k/4 of the way from item lo to the next.
  const std::size_t lowerAt = (n - 1) / 4;
  const std::size_t upperAt = 3 * (n - 1) / 4;
  const unsigned long lowerK = (n - 1) % 4;
  const unsigned long upperK = 3 * (n - 1) % 4;
  const auto next = [&](std::size_t i) { return sorted[std::min(i + 1, n - 1)]; };
  const ItemDecimals d({sorted[half == 0 ? 0 : half - 1], sorted[half], sorted[lowerAt],
                        next(lowerAt), sorted[upperAt], next(upperAt)});
  const long scale = d.Scale();

  stats.Median = n % 2 == 1 ? sorted[half] : Rounded(d.Digits(0) + d.Digits(1), scale, 2);
  // Four times each quartile.
  const mpz_class lower = (4 - lowerK) * d.Digits(2) + lowerK * d.Digits(3);
  const mpz_class upper = (4 - upperK) * d.Digits(4) + upperK * d.Digits(5);
  stats.LowerQuartile = Rounded(lower, scale, 4);
  stats.UpperQuartile = Rounded(upper, scale, 4);
  stats.InterquartileRange = Rounded(upper - lower, scale, 4);
}

// A spread figure of the exact value numerator / denominator, or its square root, rounded once.
// One that is not 0 yet rounds to 0 lies below the smallest double: no double stands for it.
double SpreadQuotient(const mpz_class& numerator, const mpz_class& denominator) {
  const double figure = RoundedQuotient(numerator, denominator);
  return figure == 0 && numerator != 0 ? kBelowTheDoubles : figure;
}
double SpreadRoot(const mpz_class& numerator, const mpz_class& denominator) {
  const double figure = RoundedSquareRoot(numerator, denominator);
  return figure == 0 && numerator != 0 ? kBelowTheDoubles : figure;
}

// The variances, the deviations and the coefficient of variation of exact sums of count items.
// A figure may lie beyond the doubles either way (see Statistics).
void ComputeSpread(const ExactTotals& totals, unsigned long count, Statistics& stats) {
  // n·Σx² − (Σx)², over the scale 10^(2·Scale): n² times the population variance.
  const mpz_class spread = count * totals.Squares - totals.Sum * totals.Sum;
  const mpz_class n = count;
  const mpz_class nMinus1 = count - 1;
  mpz_class numerator = spread;
  mpz_class denominator = n * n;
  ScaleByPowerOfTen(numerator, denominator, 2 * totals.Scale);
  stats.PopulationVariance = SpreadQuotient(numerator, denominator);
  stats.PopulationDeviation = SpreadRoot(numerator, denominator);
  // With one item the sample figures have no value; none of the list before is kept.
  stats.SampleVariance = 0;
  stats.SampleDeviation = 0;
  stats.VariationCoefficient = 0;
  if (count > 1) {
    denominator = n * nMinus1;
    numerator = spread;
    ScaleByPowerOfTen(numerator, denominator, 2 * totals.Scale);
    stats.SampleVariance = SpreadQuotient(numerator, denominator);
    stats.SampleDeviation = SpreadRoot(numerator, denominator);
  }
  // s / |mean| in per cent: the square root of 10⁴ · n · spread / ((n − 1) · (Σx)²), in which
  // the scales cancel.
  stats.HasVariationCoefficient = count > 1 && totals.Sum != 0;
  if (stats.HasVariationCoefficient) {
    stats.VariationCoefficient = SpreadRoot(10000 * n * spread, nMinus1 * totals.Sum * totals.Sum);
  }
}

// A spread figure's text: infinity and NaN stand for values beyond the doubles.
std::string SpreadText(double figure) {
  return std::isfinite(figure) ? FormatNumber(figure) : "mimo rozsah";
}

}  // namespace

void ComputeSummary(const ItemList& list, Statistics& stats) {
  const std::span<const double> items = list.Items();
  if (items.empty()) return;

  // The extremes are selected, not branched to; the strict comparisons keep the first of equal
  // extremes, as +0 and -0 are.
  double maximum = items[0];
  double minimum = items[0];
  for (const double v : items) {
    maximum = v > maximum ? v : maximum;
    minimum = v < minimum ? v : minimum;
  }
  stats.SumsUpdater.Update(items);
  const ExactTotals totals = stats.SumsUpdater.Sums().Totals();
  const auto count = static_cast<unsigned long>(items.size());

  const double sumOfItems = Fitting(Rounded(totals.Sum, totals.Scale, 1), "Součet položek");
  const double mean = Rounded(totals.Sum, totals.Scale, count);
  const char* const rangeName = "Rozpětí položek (maximum − minimum)";
  const ItemDecimals extremes({minimum, maximum});
  const double range =
      Fitting(Rounded(extremes.Digits(1) - extremes.Digits(0), extremes.Scale(), 1), rangeName);
  const bool hasNonPositive = minimum <= 0;
  const double geometricMean =
      hasNonPositive ? stats.GeometricMean : Fitting(GeometricMeanOf(items), "Geometrický průměr");

  ComputeSpread(totals, count, stats);

  stats.Count = static_cast<int>(count);
  stats.Sum = sumOfItems;
  stats.Mean = mean;
  stats.Minimum = minimum;
  stats.Maximum = maximum;
  stats.Range = range;
  stats.HasNonPositive = hasNonPositive;
  stats.GeometricMean = geometricMean;

  stats.SortedUpdater.Update(items, stats.Sorted);
  ComputeMedianAndQuartiles(stats);
  ComputeMomentFigures(totals, count, stats.Moments);
  ComputeRankFigures(stats.Sorted, stats.Ranks);
}

void ComputeHistogram(const ItemList& list, Statistics& stats) {
  const std::vector<double>& sorted = stats.Sorted;
  const int count = list.Count();
  if (count < 1 || sorted.size() != static_cast<std::size_t>(count)) {
    // A caller's fault, not the user's: the bins would count items the summary never saw.
    std::fputs("ComputeHistogram: no summary of this list was computed just before\n", stderr);
    std::abort();
  }
  stats.Histogram = CountIntoBins(sorted);
  const BinCentre modus = CentreOfBin(stats.Minimum, stats.Maximum, FullestBin(stats.Histogram));
  stats.Modus = modus.Centre;
  stats.HalfBinWidth = modus.HalfWidth;
}

std::string GeometricMeanText(const Statistics& stats) {
  return stats.HasNonPositive ? "nemá smysl" : FormatNumber(stats.GeometricMean);
}

std::string ModusText(const Statistics& stats) {
  return FormatNumber(stats.Modus) + "±" + FormatNumber(stats.HalfBinWidth);
}

std::string SampleDeviationText(const Statistics& stats) {
  return stats.Count > 1 ? SpreadText(stats.SampleDeviation) : "nemá smysl";
}

std::string SampleVarianceText(const Statistics& stats) {
  return stats.Count > 1 ? SpreadText(stats.SampleVariance) : "nemá smysl";
}

std::string PopulationDeviationText(const Statistics& stats) {
  return SpreadText(stats.PopulationDeviation);
}

std::string PopulationVarianceText(const Statistics& stats) {
  return SpreadText(stats.PopulationVariance);
}

std::string VariationCoefficientText(const Statistics& stats) {
  if (!stats.HasVariationCoefficient) return "nemá smysl";
  return std::isfinite(stats.VariationCoefficient) ? FormatNumber(stats.VariationCoefficient) + " %"
                                                   : "mimo rozsah";
}

}  // namespace statistika::core
