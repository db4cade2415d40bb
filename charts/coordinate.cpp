// SPDX-License-Identifier: MIT
#include "charts/coordinate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

int RoundCoordinate(Extended x) {
  if (std::isnan(x)) {
    return 0;
  }
  x = std::clamp(x, Extended{-CoordinateLimit}, Extended{CoordinateLimit});
  // Adding 1.5 × 2^63 leaves no bits below the units, so the addition itself rounds x, halves
  // to even in the default rounding mode (the program never changes it), and the integer is
  // then the significand's low bits. Converting the extended format to an integer directly
  // switches the FPU's control word twice, which made this the costliest step of a chart of
  // ten thousand bars.
  constexpr Extended Shift = 0x1.8p63L;
  const Extended shifted = x + Shift;
  std::uint64_t significand = 0;
  static_assert(sizeof(Extended) >= sizeof significand);
  std::memcpy(&significand, &shifted, sizeof significand);
  return static_cast<int>(static_cast<std::int64_t>(significand - (std::uint64_t{3} << 62)));
}
