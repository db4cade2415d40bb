// SPDX-License-Identifier: MIT
#include "core/exact_rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace statistika::core {

namespace {

constexpr int kDoubleDigits = std::numeric_limits<double>::digits;  // 53
// The weight of the last bit of the smallest subnormal: 2^-1074.
constexpr long kLowestBit = std::numeric_limits<double>::min_exponent - kDoubleDigits;
static_assert(kLowestBit == -1074);
// Quotients and roots are taken to at least this many bits: more than a double holds, so that
// the first bit past a double's last is known, and what lies below it is told by the remainder.
constexpr long kWorkingBits = 57;

// The double nearest to (q + f) × 2^-shift, where 0 <= f < 1 and f > 0 exactly when inexact;
// q has at least kDoubleDigits + 1 and at most 63 bits.
double RoundScaled(std::uint64_t q, long shift, bool inexact) {
  const long width = std::bit_width(q);
  // Bits of q below a double's last bit, or below 2^-1074 for a subnormal result.
  long dropped = width - kDoubleDigits;
  if (-shift + dropped < kLowestBit) dropped = kLowestBit + shift;
  if (dropped > width) return 0;  // below half the smallest subnormal
  std::uint64_t kept = dropped >= 64 ? 0 : q >> dropped;
  const std::uint64_t rest = dropped >= 64 ? q : q & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  if (rest > half || (rest == half && (inexact || (kept & 1) != 0))) ++kept;
  // kept has at most 54 bits and converts exactly; ldexp gives infinity beyond the range.
  return std::ldexp(static_cast<double>(kept), static_cast<int>(dropped - shift));
}

long BitLength(const mpz_class& x) { return static_cast<long>(mpz_sizeinbase(x.get_mpz_t(), 2)); }

}  // namespace

double RoundedQuotient(const mpz_class& numerator, const mpz_class& denominator) {
  if (numerator == 0) return 0;
  mpz_class a = abs(numerator);
  mpz_class b = denominator;
  // a / b lies in [2^(e-1), 2^(e+1)); scaled by 2^shift, its integer part has 57 or 58 bits.
  const long e = BitLength(a) - BitLength(b);
  const long shift = kWorkingBits - e;
  if (shift >= 0) {
    a <<= static_cast<mp_bitcnt_t>(shift);
  } else {
    b <<= static_cast<mp_bitcnt_t>(-shift);
  }
  mpz_class q;
  mpz_class r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  const double magnitude = RoundScaled(WordOf(q), shift, r != 0);
  return numerator < 0 ? -magnitude : magnitude;
}

double RoundedSquareRoot(const mpz_class& numerator, const mpz_class& denominator) {
  if (numerator == 0) return 0;
  // sqrt(a / b) × 2^shift = sqrt(a × 4^shift / b), whose integer part has 58 or 59 bits.
  const long e = BitLength(numerator) - BitLength(denominator);
  const long halfUp = e + 1 >= 0 ? (e + 1) / 2 : -((-e) / 2);  // ⌊(e + 1) / 2⌋
  const long shift = kWorkingBits + 1 - halfUp;
  mpz_class a = numerator;
  mpz_class b = denominator;
  if (shift >= 0) {
    a <<= static_cast<mp_bitcnt_t>(2 * shift);
  } else {
    b <<= static_cast<mp_bitcnt_t>(-2 * shift);
  }
  mpz_class n;
  mpz_class r;
  mpz_tdiv_qr(n.get_mpz_t(), r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  mpz_class root;
  mpz_class left;
  mpz_sqrtrem(root.get_mpz_t(), left.get_mpz_t(), n.get_mpz_t());
  // The true root lies in [root, root + 1): n <= a/b < n + 1 <= (root + 1)².
  return RoundScaled(WordOf(root), shift, r != 0 || left != 0);
}

// Where a long has 64 bits, GMP converts directly; elsewhere the two halves go separately.
constexpr bool kLongHolds64 = std::numeric_limits<unsigned long>::digits >= 64;
constexpr int kHalf = 32;

void SetToWord(mpz_class& to, std::uint64_t x) {
  if constexpr (kLongHolds64) {
    to = static_cast<unsigned long>(x);
  } else {
    to = static_cast<unsigned long>(x >> kHalf);
    to <<= kHalf;
    to += static_cast<unsigned long>(x & 0xFFFFFFFFu);
  }
}

void AddWord(mpz_class& to, std::uint64_t x) {
  if constexpr (kLongHolds64) {
    to += static_cast<unsigned long>(x);
  } else {
    mpz_class word;
    SetToWord(word, x);
    to += word;
  }
}

mpz_class IntegerOf(std::int64_t x) {
  if constexpr (kLongHolds64) {
    return mpz_class(static_cast<long>(x));
  } else {
    // The magnitude of the least int64 is 2^63, which a uint64 holds.
    mpz_class result;
    SetToWord(result, x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x));
    if (x < 0) result = -result;
    return result;
  }
}

std::uint64_t WordOf(const mpz_class& x) {
  if constexpr (kLongHolds64) {
    return mpz_get_ui(x.get_mpz_t());
  } else {
    const mpz_class high = x >> kHalf;
    return (std::uint64_t{mpz_get_ui(high.get_mpz_t())} << kHalf) |
           (mpz_get_ui(x.get_mpz_t()) & 0xFFFFFFFFu);
  }
}

void ScaleByPowerOfTen(mpz_class& numerator, mpz_class& denominator, long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  if (exponent >= 0) {
    numerator *= power;
  } else {
    denominator *= power;
  }
}

}  // namespace statistika::core
