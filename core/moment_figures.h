// SPDX-License-Identifier: MIT
// The figures of a list's moments beyond the variance: how sure its mean is, and the shape of
// its distribution. Each comes from the exact sums of the items' decimals and their powers.
#pragma once

#include <string>

#include "core/exact_sums.h"
#include "core/figure_value.h"
#include "core/student_quantile.h"

namespace statistika::core {

struct MomentFigures {
  // s / √n, the exact value's root rounded once; meaningless for one item.
  FigureValue StandardError;
  // The 95 % confidence interval of the mean, mean ∓ t·s/√n with t the 97.5 % quantile of
  // Student's t with n − 1 degrees of freedom; each bound rounded once from the exact mean and
  // standard error and that t. Meaningless for one item, out of range where a bound is.
  FigureStatus IntervalStatus = FigureStatus::Meaningless;
  double IntervalLow = 0;
  double IntervalHigh = 0;
  // n / ((n − 1)(n − 2)) · Σ((x − x̄)/s)³; meaningless below 3 items or for equal items.
  FigureValue Skewness;
  // The excess kurtosis n(n + 1) / ((n − 1)(n − 2)(n − 3)) · Σ((x − x̄)/s)⁴
  // − 3(n − 1)² / ((n − 2)(n − 3)); meaningless below 4 items or for equal items.
  FigureValue Kurtosis;
  // The t the interval took, and its degrees of freedom: while the count stays, it is reused.
  unsigned long QuantileDegrees = 0;
  BinaryQuantile Quantile;
};

// The figures of count items (≥ 1) with the given exact sums.
void ComputeMomentFigures(const ExactTotals& totals, unsigned long count, MomentFigures& figures);

// «od 1,66 do 3,48», or the word for a meaningless or out-of-range interval.
std::string ConfidenceIntervalText(const MomentFigures& figures);

}  // namespace statistika::core
