// SPDX-License-Identifier: MIT
// Where the value chart puts its items along the axis.
#pragma once

#include <cstdint>

namespace statistika::charts {

// Positions 0 to count along the axis: position 0 is the axis's start, item i stands at
// position i. While the axis holds them all at kBarPitch, each position is that wide, as BarLeft
// says. With more items the positions shrink, so that the last item still ends at the axis's
// right end; a position may then be narrower than a column, and several items share one.
class ItemAxis {
 public:
  explicit ItemAxis(int count);

  // The first column of the position.
  int Left(int position) const;
  // One past the position's last column; at least Left + 1, so that every item has a column.
  int Right(int position) const;
  // The column of the position's tick: the middle one of its columns.
  int TickX(int position) const;
  // Whether each position is a whole bar wide, so that the bars stand side by side.
  bool BarsFit() const;

 private:
  std::int64_t positions_;
};

}  // namespace statistika::charts
