// SPDX-License-Identifier: MIT
// The changes of the list as steps of the window's history, each keeping only what it changed.
// A step is pushed after its change was made and shown, so its first redo does nothing; every
// later undo or redo changes the list back or again and shows it through the given refresh.
#pragma once

#include <QUndoCommand>
#include <functional>
#include <vector>

#include "core/item_list.h"

namespace statistika::ui {

class ListStep : public QUndoCommand {
 public:
  using Refresh = std::function<void()>;
  ListStep(core::ItemList& list, Refresh refresh);

  void undo() final;
  void redo() final;
  // Takes the change back without showing it: for a change that is not to be recorded.
  void TakeBack() { Revert(list_); }

 protected:
  virtual void Revert(core::ItemList& list) const = 0;
  virtual void Apply(core::ItemList& list) const = 0;

 private:
  core::ItemList& list_;
  Refresh refresh_;
  bool done_ = true;
};

// "Přidat položku": an item of 0 at the end.
class AppendStep final : public ListStep {
 public:
  AppendStep(core::ItemList& list, Refresh refresh, int currentBefore);

 private:
  void Revert(core::ItemList& list) const override;
  void Apply(core::ItemList& list) const override;
  int currentBefore_;
};

// "Uložit položku": a new value at a position.
class StoreStep final : public ListStep {
 public:
  StoreStep(core::ItemList& list, Refresh refresh, int position, double before, double after);

 private:
  void Revert(core::ItemList& list) const override;
  void Apply(core::ItemList& list) const override;
  int position_;
  double before_;
  double after_;
};

// "Odebrat položku": the item at a position, which was current.
class RemoveStep final : public ListStep {
 public:
  RemoveStep(core::ItemList& list, Refresh refresh, int position, double value);

 private:
  void Revert(core::ItemList& list) const override;
  void Apply(core::ItemList& list) const override;
  int position_;
  double value_;
};

// A pasted or dropped column: its values at the end.
class AppendColumnStep final : public ListStep {
 public:
  AppendColumnStep(core::ItemList& list, Refresh refresh, int currentBefore,
                   std::vector<double> values);

 private:
  void Revert(core::ItemList& list) const override;
  void Apply(core::ItemList& list) const override;
  int currentBefore_;
  std::vector<double> values_;
};

// A new or an opened list in place of the old one; the last item is current.
class ReplaceListStep final : public ListStep {
 public:
  ReplaceListStep(core::ItemList& list, Refresh refresh, std::vector<double> before,
                  int currentBefore, std::vector<double> after);

 private:
  void Revert(core::ItemList& list) const override;
  void Apply(core::ItemList& list) const override;
  std::vector<double> before_;
  int currentBefore_;
  std::vector<double> after_;
};

}  // namespace statistika::ui
