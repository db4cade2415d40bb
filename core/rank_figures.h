// SPDX-License-Identifier: MIT
// The figures of a list that come from its sorted items: the deciles, the most frequent values
// and the outliers, whose ends the box plot draws.
#pragma once

#include <array>
#include <span>
#include <string>

namespace statistika::core {

// How many of the most frequent values the text names, and how many outliers on each side.
inline constexpr int kListedFrequentValues = 5;
inline constexpr int kListedOutliersPerSide = 3;

struct RankFigures {
  // P₁₀ and P₉₀, interpolated between the sorted items at position 1 + (n − 1)·p as the
  // quartiles are, the exact value rounded once.
  double LowerDecile = 0;
  double UpperDecile = 0;

  // How often the most frequent values occur (1: no value repeats), how many values occur that
  // often, and the lowest few of them.
  int TopFrequency = 0;
  int FrequentValueCount = 0;
  std::array<double, kListedFrequentValues> FrequentValues{};

  // The items below Q₁ − 1,5·IQR are the first LowOutliers of the sorted items, those above
  // Q₃ + 1,5·IQR the last HighOutliers; the fences are compared with the items' exact decimals.
  // The whiskers end at the items next to them, the furthest within the fences.
  int LowOutliers = 0;
  int HighOutliers = 0;
};

// The figures of the sorted items of a non-empty list.
void ComputeRankFigures(std::span<const double> sorted, RankFigures& figures);

// «3 (3×)», «2; 3 (po 3×)», «1; 2; 3; 4; 5; … (po 2×)», or «žádná hodnota se neopakuje»; each
// value as a saved list writes it, with the regional decimal separator.
std::string FrequentValuesText(const RankFigures& figures);

// «žádné», or the count and the first few values of each side: «3 – dolní: -50; horní: 100; 120»,
// «25 – dolní: -90; -80; -70; …; horní: 120; 130; 140; …». sorted as given to ComputeRankFigures.
std::string OutliersText(const RankFigures& figures, std::span<const double> sorted);

}  // namespace statistika::core
