// SPDX-License-Identifier: MIT
#include "core/list_sums.h"

#include "core/shared_items.h"

namespace statistika::core {

void ListSumsUpdater::Update(std::span<const double> items) {
  const std::span<const double> last = summedItems_;
  const std::size_t at = SharedLead(items, last);
  // The tail is sought only behind the shared lead, so the two cannot overlap: going from 5, 5 to
  // 5, the lead is 1, the tail 0, and one 5 is gone.
  const std::size_t after = SharedTail(items.subspan(at), last.subspan(at));
  const std::span<const double> gone = last.subspan(at, last.size() - at - after);
  const std::span<const double> come = items.subspan(at, items.size() - at - after);
  if (gone.empty() && come.empty()) return;

  // A list mostly replaced is summed anew: the items that went need no decimals then.
  if (gone.size() > items.size() / 2) {
    sums_.Clear();
    for (const double x : items) sums_.Add(DecimalOf(x));
  } else {
    for (const double x : gone) sums_.Remove(DecimalOf(x));
    for (const double x : come) sums_.Add(DecimalOf(x));
  }
  // The copy changes only after the sums, because last and gone are views into it.
  const auto position = summedItems_.begin() + static_cast<std::ptrdiff_t>(at);
  if (gone.size() == come.size()) {
    std::copy(come.begin(), come.end(), position);
  } else {
    const auto end =
        summedItems_.erase(position, position + static_cast<std::ptrdiff_t>(gone.size()));
    summedItems_.insert(end, come.begin(), come.end());
  }
}

}  // namespace statistika::core
