// SPDX-License-Identifier: MIT
#include "core/item_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "list_of.h"

namespace statistika::core {

namespace {

std::vector<double> Contents(const ItemList& list) {
  return {list.Items().begin(), list.Items().end()};
}

TEST(ItemList, EmptyListTextsAndSteps) {
  ItemList list;
  list.StepUp();
  list.StepDown();
  list.RemoveCurrent();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Current(), 0);
  EXPECT_EQ(list.PositionText(), "0 z 0");
  EXPECT_EQ(list.CurrentValueText(), "0");
}

TEST(ItemList, AppendAddsZeroAtTheEndAndMakesItCurrent) {
  ItemList list = ListOf({1, 2, 3});
  list.StepDown();
  list.RemoveCurrent();  // the old 3 now sits beyond the end
  list.Append();
  EXPECT_EQ(Contents(list), (std::vector<double>{1, 3, 0}));
  EXPECT_EQ(list.PositionText(), "3 z 3");
  EXPECT_EQ(list.CurrentValueText(), "0");
}

TEST(ItemList, RemovingMovesTheFollowingItemsDown) {
  struct Case {
    const char* name;
    int current;
    std::vector<double> after;
    int currentAfter;
  };
  const Case cases[] = {
      {"middle keeps the position", 2, {1, 3, 4}, 2},
      {"first", 1, {2, 3, 4}, 1},
      {"last makes the new last current", 4, {1, 2, 3}, 3},
  };
  for (const Case& c : cases) {
    ItemList list = ListOf({1, 2, 3, 4});
    while (list.Current() > c.current) list.StepDown();
    list.RemoveCurrent();
    EXPECT_EQ(Contents(list), c.after) << c.name;
    EXPECT_EQ(list.Current(), c.currentAfter) << c.name;
  }
}

TEST(ItemList, RemovingTheOnlyItemEmptiesTheList) {
  ItemList list = ListOf({7});
  list.RemoveCurrent();
  EXPECT_EQ(list.PositionText(), "0 z 0");
  EXPECT_EQ(list.CurrentValueText(), "0");
}

TEST(ItemList, StepsStopAtTheEnds) {
  ItemList list = ListOf({1, 2, 3});
  list.StepUp();
  EXPECT_EQ(list.PositionText(), "3 z 3");
  list.StepDown();
  list.StepDown();
  list.StepDown();
  EXPECT_EQ(list.PositionText(), "1 z 3");
  EXPECT_EQ(list.CurrentValueText(), "1");
}

TEST(ItemList, FullListRefusesAnotherItem) {
  ItemList list;
  for (int i = 0; i < ItemList::kCapacity; ++i) ASSERT_TRUE(list.Append());
  list.StoreCurrent(5);
  EXPECT_FALSE(list.Append());
  EXPECT_EQ(list.Count(), ItemList::kCapacity);
  EXPECT_EQ(list.PositionText(), "10000 z 10000");
  EXPECT_EQ(list.CurrentValueText(), "5");
}

}  // namespace

}  // namespace statistika::core
