// SPDX-License-Identifier: MIT
// Extended precision: every figure is computed in the 80-bit format with a 64-bit mantissa
// and rounded to double where it is stored, so the figures come out the same to the last bit.
#pragma once

#include <limits>

namespace statistika::core {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Statistika needs long double to be the 80-bit extended format with a 64-bit "
              "mantissa (x86-64 with g++); its figures would differ in the last digits otherwise");

using Extended = long double;

}  // namespace statistika::core
