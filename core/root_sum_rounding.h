// SPDX-License-Identifier: MIT
// A rational plus or minus the square root of a rational, rounded to double once: the bounds of
// the confidence interval, the exact mean ± t times the exact standard error.
#pragma once

#include <gmpxx.h>

namespace statistika::core {

// a / b and w / v, with b, v > 0 and w ≥ 0; neither need be in lowest terms.
struct RootSum {
  mpz_class a, b;
  mpz_class w, v;
};

// The double nearest to a/b + √(w/v), or to a/b − √(w/v) with subtract, ties to even;
// ± infinity beyond the largest double. Where the root is rational the sum is rounded as a
// quotient is; otherwise it lies strictly between two midpoints and is bracketed ever closer
// until both ends round alike.
double RoundedRootSum(const RootSum& sum, bool subtract);

// Whether the sum is exactly 0: the root equals ∓ a/b.
bool IsZeroRootSum(const RootSum& sum, bool subtract);

}  // namespace statistika::core
