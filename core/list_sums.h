// SPDX-License-Identifier: MIT
// The exact sums of a list's decimals, kept in step with the list across edits as the sorted
// copy is: a store, an insertion or a removal turns only the items it changed into decimals.
#pragma once

#include <span>
#include <vector>

#include "core/exact_sums.h"

namespace statistika::core {

class ListSumsUpdater {
 public:
  // Makes the sums those of items. A fresh updater adds every item.
  void Update(std::span<const double> items);
  const ExactSums& Sums() const { return sums_; }

 private:
  ExactSums sums_;
  // The items the sums were last made of, in entry order, to tell what an edit changed.
  std::vector<double> summedItems_;
};

}  // namespace statistika::core
