// SPDX-License-Identifier: MIT
// The figures of the last recalculation and the two steps that compute them.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/item_list.h"
#include "core/sorted_copy.h"

namespace statistika::core {

// A figure whose value does not fit a double. The list is untouched and the statistics keep
// the figures of the last recalculation that succeeded.
class FigureOverflow : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

struct Statistics {
  static constexpr int kHistogramBins = 105;  // bins 1..101 can receive items

  double Sum = 0;
  double Mean = 0;
  double Minimum = 0;
  double Maximum = 0;
  bool HasNonPositive = false;
  double GeometricMean = 0;    // kept from before when an item is not positive
  std::vector<double> Sorted;  // the items in ascending order
  // What Sorted was made from, so that after an edit of one item only that item moves in it.
  SortedCopyUpdater SortedUpdater;
  int BinCount = 0;
  double Range = 0;
  double BinWidth = 0;
  double Median = 0;

  std::array<int, kHistogramBins + 1> Histogram{};  // 1-based: Histogram[b] for bin b
  int ModeBin = 0;
  double Modus = 0;
};

// Sum, means, extremes, sorted copy and median. Only for a non-empty list. The sorted copy is
// kept in step with the list: after an edit of one item only that item moves in it. The figures
// are the same as from fresh statistics.
// Throws FigureOverflow, leaving stats as they were, when a figure does not fit a double.
void ComputeSummary(const ItemList& list, Statistics& stats);

// The 100-bin histogram of the sorted items and the modus. Only right after ComputeSummary of
// the same list: anything else is a programming error and ends the program.
// Throws FigureOverflow, leaving stats as they were, when the modus does not fit a double.
void ComputeHistogram(const ItemList& list, Statistics& stats);

// The geometric mean's text, or "nemá smysl" when some item is not positive.
std::string GeometricMeanText(const Statistics& stats);
// The modus with half the bin width, e.g. «3,45±0,05».
std::string ModusText(const Statistics& stats);

}  // namespace statistika::core
