// SPDX-License-Identifier: MIT
#include "ui/list_steps.h"

#include <utility>

namespace statistika::ui {

// Carries out undo and redo of list changes: the base class calls a step's Revert or Apply on the
// shared list and then refreshes the window, while the derived steps hold the values needed to go
// both ways. Steps find items by position or by count from the end, so they count on the history's
// order: a step is reverted or applied only with the list as its neighbours left it. The list is
// held by reference and must outlive the steps.
ListStep::ListStep(core::ItemList& list, Refresh refresh)
    : list_(list), refresh_(std::move(refresh)) {}

void ListStep::SetStates(HistoryState before, HistoryState after) {
  before_ = before;
  after_ = after;
}

void ListStep::undo() {
  Revert(list_);
  // Lets the next redo past its guard, which otherwise returns at once.
  done_ = false;
  refresh_();
}

void ListStep::redo() {
  // The push of a step that is already done.
  if (done_) return;
  Apply(list_);
  done_ = true;
  refresh_();
}

AppendStep::AppendStep(core::ItemList& list, Refresh refresh, int currentBefore)
    : ListStep(list, std::move(refresh)), currentBefore_(currentBefore) {}

void AppendStep::Revert(core::ItemList& list) {
  list.RemoveLast(1);
  // Comes after the removal, so that the earlier selection is set on the list as it was before the
  // item came.
  list.SetCurrent(currentBefore_);
}

void AppendStep::Apply(core::ItemList& list) { list.Append(); }

StoreStep::StoreStep(core::ItemList& list, Refresh refresh, int position, double before,
                     double after)
    : ListStep(list, std::move(refresh)), position_(position), before_(before), after_(after) {}

void StoreStep::Revert(core::ItemList& list) {
  // StoreCurrent writes to the current item, and the selection may have moved since the step was
  // made, so the position is selected first.
  list.SetCurrent(position_);
  list.StoreCurrent(before_);
}

void StoreStep::Apply(core::ItemList& list) {
  list.SetCurrent(position_);
  list.StoreCurrent(after_);
}

RemoveStep::RemoveStep(core::ItemList& list, Refresh refresh, int position, double value)
    : ListStep(list, std::move(refresh)), position_(position), value_(value) {}

void RemoveStep::Revert(core::ItemList& list) { list.InsertAt(position_, value_); }

void RemoveStep::Apply(core::ItemList& list) {
  // RemoveCurrent takes whichever item is current, so the step's own position is selected first.
  list.SetCurrent(position_);
  list.RemoveCurrent();
}

AppendColumnStep::AppendColumnStep(core::ItemList& list, Refresh refresh, int currentBefore,
                                   std::vector<double> values)
    : ListStep(list, std::move(refresh)),
      currentBefore_(currentBefore),
      values_(std::move(values)) {}

void AppendColumnStep::Revert(core::ItemList& list) {
  // The column stands at the end, so its length is enough to find it: three values appended means
  // the last three removed.
  list.RemoveLast(static_cast<int>(values_.size()));
  list.SetCurrent(currentBefore_);
}

void AppendColumnStep::Apply(core::ItemList& list) { list.AppendAll(values_); }

ReplaceListStep::ReplaceListStep(core::ItemList& list, Refresh refresh, std::vector<double> before,
                                 int currentBefore, std::vector<double> after,
                                 ListDocument& document, ListDocument other)
    : ListStep(list, std::move(refresh)),
      before_(std::move(before)),
      currentBefore_(currentBefore),
      after_(std::move(after)),
      document_(document),
      other_(std::move(other)) {}

void ReplaceListStep::Revert(core::ItemList& list) {
  list.Assign(before_, currentBefore_);
  // A swap undoes itself, so Apply has the same line: undo puts the old list's file in the window
  // and keeps the new one here, and redo trades them back.
  std::swap(document_, other_);
}

void ReplaceListStep::Apply(core::ItemList& list) {
  // The size serves as the position of the last item: with five values the fifth becomes current.
  list.Assign(after_, static_cast<int>(after_.size()));
  std::swap(document_, other_);
}

}  // namespace statistika::ui
