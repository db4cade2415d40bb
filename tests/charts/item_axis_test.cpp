// SPDX-License-Identifier: MIT
#include "charts/item_axis.h"

#include <gtest/gtest.h>

namespace statistika::charts {
namespace {

struct PlaceRow {
  int count;
  int position;
  int left, right, tick;
};

const PlaceRow kPlaceRows[] = {
    {0, 0, 30, 33, 31},  // the empty list's one tick
    {25, 1, 33, 36, 34},
    {25, 25, 105, 108, 106},
    {101, 101, 333, 336, 334},
    {102, 102, 336, 339, 337},  // the last bar of 3 pixels ends at the axis's end
    {103, 1, 32, 35, 33},       // 309 / 104 = 2.97 columns a position
    {103, 103, 336, 339, 337},
    {161, 1, 31, 33, 32},  // 1.9 columns a position
    {161, 2, 33, 35, 34},
    {161, 161, 337, 339, 338},
    {10000, 0, 30, 31, 30},  // 32 positions share a column
    {10000, 1, 30, 31, 30},
    {10000, 5000, 184, 185, 184},
    {10000, 10000, 338, 339, 338},
};

TEST(ItemAxis, PositionsFillTheAxisUpToItsEnd) {
  for (const PlaceRow& row : kPlaceRows) {
    const ItemAxis axis(row.count);
    EXPECT_EQ(axis.Left(row.position), row.left) << row.count << " items, " << row.position;
    EXPECT_EQ(axis.Right(row.position), row.right) << row.count << " items, " << row.position;
    EXPECT_EQ(axis.TickX(row.position), row.tick) << row.count << " items, " << row.position;
  }
}

TEST(ItemAxis, BarsFitUpToHundredAndTwoItems) {
  EXPECT_TRUE(ItemAxis(0).BarsFit());
  EXPECT_TRUE(ItemAxis(102).BarsFit());
  EXPECT_FALSE(ItemAxis(103).BarsFit());
  EXPECT_FALSE(ItemAxis(10000).BarsFit());
}

}  // namespace
}  // namespace statistika::charts
