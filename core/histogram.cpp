// SPDX-License-Identifier: MIT
#include "core/histogram.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/exact_rounding.h"
#include "core/item_decimal.h"

namespace statistika::core {

namespace {

// 10^exponent, exponent ≥ 0.
mpz_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

// The decimals of the minimum and the maximum over one common scale: the minimum is
// Low × 10^Scale, the maximum High × 10^Scale.
struct ExactExtremes {
  mpz_class Low;
  mpz_class High;
  long Scale = 0;
};

// x × 10^(x's exponent − scale): x's decimal over 10^scale, scale at most its exponent.
mpz_class DigitsOver(ItemDecimal x, long scale) {
  if (x.significand == 0) return 0;
  return IntegerOf(x.significand) * PowerOfTen(x.exponent - scale);
}

// The scale that x's decimal and the extremes' share: the lower of the two; the extremes' for 0,
// whose exponent says nothing.
long SharedScale(ItemDecimal x, long extremesScale) {
  return x.significand == 0 ? extremesScale : std::min<long>(x.exponent, extremesScale);
}

ExactExtremes ExtremesOf(double minimum, double maximum) {
  const ItemDecimal low = DecimalOf(minimum);
  const ItemDecimal high = DecimalOf(maximum);
  // The exponent of 0 says nothing about the scale.
  long scale = std::min(low.exponent, high.exponent);
  if (low.significand == 0) scale = high.exponent;
  if (high.significand == 0) scale = low.exponent;
  return {DigitsOver(low, scale), DigitsOver(high, scale), scale};
}

// A bound between two bins in exact rationals, for the items too close to it to place in
// doubles. Bound k, for k from 1 to kBinCount − 1, is where bin k + 1 begins:
// minimum + k·(maximum − minimum)/kBinCount.
class ExactBound {
 public:
  ExactBound(const ExactExtremes& extremes, int k)
      : scaledBound_(kBinCount * extremes.Low + k * (extremes.High - extremes.Low)),
        scale_(extremes.Scale) {}

  // Whether item's decimal lies on the bound or above it: kBinCount·item ≥ kBinCount·minimum +
  // k·(maximum − minimum), both sides over the lower of the two scales. A binary search among
  // equal items asks about the same value again and again; it is answered once.
  bool IsReachedBy(double item) {
    if (item == asked_) return reached_;
    const ItemDecimal x = DecimalOf(item);
    const long scale = SharedScale(x, scale_);
    asked_ = item;
    reached_ = kBinCount * DigitsOver(x, scale) >= scaledBound_ * PowerOfTen(scale_ - scale);
    return reached_;
  }

 private:
  mpz_class scaledBound_;  // kBinCount times the bound, over 10^scale_
  long scale_;
  double asked_ = std::numeric_limits<double>::quiet_NaN();
  bool reached_ = false;
};

// How far an item may lie from a bound computed in doubles and still be on the other side of it:
// a share of |minimum| + |maximum|, and at the least an absolute amount. An item's decimal lies
// within half a last unit of its double, 2^-53 of it or 2^-1075 below the normal doubles, and
// every item lies between the minimum and the maximum. The bound minimum + k·range/kBinCount is
// off by the minimum's and the maximum's such errors and by the four roundings of its arithmetic,
// each at most 2^-53 of |minimum| + |maximum| or 2^-1075: item and bound together, with the
// rounding of the bound ± the slack, by less than 11·2^-53 of |minimum| + |maximum| and
// 10·2^-1075. The slack is more than that; PartOfRange's fraction of the range has fewer
// roundings still.
constexpr double kRelativeSlack = 0x1p-49;
constexpr double kLeastSlack = 0x1p-1070;

// The slack for the bounds between a minimum and a maximum; infinity where |minimum| + |maximum|
// is beyond the doubles, and then every item is compared exactly.
double SlackBetween(double minimum, double maximum) {
  return (std::fabs(minimum) + std::fabs(maximum)) * kRelativeSlack + kLeastSlack;
}

// k·range/kBinCount, where it fits a double: a range beyond 1 is first taken a power of two
// lower, exactly, so that k·range stays within the doubles.
double BoundOffset(int k, double range) {
  constexpr double kDown = 0x1p-7;  // 2^7 > kBinCount
  return range > 1 ? k * (range * kDown) / kBinCount / kDown : k * range / kBinCount;
}

}  // namespace

Bins CountIntoBins(std::span<const double> sorted) {
  Bins bins{};
  const auto count = static_cast<int>(sorted.size());
  const double minimum = sorted.front();
  const double maximum = sorted.back();
  if (minimum == maximum) {
    bins[1] = count;
    return bins;
  }
  const double range = maximum - minimum;
  const double slack = SlackBetween(minimum, maximum);
  // Where the range or the slack is beyond the doubles, no bound is computed: every item is near.
  const bool approximate = std::isfinite(range) && std::isfinite(slack);
  const ExactExtremes extremes = ExtremesOf(minimum, maximum);

  // below is the count of items under the last bound; the items are found by binary search
  // between bounds, most of them decided in doubles.
  std::size_t below = 0;
  for (int k = 1; k < kBinCount; ++k) {
    const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(below);
    auto near = first;
    auto above = sorted.end();
    if (approximate) {
      const double bound = minimum + BoundOffset(k, range);
      near = std::lower_bound(first, sorted.end(), bound - slack);
      above = std::upper_bound(near, sorted.end(), bound + slack);
    }
    // The decimals ascend with the doubles, so the items too close to call split once: at most
    // a binary search's worth of exact comparisons for each bound.
    auto reached = near;
    if (near != above) {
      ExactBound exact(extremes, k);
      reached = std::partition_point(near, above, [&](double x) { return !exact.IsReachedBy(x); });
    }
    const auto reachedCount = static_cast<std::size_t>(reached - sorted.begin());
    bins[static_cast<std::size_t>(k)] = static_cast<int>(reachedCount - below);
    below = reachedCount;
  }
  bins[kBinCount] = count - static_cast<int>(below);
  return bins;
}

int FullestBin(const Bins& bins) {
  return static_cast<int>(std::max_element(bins.begin() + 1, bins.end()) - bins.begin());
}

int PartOfRange(double value, double minimum, double maximum, int parts) {
  if (!(minimum < maximum) || parts < 1) return 0;
  if (value >= maximum) return parts - 1;
  if (value <= minimum) return 0;
  // Mostly decided in doubles, with the same slack as the bins' bounds. Beyond the doubles the
  // comparison is false and the part is computed exactly.
  const double range = maximum - minimum;
  const double at = parts * ((value - minimum) / range);
  const double slack = parts * SlackBetween(minimum, maximum) / range;
  const double nearest = std::round(at);
  if (std::fabs(at - nearest) > slack) return static_cast<int>(std::floor(at));
  // ⌊parts·(value − minimum)/(maximum − minimum)⌋ of the decimals, over one scale.
  const ExactExtremes extremes = ExtremesOf(minimum, maximum);
  const ItemDecimal x = DecimalOf(value);
  const long scale = SharedScale(x, extremes.Scale);
  const mpz_class shift = PowerOfTen(extremes.Scale - scale);
  mpz_class part = parts * (DigitsOver(x, scale) - extremes.Low * shift);
  const mpz_class whole = (extremes.High - extremes.Low) * shift;
  mpz_fdiv_q(part.get_mpz_t(), part.get_mpz_t(), whole.get_mpz_t());
  return std::clamp(static_cast<int>(part.get_si()), 0, parts - 1);
}

BinCentre CentreOfBin(double minimum, double maximum, int bin) {
  const ExactExtremes extremes = ExtremesOf(minimum, maximum);
  const mpz_class range = extremes.High - extremes.Low;
  // minimum + (bin − ½)·range/kBinCount, over 2·kBinCount.
  mpz_class centre = 2 * kBinCount * extremes.Low + (2 * bin - 1) * range;
  mpz_class centreDenominator = 2 * kBinCount;
  ScaleByPowerOfTen(centre, centreDenominator, extremes.Scale);
  mpz_class halfWidth = range;
  mpz_class halfWidthDenominator = 2 * kBinCount;
  ScaleByPowerOfTen(halfWidth, halfWidthDenominator, extremes.Scale);
  return {RoundedQuotient(centre, centreDenominator),
          RoundedQuotient(halfWidth, halfWidthDenominator)};
}

}  // namespace statistika::core
