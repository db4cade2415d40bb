// SPDX-License-Identifier: MIT
#include "core/moment_figures.h"

#include <cstdint>

#include "core/exact_rounding.h"
#include "core/number_text.h"
#include "core/root_sum_rounding.h"
#include "core/student_quantile.h"

namespace statistika::core {

namespace {

// The interval's bounds from the exact mean, the exact square of the standard error
// (n·m2 / (n²(n − 1)) at the scale 10^(2·Scale)) and Student's quantile, exact as it is held.
void ComputeInterval(const ExactTotals& totals, const mpz_class& n, const mpz_class& spread,
                     MomentFigures& figures) {
  RootSum bound;
  bound.a = totals.Sum;
  bound.b = n;
  ScaleByPowerOfTen(bound.a, bound.b, totals.Scale);
  // t = mantissa × 2^exponent, the mantissa's 64 bits an integer; (t·s/√n)² = w / v.
  const std::uint64_t mantissa = figures.Quantile.Mantissa;
  const int exponent = figures.Quantile.Exponent;
  mpz_import(bound.w.get_mpz_t(), 1, -1, sizeof mantissa, 0, 0, &mantissa);
  bound.w *= bound.w;
  bound.w *= spread;
  bound.v = n * n * (n - 1);
  if (exponent >= 0) {
    bound.w <<= static_cast<mp_bitcnt_t>(2 * exponent);
  } else {
    bound.v <<= static_cast<mp_bitcnt_t>(-2 * exponent);
  }
  ScaleByPowerOfTen(bound.w, bound.v, 2 * totals.Scale);

  const double low = RoundedRootSum(bound, true);
  const double high = RoundedRootSum(bound, false);
  const bool fits =
      FittedFigure(low, low == 0 && IsZeroRootSum(bound, true)).status == FigureStatus::Value &&
      FittedFigure(high, high == 0 && IsZeroRootSum(bound, false)).status == FigureStatus::Value;
  figures.IntervalStatus = fits ? FigureStatus::Value : FigureStatus::OutOfRange;
  figures.IntervalLow = low;
  figures.IntervalHigh = high;
}

}  // namespace

void ComputeMomentFigures(const ExactTotals& totals, unsigned long count, MomentFigures& figures) {
  const mpz_class n = count;
  const mpz_class& s1 = totals.Sum;
  // n·m2, where m_k = Σ(x − x̄)^k, over the scale 10^(2·Scale). 0 exactly when all are equal.
  const mpz_class spread = n * totals.Squares - s1 * s1;
  const bool allEqual = spread == 0;

  figures.StandardError = {};
  figures.IntervalStatus = FigureStatus::Meaningless;
  figures.Skewness = {};
  figures.Kurtosis = {};
  if (count >= 2) {
    // s/√n = √(m2 / (n(n − 1))) = √(n·m2 / (n²(n − 1))).
    mpz_class numerator = spread;
    mpz_class denominator = n * n * (n - 1);
    ScaleByPowerOfTen(numerator, denominator, 2 * totals.Scale);
    figures.StandardError = FittedFigure(RoundedSquareRoot(numerator, denominator), allEqual);
    if (figures.QuantileDegrees != count - 1) {
      figures.Quantile = IntervalQuantile(count - 1);
      figures.QuantileDegrees = count - 1;
    }
    ComputeInterval(totals, n, spread, figures);
  }
  if (allEqual) return;
  // The scales cancel in both ratios below.
  if (count >= 3) {
    // n²·m3; skewness² = n(n − 1)·(n²m3)² / ((n − 2)²·(n·m2)³).
    const mpz_class cubed = n * n * totals.Cubes - 3 * n * s1 * totals.Squares + 2 * s1 * s1 * s1;
    const double magnitude = RoundedSquareRoot(n * (n - 1) * cubed * cubed,
                                               (n - 2) * (n - 2) * spread * spread * spread);
    figures.Skewness = FittedFigure(cubed < 0 ? -magnitude : magnitude, cubed == 0);
  }
  if (count >= 4) {
    // n³·m4; kurtosis = (n − 1)((n + 1)·n³m4 − 3(n − 1)·(n·m2)²) / ((n − 2)(n − 3)·(n·m2)²).
    const mpz_class s1Squared = s1 * s1;
    const mpz_class fourth = n * n * n * totals.Fourths - 4 * n * n * s1 * totals.Cubes +
                             6 * n * s1Squared * totals.Squares - 3 * s1Squared * s1Squared;
    const mpz_class spreadSquared = spread * spread;
    const mpz_class numerator = (n - 1) * ((n + 1) * fourth - 3 * (n - 1) * spreadSquared);
    figures.Kurtosis =
        FittedFigure(RoundedQuotient(numerator, (n - 2) * (n - 3) * spreadSquared), numerator == 0);
  }
}

std::string ConfidenceIntervalText(const MomentFigures& figures) {
  if (figures.IntervalStatus != FigureStatus::Value) {
    return FigureValueText({figures.IntervalStatus, 0});
  }
  return "od " + FormatNumber(figures.IntervalLow) + " do " + FormatNumber(figures.IntervalHigh);
}

}  // namespace statistika::core
