// SPDX-License-Identifier: MIT
#include "core/sorted_copy.h"

#include <algorithm>

#include "core/shared_items.h"
#include "core/sort_doubles.h"

namespace statistika::core {

namespace {

// The place in sorted of an item of value v that follows the items before it in entry order.
// Equal items have equal bits, so any place among them gives the same copy; only -0 and +0 are
// equal and different, and among zeros the entry order decides.
std::size_t PlaceOf(double v, const std::vector<double>& sorted, std::span<const double> before) {
  const auto place =
      static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), v) - sorted.begin());
  return v == 0 ? place + static_cast<std::size_t>(std::count(before.begin(), before.end(), 0.0))
                : place;
}

}  // namespace

void SortedCopyUpdater::Update(std::span<const double> items, std::vector<double>& sorted) {
  const std::span<const double> last = sortedItems_;
  if (sorted.size() == last.size()) {
    const std::size_t at = SharedLead(items, last);
    const std::size_t after = SharedTail(items.subspan(at), last.subspan(at));
    const std::span<const double> before = items.first(at);
    const auto position = static_cast<std::ptrdiff_t>(at);

    if (items.size() == last.size() && at == items.size()) return;  // nothing changed

    if (items.size() == last.size() && at + after + 1 == items.size()) {  // one item replaced
      const std::size_t from = PlaceOf(last[at], sorted, before);
      std::size_t to = PlaceOf(items[at], sorted, before);
      // The place among the other items: a replaced item below the new one no longer counts.
      if (last[at] < items[at]) --to;
      // The items between the two places shift by one, towards the place left free.
      double* const data = sorted.data();
      if (from < to) {
        std::copy(data + from + 1, data + to + 1, data + from);
      } else {
        std::copy_backward(data + to, data + from, data + from + 1);
      }
      data[to] = items[at];
      sortedItems_[at] = items[at];
      return;
    }
    if (items.size() == last.size() + 1 && at + after == last.size()) {  // one item inserted
      const std::size_t to = PlaceOf(items[at], sorted, before);
      sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(to), items[at]);
      sortedItems_.insert(sortedItems_.begin() + position, items[at]);
      return;
    }
    if (items.size() + 1 == last.size() && at + after == items.size()) {  // one item removed
      const std::size_t from = PlaceOf(last[at], sorted, before);
      sorted.erase(sorted.begin() + static_cast<std::ptrdiff_t>(from));
      sortedItems_.erase(sortedItems_.begin() + position);
      return;
    }
  }
  SortAscending(items, sorted);
  sortedItems_.assign(items.begin(), items.end());
}

}  // namespace statistika::core
