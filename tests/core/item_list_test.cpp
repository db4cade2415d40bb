// SPDX-License-Identifier: MIT
#include "core/item_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "list_of.h"

namespace statistika::core {

namespace {

// Exercises a list of numbers that keeps one item current, checking after each change both the
// contents and the current position. Positions count from 1, and 0 means that the list is empty.
// ListOf builds the starting lists with the last item current, and the tests step or edit from
// there. Changes that do not fit are expected to return false and leave the list as it was.
std::vector<double> Contents(const ItemList& list) {
  return {list.Items().begin(), list.Items().end()};
}

TEST(ItemList, EmptyListTextsAndSteps) {
  ItemList list;
  // With no items, steps and removal must leave the position at 0 instead of moving it to 1 or -1.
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
  // Moves from 3 to 2, so the removal closes the gap and leaves 1, 3 for the append to extend.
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
    // The last item is current at first, so reaching position 2 takes two steps down from 4.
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
  // Three steps from position 3 go to 2, then 1, and the third has nowhere to go.
  list.StepDown();
  list.StepDown();
  list.StepDown();
  EXPECT_EQ(list.PositionText(), "1 z 3");
  EXPECT_EQ(list.CurrentValueText(), "1");
}

TEST(ItemList, FullListRefusesAnotherItem) {
  ItemList list;
  for (int i = 0; i < ItemList::kCapacity; ++i) ASSERT_TRUE(list.Append());
  // Marks the last item, so that a refused append which still wrote its zero would show in the
  // text below.
  list.StoreCurrent(5);
  EXPECT_FALSE(list.Append());
  EXPECT_EQ(list.Count(), ItemList::kCapacity);
  EXPECT_EQ(list.PositionText(), "10000 z 10000");
  EXPECT_EQ(list.CurrentValueText(), "5");
}

// The operations that take a change back and make it again.
TEST(ItemList, HistoryOperations) {
  struct Case {
    const char* name;
    void (*change)(ItemList&);
    std::vector<double> after;
    int currentAfter;
  };
  // Each row starts from 1, 2, 3 with position 3 current. Inserting at 4, one past the end, is
  // allowed, while 0 and 5 are refused.
  const Case cases[] = {
      {"insert in the middle", [](ItemList& l) { EXPECT_TRUE(l.InsertAt(2, 9)); }, {1, 9, 2, 3}, 2},
      {"insert at the end", [](ItemList& l) { EXPECT_TRUE(l.InsertAt(4, 9)); }, {1, 2, 3, 9}, 4},
      {"insert outside the list",
       [](ItemList& l) {
         EXPECT_FALSE(l.InsertAt(5, 9));
         EXPECT_FALSE(l.InsertAt(0, 9));
       },
       {1, 2, 3},
       3},
      {"append a column",
       [](ItemList& l) {
         EXPECT_TRUE(l.AppendAll(std::vector<double>{4, 5}));
       },
       {1, 2, 3, 4, 5},
       5},
      {"remove the last two", [](ItemList& l) { l.RemoveLast(2); }, {1}, 1},
      {"remove more than there are", [](ItemList& l) { l.RemoveLast(7); }, {}, 0},
      {"assign",
       [](ItemList& l) {
         l.Assign(std::vector<double>{8, 7}, 1);
       },
       {8, 7},
       1},
      {"assign nothing", [](ItemList& l) { l.Assign({}, 3); }, {}, 0},
      {"current clamped", [](ItemList& l) { l.SetCurrent(99); }, {1, 2, 3}, 3},
  };
  for (const Case& c : cases) {
    ItemList list = ListOf({1, 2, 3});
    c.change(list);
    EXPECT_EQ(Contents(list), c.after) << c.name;
    EXPECT_EQ(list.Current(), c.currentAfter) << c.name;
  }
}

TEST(ItemList, FullListTakesNoInsertOrColumn) {
  ItemList list;
  ASSERT_TRUE(list.AppendAll(std::vector<double>(ItemList::kCapacity - 1, 1.0)));
  // One place is left, and a column of two is refused whole. The insert that follows succeeds only
  // because no part of the column was added.
  EXPECT_FALSE(list.AppendAll(std::vector<double>{2, 3}));
  EXPECT_TRUE(list.InsertAt(1, 5));
  EXPECT_FALSE(list.InsertAt(1, 6));
  EXPECT_EQ(list.Count(), ItemList::kCapacity);
  // Still 5: the refused insert of 6 neither replaced nor shifted the first item.
  EXPECT_EQ(list.Value(1), 5);
}

}  // namespace

}  // namespace statistika::core
