// SPDX-License-Identifier: MIT
#include "core/item_list.h"

#include "core/number_text.h"

namespace statistika::core {

bool ItemList::Append() {
  if (count_ >= kCapacity) return false;
  ++count_;
  current_ = count_;
  values_[static_cast<std::size_t>(count_)] = 0;
  return true;
}

void ItemList::StoreCurrent(double x) {
  if (count_ < 1) return;
  values_[static_cast<std::size_t>(current_)] = x;
}

void ItemList::RemoveCurrent() {
  if (count_ == 0) return;
  for (int k = current_; k < count_; ++k) {
    values_[static_cast<std::size_t>(k)] = values_[static_cast<std::size_t>(k) + 1];
  }
  if (current_ == count_) --current_;
  --count_;
}

void ItemList::StepUp() {
  if (current_ < count_) ++current_;
}

void ItemList::StepDown() {
  if (current_ > 1) --current_;
}

std::string ItemList::PositionText() const { return IntToStr(current_) + " z " + IntToStr(count_); }

std::string ItemList::CurrentValueText() const { return FormatNumber(Value(current_)); }

}  // namespace statistika::core
