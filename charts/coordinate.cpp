// SPDX-License-Identifier: MIT
#include "charts/coordinate.h"

#include <algorithm>
#include <cmath>

namespace statistika::charts {

int RoundCoordinate(core::Extended x) {
  if (std::isnan(x)) {
    return 0;
  }
  // rint rounds in the current rounding mode, to nearest with halves to even, which the program
  // never changes. The whole number it gives is then exact as a double, whose conversion to int
  // needs no switch of the FPU's control word as an extended one does.
  const core::Extended whole =
      std::rint(std::clamp(x, core::Extended{-kCoordinateLimit}, core::Extended{kCoordinateLimit}));
  return static_cast<int>(static_cast<double>(whole));
}

}  // namespace statistika::charts
