// SPDX-License-Identifier: MIT
#include "charts/coordinate.h"

#include <algorithm>
#include <cmath>

int RoundCoordinate(Extended x) {
  if (std::isnan(x)) {
    return 0;
  }
  x = std::clamp(x, Extended{-CoordinateLimit}, Extended{CoordinateLimit});
  // Done by hand rather than with nearbyint so that it does not depend on the rounding mode.
  const Extended whole = std::floor(x);
  const Extended fraction = x - whole;  // exact: |x| is small here
  int result = static_cast<int>(whole);
  if (fraction > 0.5L || (fraction == 0.5L && result % 2 != 0)) {
    ++result;
  }
  return result;
}
