// SPDX-License-Identifier: MIT
#include "charts/chart_description.h"

#include <algorithm>
#include <span>

#include "core/number_text.h"

namespace statistika::charts {

// Only the count is taken from the list. The maximum and mean are read from the figures as given,
// so these must belong to the same list.
std::string ValueChartDescription(const core::ItemList& list, const core::Statistics& stats) {
  return "Graf hodnot: " + core::ItemCountText(list.Count()) + ", maximum " +
         core::FormatNumber(stats.Maximum) + ", aritmetický průměr " +
         core::FormatNumber(stats.Mean);
}

std::string HistogramDescription(const core::Statistics& stats) {
  // Bins are numbered from 1, so element 0 is left out of the search.
  const auto bins = std::span(stats.Histogram).subspan(1, core::kBinCount);
  // Only the count is needed here: equally full bins give the same one, and ModusText alone
  // decides which of them is named.
  const int fullest = *std::max_element(bins.begin(), bins.end());
  return "Histogram: " + core::IntToStr(core::kBinCount) + " tříd od " +
         core::FormatNumber(stats.Minimum) + " do " + core::FormatNumber(stats.Maximum) +
         ", nejvíce položek (" + core::IntToStr(fullest) + ") ve třídě " + core::ModusText(stats) +
         "; krabicový graf: medián " + core::FormatNumber(stats.Median) + ", dolní kvartil " +
         core::FormatNumber(stats.LowerQuartile) + ", horní kvartil " +
         core::FormatNumber(stats.UpperQuartile);
}

}  // namespace statistika::charts
