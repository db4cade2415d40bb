// SPDX-License-Identifier: MIT
#include "core/histogram.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/exact_rounding.h"
#include "core/extended.h"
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
  return mpz_class(static_cast<long>(x.significand)) * PowerOfTen(x.exponent - scale);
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
// extended precision. Bound k, for k from 1 to kBinCount − 1, is where bin k + 1 begins:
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

// How far an item may lie from a bound computed in extended precision and still be on the other
// side of it: a share of |minimum| + |maximum|, and at the least an absolute amount. An item's
// decimal lies within half a last unit of its double, 2^-53 of it or 2^-1075 below the normal
// doubles; the bound is off by the minimum's and the range's such errors and a few roundings in
// 64 bits. Item and bound together are off by less than 3.1·2^-53 of |minimum| + |maximum|
// (every item lies between the two) and 4·2^-1075; twice that covers the roundings of the bound
// ± the slack as well.
constexpr Extended kRelativeSlack = 0x1p-50L;
constexpr Extended kLeastSlack = 0x1p-1072L;

// The slack for the bounds between a minimum and a maximum.
Extended SlackBetween(double minimum, double maximum) {
  return (std::fabs(Extended{minimum}) + std::fabs(Extended{maximum})) * kRelativeSlack +
         kLeastSlack;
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
  const Extended low = minimum;
  const Extended range = Extended{maximum} - low;
  const Extended slack = SlackBetween(minimum, maximum);
  const ExactExtremes extremes = ExtremesOf(minimum, maximum);

  // below is the count of items under the last bound; the items are found by binary search
  // between bounds, most of them decided in extended precision.
  std::size_t below = 0;
  for (int k = 1; k < kBinCount; ++k) {
    const Extended bound = low + k * range / kBinCount;
    const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(below);
    const auto near = std::lower_bound(first, sorted.end(), bound - slack,
                                       [](double x, Extended v) { return x < v; });
    const auto above = std::upper_bound(near, sorted.end(), bound + slack,
                                        [](Extended v, double x) { return v < x; });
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
  // Mostly decided in extended precision, with the same slack as the bins' bounds.
  const Extended range = Extended{maximum} - minimum;
  const Extended at = parts * ((value - Extended{minimum}) / range);
  const Extended slack = parts * SlackBetween(minimum, maximum) / range;
  const Extended nearest = std::round(at);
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
