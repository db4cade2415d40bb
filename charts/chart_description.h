// SPDX-License-Identifier: MIT
// What a chart shows, in a sentence that a screen reader reads out in place of the picture.
#pragma once

#include <string>

#include "core/item_list.h"
#include "core/statistics.h"

namespace statistika::charts {

// The surface of an empty list, which shows no chart.
inline constexpr char kEmptyChartDescription[] = "Graf: seznam je prázdný";

// UTF-8, the numbers as the window writes them, e.g. "Graf hodnot: 30 položek, maximum 17,1,
// aritmetický průměr 11,2". Only for a non-empty list and its figures.
std::string ValueChartDescription(const core::ItemList& list, const core::Statistics& stats);

// E.g. "Histogram: 100 tříd od 5,3 do 17,1, nejvíce položek (4) ve třídě 5,359±0,059; krabicový
// graf: medián 11, dolní kvartil 8,2, horní kvartil 14,75": the fullest bin, the lowest of
// equally full ones, by its count and the modus, then what the box plot above the bars shows.
// Only for the figures of a non-empty list.
std::string HistogramDescription(const core::Statistics& stats);

}  // namespace statistika::charts
