// SPDX-License-Identifier: MIT
// The sorted copy of a list, kept in step with the list across edits. A store, an append, an
// insertion or a removal changes one item: that item alone moves to its place in the copy, by a
// binary search and one shift of the items in between. Any other change sorts anew.
#pragma once

#include <span>
#include <vector>

namespace statistika::core {

class SortedCopyUpdater {
 public:
  // Makes sorted hold items in ascending order, bit for bit as SortAscending orders them.
  // sorted must hold what the last Update of this updater left in it; a fresh updater sorts anew.
  void Update(std::span<const double> items, std::vector<double>& sorted);

 private:
  // The items that sorted was last made from, in entry order, to tell what an edit changed.
  std::vector<double> sortedItems_;
};

}  // namespace statistika::core
