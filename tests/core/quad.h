// SPDX-License-Identifier: MIT
// Quadruple precision for the tests' reference values: long double itself where it is the
// 128-bit format (arm64), GCC's __float128 with libquadmath where long double is narrower
// (x86-64).
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 113
#include <cmath>
#else
#include <quadmath.h>
#endif

namespace statistika::core {

#if LDBL_MANT_DIG == 113
using Quad = long double;
inline Quad QuadLog(Quad x) { return std::log(x); }
inline Quad QuadExp(Quad x) { return std::exp(x); }
inline Quad QuadAbs(Quad x) { return std::fabs(x); }
#else
__extension__ typedef __float128 Quad;
inline Quad QuadLog(Quad x) { return logq(x); }
inline Quad QuadExp(Quad x) { return expq(x); }
inline Quad QuadAbs(Quad x) { return fabsq(x); }
#endif

}  // namespace statistika::core
