// SPDX-License-Identifier: MIT
#include "core/item_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/number_text.h"

namespace statistika::core {

bool ItemList::Append() {
  if (count_ >= kCapacity) return false;
  ++count_;
  current_ = count_;
  // Removals leave old values in the slots past the end, so a reused slot must be zeroed here.
  values_[static_cast<std::size_t>(count_)] = 0;
  return true;
}

void ItemList::StoreCurrent(double x) {
  // In an empty list current_ is 0, and storing there would overwrite position 0, which has to
  // stay 0 for CurrentValueText.
  if (count_ < 1) return;
  values_[static_cast<std::size_t>(current_)] = x;
}

void ItemList::RemoveCurrent() {
  if (count_ == 0) return;
  for (int k = current_; k < count_; ++k) {
    values_[static_cast<std::size_t>(k)] = values_[static_cast<std::size_t>(k) + 1];
  }
  // Compared before count_ drops: removing the last item makes the one before it current, or 0
  // when none is left. Elsewhere the position stays and now names the item that followed.
  if (current_ == count_) --current_;
  --count_;
}

void ItemList::StepUp() {
  if (current_ < count_) ++current_;
}

void ItemList::StepDown() {
  if (current_ > 1) --current_;
}

bool ItemList::InsertAt(int position, double x) {
  if (count_ >= kCapacity || position < 1 || position > count_ + 1) return false;
  // Runs from the end downwards so that each value is moved before its slot is overwritten; at
  // position count_ + 1 nothing moves.
  for (int k = count_; k >= position; --k) {
    values_[static_cast<std::size_t>(k) + 1] = values_[static_cast<std::size_t>(k)];
  }
  values_[static_cast<std::size_t>(position)] = x;
  ++count_;
  current_ = position;
  return true;
}

bool ItemList::AppendAll(std::span<const double> items) {
  if (items.size() > static_cast<std::size_t>(kCapacity - count_)) return false;
  // Nothing to append leaves the current position where it was.
  if (items.empty()) return true;
  std::copy(items.begin(), items.end(), values_.begin() + count_ + 1);
  count_ += static_cast<int>(items.size());
  current_ = count_;
  return true;
}

void ItemList::RemoveLast(int n) {
  // A negative n removes nothing, one above count_ empties the list.
  count_ -= std::clamp(n, 0, count_);
  SetCurrent(current_);
}

void ItemList::Assign(std::span<const double> items, int current) {
  // Items beyond kCapacity are dropped without notice.
  const std::size_t kept = std::min(items.size(), static_cast<std::size_t>(kCapacity));
  std::copy_n(items.begin(), kept, values_.begin() + 1);
  count_ = static_cast<int>(kept);
  SetCurrent(current);
}

void ItemList::SetCurrent(int position) {
  // The empty list is handled apart because std::clamp requires its lower bound not to exceed the
  // upper.
  current_ = count_ == 0 ? 0 : std::clamp(position, 1, count_);
}

std::string ItemList::PositionText() const { return IntToStr(current_) + " z " + IntToStr(count_); }

std::string ItemList::CurrentValueText() const { return ItemText(Value(current_)); }

bool SameItems(std::span<const double> a, std::span<const double> b) {
  return std::ranges::equal(a, b, [](double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
  });
}

}  // namespace statistika::core
