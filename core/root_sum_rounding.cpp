// SPDX-License-Identifier: MIT
#include "core/root_sum_rounding.h"

#include <algorithm>

#include "core/exact_rounding.h"

namespace statistika::core {

namespace {

// Bits beyond the larger term's leading bit that the first bracket takes: a double's 53 and
// some to spare, so that most sums are decided at once.
constexpr long kFirstBits = 80;
// Each further bracket is this many bits finer.
constexpr long kStepBits = 64;
// A bracket this fine is taken as it is: it is narrower than the smallest subnormal by far, so a
// sum still undecided then lies within a part in 2^(kMostBits − 1074) of a midpoint.
constexpr long kMostBits = 1 << 14;

long BitLength(const mpz_class& x) { return static_cast<long>(mpz_sizeinbase(x.get_mpz_t(), 2)); }

}  // namespace

double RoundedRootSum(const RootSum& sum, bool subtract) {
  // √(w/v) = √(w·v) / v, rational exactly when w·v is a square.
  const mpz_class product = sum.w * sum.v;
  if (mpz_perfect_square_p(product.get_mpz_t()) != 0) {
    const mpz_class root = sqrt(product);
    // a/b ± root/v = (a·v ± root·b) / (b·v)
    const mpz_class numerator = subtract ? mpz_class(sum.a * sum.v - root * sum.b)
                                         : mpz_class(sum.a * sum.v + root * sum.b);
    return RoundedQuotient(numerator, sum.b * sum.v);
  }
  // The root is irrational, so the sum is neither a midpoint between two doubles nor 0.
  const long magnitude =
      std::max(BitLength(sum.a) - BitLength(sum.b), (BitLength(sum.w) - BitLength(sum.v)) / 2);
  mpz_class scaledA;
  mpz_class scaledW;
  mpz_class root;
  mpz_class low;
  mpz_class high;
  mpz_class denominator;
  for (long k = std::max(0L, kFirstBits - magnitude);; k += kStepBits) {
    const auto bits = static_cast<mp_bitcnt_t>(k);
    // a/b·2^k lies in [A, A + 1) and √(w/v)·2^k in [R, R + 1), for A = ⌊a/b·2^k⌋ and
    // R = ⌊√⌊w/v·4^k⌋⌋.
    mpz_mul_2exp(scaledA.get_mpz_t(), sum.a.get_mpz_t(), bits);
    mpz_fdiv_q(scaledA.get_mpz_t(), scaledA.get_mpz_t(), sum.b.get_mpz_t());
    mpz_mul_2exp(scaledW.get_mpz_t(), sum.w.get_mpz_t(), 2 * bits);
    mpz_fdiv_q(scaledW.get_mpz_t(), scaledW.get_mpz_t(), sum.v.get_mpz_t());
    mpz_sqrt(root.get_mpz_t(), scaledW.get_mpz_t());
    if (subtract) {
      low = scaledA - root - 1;
      high = scaledA - root + 1;
    } else {
      low = scaledA + root;
      high = scaledA + root + 2;
    }
    denominator = 1;
    denominator <<= bits;
    // Rounding keeps order, so where both ends of the bracket round alike, so does the sum.
    const double lower = RoundedQuotient(low, denominator);
    if (lower == RoundedQuotient(high, denominator) || k >= kMostBits) return lower;
  }
}

bool IsZeroRootSum(const RootSum& sum, bool subtract) {
  // a/b = ±√(w/v) exactly when a²·v = w·b² and a has the sign that cancels the root.
  if (subtract ? sum.a < 0 : sum.a > 0) return false;
  return sum.a * sum.a * sum.v == sum.w * sum.b * sum.b;
}

}  // namespace statistika::core
