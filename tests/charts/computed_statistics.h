// SPDX-License-Identifier: MIT
// The figures a chart draws, computed by the core as the window computes them after an edit.
#pragma once

#include "core/item_list.h"
#include "core/statistics.h"

namespace statistika::charts {

// Summary and histogram of a non-empty list.
inline core::Statistics ComputedStatistics(const core::ItemList& list) {
  core::Statistics stats;
  core::ComputeSummary(list, stats);
  core::ComputeHistogram(list, stats);
  return stats;
}

}  // namespace statistika::charts
