// SPDX-License-Identifier: MIT
// The figures of the last recalculation and the two steps that compute them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/histogram.h"
#include "core/item_list.h"
#include "core/list_sums.h"
#include "core/moment_figures.h"
#include "core/rank_figures.h"
#include "core/sorted_copy.h"

namespace statistika::core {

// A figure whose value does not fit a double. The list is untouched and the statistics keep
// the figures of the last recalculation that succeeded.
class FigureOverflow : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// The figures of the last recalculation. The window shows Sum, Mean, Minimum, Maximum, Median and
// the sample deviation and variance, and the geometric mean and the modus through their texts
// below. Sum, Mean, Median, the spread, the quartiles and the modus are the exact values of the
// items' decimals (see core/item_decimal.h), each rounded to double once.
struct Statistics {
  int Count = 0;  // the number of items the figures are of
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
  double Median = 0;

  // The spread. A figure beyond the doubles is shown as «mimo rozsah»: one too large is
  // infinity, one that is not 0 yet rounds to 0, below the smallest double, is NaN, as no double
  // stands for it. With one item the sample figures and the coefficient are meaningless and 0.
  double Range = 0;               // maximum − minimum
  double SampleVariance = 0;      // s², the squared deviations from the mean over n − 1
  double SampleDeviation = 0;     // s
  double PopulationVariance = 0;  // σ², over n
  double PopulationDeviation = 0;
  double VariationCoefficient = 0;       // s / |mean|, in per cent
  bool HasVariationCoefficient = false;  // more than one item and a mean other than 0
  // Linear interpolation between the sorted items at position 1 + (n − 1)·p.
  double LowerQuartile = 0;
  double UpperQuartile = 0;
  double InterquartileRange = 0;
  // The exact sums of the items' decimals, kept in step with the list as the sorted copy is.
  ListSumsUpdater SumsUpdater;
  // The standard error, the confidence interval, skewness and kurtosis; the deciles, the most
  // frequent values and the outliers.
  MomentFigures Moments;
  RankFigures Ranks;

  // 1-based: Histogram[b] for bin b (see core/histogram.h); drawn by the histogram chart.
  Bins Histogram{};
  double Modus = 0;         // the centre of the fullest bin, the lowest of equally full ones
  double HalfBinWidth = 0;  // the modus's uncertainty
};

// Sum, means, extremes, sorted copy, median, spread and quartiles. Only for a non-empty list. The
// sorted copy is kept in step with the list: after an edit of one item only that item moves in it.
// The figures are the same as from fresh statistics. Throws FigureOverflow, leaving stats as they
// were, when a figure does not fit a double.
void ComputeSummary(const ItemList& list, Statistics& stats);

// The histogram of the sorted items and the modus. Only right after ComputeSummary of
// the same list: anything else is a programming error and ends the program. The modus lies
// between the minimum and the maximum, and so always fits a double.
void ComputeHistogram(const ItemList& list, Statistics& stats);

// The geometric mean's text, or "nemá smysl" when some item is not positive.
std::string GeometricMeanText(const Statistics& stats);
// The modus with half the bin width, e.g. «3,45±0,05».
std::string ModusText(const Statistics& stats);
// s and s², or "nemá smysl" for one item; "mimo rozsah" for a figure beyond the doubles, too large
// or, not 0, too small.
std::string SampleDeviationText(const Statistics& stats);
std::string SampleVarianceText(const Statistics& stats);
// σ and σ², or "mimo rozsah".
std::string PopulationDeviationText(const Statistics& stats);
std::string PopulationVarianceText(const Statistics& stats);
// The coefficient of variation with « %», e.g. «12,5 %»; "nemá smysl" for one item or a mean of
// 0, "mimo rozsah" beyond the double range.
std::string VariationCoefficientText(const Statistics& stats);

}  // namespace statistika::core
