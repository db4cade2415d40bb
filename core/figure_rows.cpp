// SPDX-License-Identifier: MIT
#include "core/figure_rows.h"

#include "core/number_text.h"

namespace statistika::core {

std::vector<FigureRow> WindowFigures(const Statistics& stats) {
  return {
      {"Součet", FormatNumber(stats.Sum)},
      {"Minimum", FormatNumber(stats.Minimum)},
      {"Maximum", FormatNumber(stats.Maximum)},
      {"Aritmetický průměr", FormatNumber(stats.Mean)},
      {"Medián", FormatNumber(stats.Median)},
      {"Modus", ModusText(stats)},
      {"Geometrický průměr", GeometricMeanText(stats)},
  };
}

std::vector<FigureRow> FurtherFigures(const ItemList& list, const Statistics& /*stats*/) {
  return {{"Počet položek", IntToStr(list.Count())}};
}

}  // namespace statistika::core
