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

// The histogram divides the range from the minimum to the maximum into kBinCount bins. The last
// one holds the maximum too, so the modus lies between the minimum and the maximum.
inline constexpr int kBinCount = 100;

// The figures of the last recalculation. The window shows Sum, Mean, Minimum, Maximum and Median,
// and the geometric mean and the modus through their texts below.
struct Statistics {
  double Sum = 0;
  double Mean = 0;              // also drawn by the value chart
  double Minimum = 0;           // also where the histogram starts
  double Maximum = 0;           // also drawn by the value chart
  bool HasNonPositive = false;  // read by GeometricMeanText
  double GeometricMean = 0;     // kept from before when an item is not positive
  // The items in ascending order, for the histogram and the item report.
  std::vector<double> Sorted;
  // What Sorted was made from, so that after an edit of one item only that item moves in it.
  SortedCopyUpdater SortedUpdater;
  double BinWidth = 0;  // read by ComputeHistogram and ModusText
  double Median = 0;

  // 1-based: Histogram[b] for bin b; drawn by the histogram chart.
  std::array<int, kBinCount + 1> Histogram{};
  double Modus = 0;  // the centre of the fullest bin, the lowest of equally full ones
};

// Sum, means, extremes, sorted copy and median. Only for a non-empty list. The sorted copy is
// kept in step with the list: after an edit of one item only that item moves in it. The figures
// are the same as from fresh statistics.
// Throws FigureOverflow, leaving stats as they were, when a figure does not fit a double.
void ComputeSummary(const ItemList& list, Statistics& stats);

// The histogram of the sorted items and the modus. Only right after ComputeSummary of
// the same list: anything else is a programming error and ends the program.
// Throws FigureOverflow, leaving stats as they were, when the modus does not fit a double.
void ComputeHistogram(const ItemList& list, Statistics& stats);

// The geometric mean's text, or "nemá smysl" when some item is not positive.
std::string GeometricMeanText(const Statistics& stats);
// The modus with half the bin width, e.g. «3,45±0,05».
std::string ModusText(const Statistics& stats);

}  // namespace statistika::core
