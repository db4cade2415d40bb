// SPDX-License-Identifier: MIT
// The changes of the list as steps of the window's history, each keeping only what it changed.
// A step is pushed after its change was made and shown, so its first redo does nothing; every
// later undo or redo changes the list back or again and shows it through the given refresh.
#pragma once

#include <QUndoCommand>
#include <functional>
#include <vector>

#include "core/item_list.h"
#include "ui/list_document.h"

namespace statistika::ui {

class ListStep : public QUndoCommand {
 public:
  using Refresh = std::function<void()>;
  ListStep(core::ItemList& list, Refresh refresh);

  void undo() final;
  void redo() final;
  // Takes the change back without showing it: for a change that is not to be recorded.
  void TakeBack() { Revert(list_); }

  // The states of the history before and after the step, given as it is recorded.
  void SetStates(HistoryState before, HistoryState after);
  HistoryState Before() const { return before_; }
  HistoryState After() const { return after_; }

 protected:
  virtual void Revert(core::ItemList& list) = 0;
  virtual void Apply(core::ItemList& list) = 0;

 private:
  core::ItemList& list_;
  Refresh refresh_;
  bool done_ = true;
  HistoryState before_ = kStartState;
  HistoryState after_ = kStartState;
};

// "Přidat položku": an item of 0 at the end.
class AppendStep final : public ListStep {
 public:
  AppendStep(core::ItemList& list, Refresh refresh, int currentBefore);

 private:
  void Revert(core::ItemList& list) override;
  void Apply(core::ItemList& list) override;
  int currentBefore_;
};

// "Uložit položku": a new value at a position.
class StoreStep final : public ListStep {
 public:
  StoreStep(core::ItemList& list, Refresh refresh, int position, double before, double after);

 private:
  void Revert(core::ItemList& list) override;
  void Apply(core::ItemList& list) override;
  int position_;
  double before_;
  double after_;
};

// "Odebrat položku": the item at a position, which was current.
class RemoveStep final : public ListStep {
 public:
  RemoveStep(core::ItemList& list, Refresh refresh, int position, double value);

 private:
  void Revert(core::ItemList& list) override;
  void Apply(core::ItemList& list) override;
  int position_;
  double value_;
};

// A pasted or dropped column, or a value typed into an empty list: its values at the end.
class AppendColumnStep final : public ListStep {
 public:
  AppendColumnStep(core::ItemList& list, Refresh refresh, int currentBefore,
                   std::vector<double> values);

 private:
  void Revert(core::ItemList& list) override;
  void Apply(core::ItemList& list) override;
  int currentBefore_;
  std::vector<double> values_;
};

// A new or an opened list in place of the old one, the last item current, and its file in
// place of the old list's. The step keeps the file of the list that is not shown: each undo and
// redo trades it with the window's, so that a list saved after an undo keeps its new file when
// the step is made and taken back again.
class ReplaceListStep final : public ListStep {
 public:
  ReplaceListStep(core::ItemList& list, Refresh refresh, std::vector<double> before,
                  int currentBefore, std::vector<double> after, ListDocument& document,
                  ListDocument other);

 private:
  void Revert(core::ItemList& list) override;
  void Apply(core::ItemList& list) override;
  std::vector<double> before_;
  int currentBefore_;
  std::vector<double> after_;
  ListDocument& document_;
  ListDocument other_;
};

}  // namespace statistika::ui
