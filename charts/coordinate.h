// SPDX-License-Identifier: MIT
// Chart coordinates from computed heights.
#pragma once

#include "core/extended.h"

namespace statistika::charts {

// Far beyond any surface: a bar that would be longer simply runs off the edge.
inline constexpr int kCoordinateLimit = 1'000'000;

// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
// 100 × value / scale can exceed a 32-bit integer by far (items 1 and −1e12 ask for a bar of
// −1e14 pixels), so x is first clamped to ±kCoordinateLimit; NaN gives 0.
int RoundCoordinate(core::Extended x);

}  // namespace statistika::charts
