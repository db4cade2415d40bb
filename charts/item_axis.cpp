// SPDX-License-Identifier: MIT
#include "charts/item_axis.h"

#include <algorithm>

#include "charts/chart_geometry.h"

namespace statistika::charts {

// The sum is taken in 64 bits, so a count of INT_MAX cannot overflow; the lower bound keeps few
// items from stretching.
ItemAxis::ItemAxis(int count) : positions_(std::max<std::int64_t>(count + 1LL, kAxisPositions)) {}

int ItemAxis::Left(int position) const {
  // Whole columns, rounded down: kAxisPositions positions give exactly BarLeft.
  return kAxisLeft + static_cast<int>(std::int64_t{kAxisRight - kAxisLeft} * position / positions_);
}

// Where both positions round down to the same column, the second term wins.
int ItemAxis::Right(int position) const { return std::max(Left(position + 1), Left(position) + 1); }

int ItemAxis::TickX(int position) const {
  // Widths of 4 and 5 columns both add 2; a single column adds 0.
  return Left(position) + (Right(position) - Left(position)) / 2;
}

bool ItemAxis::BarsFit() const { return positions_ == kAxisPositions; }

}  // namespace statistika::charts
