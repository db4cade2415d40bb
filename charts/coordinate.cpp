// SPDX-License-Identifier: MIT
#include "charts/coordinate.h"

#include <algorithm>
#include <cmath>

int RoundCoordinate(Extended x) {
  if (std::isnan(x)) {
    return 0;
  }
  // lrint rounds in the current rounding mode, to nearest with halves to even, which the
  // program never changes; unlike a cast it needs no switch of the FPU's control word.
  return static_cast<int>(
      std::lrint(std::clamp(x, Extended{-CoordinateLimit}, Extended{CoordinateLimit})));
}
