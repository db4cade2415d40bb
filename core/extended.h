// SPDX-License-Identifier: MIT
// Extended precision: the geometric mean is computed in the 80-bit format with a 64-bit mantissa
// and rounded to double where it is stored, so it comes out the same to the last bit; the
// histogram places most items in it, with a known error bound. The other figures are exact
// rationals (core/exact_rounding.h).
#pragma once

#include <limits>

namespace statistika::core {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Statistika needs long double to be the 80-bit extended format with a 64-bit "
              "mantissa (x86-64 with g++); its figures would differ in the last digits otherwise");

using Extended = long double;

}  // namespace statistika::core
