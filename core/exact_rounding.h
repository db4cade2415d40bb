// SPDX-License-Identifier: MIT
// Exact rationals rounded to double once, to nearest with ties to even, as the figures are
// stored. GMP's own conversions truncate, so the rounding is done here: from an integer quotient
// (or square root) of a few more bits than a double holds and whether anything was left over.
#pragma once

#include <gmpxx.h>

#include <cstdint>

namespace statistika::core {

// The double nearest to numerator / denominator (denominator > 0); ± infinity when the value
// rounds beyond the largest double. Subnormal results are rounded at their own last bit.
double RoundedQuotient(const mpz_class& numerator, const mpz_class& denominator);

// The double nearest to the square root of numerator / denominator (numerator ≥ 0,
// denominator > 0); infinity when it rounds beyond the largest double.
double RoundedSquareRoot(const mpz_class& numerator, const mpz_class& denominator);

// x as a GMP integer, and the value of a GMP integer in [0, 2^64) back: GMP's own conversions
// take a long, which has 64 bits on some machines only.
mpz_class IntegerOf(std::int64_t x);
std::uint64_t WordOf(const mpz_class& x);
// to = x and to += x, in place.
void SetToWord(mpz_class& to, std::uint64_t x);
void AddWord(mpz_class& to, std::uint64_t x);

// numerator × 10^exponent, as an exact numerator and denominator.
void ScaleByPowerOfTen(mpz_class& numerator, mpz_class& denominator, long exponent);

}  // namespace statistika::core
