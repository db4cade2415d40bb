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
      {"Směrodatná odchylka", SampleDeviationText(stats)},
      {"Rozptyl", SampleVarianceText(stats)},
  };
}

std::vector<FigureRow> FurtherFigures(const ItemList& list, const Statistics& stats) {
  return {
      {"Počet položek", IntToStr(list.Count())},
      {"Rozpětí (max − min)", FormatNumber(stats.Range)},
      {"Výběrový rozptyl s² (n − 1)", SampleVarianceText(stats)},
      {"Výběrová směrodatná odchylka s", SampleDeviationText(stats)},
      {"Populační rozptyl σ² (n)", PopulationVarianceText(stats)},
      {"Populační směrodatná odchylka σ", PopulationDeviationText(stats)},
      {"Variační koeficient s / |průměr|", VariationCoefficientText(stats)},
      {"Dolní kvartil Q₁", FormatNumber(stats.LowerQuartile)},
      {"Horní kvartil Q₃", FormatNumber(stats.UpperQuartile)},
      {"Mezikvartilové rozpětí Q₃ − Q₁", FormatNumber(stats.InterquartileRange)},
  };
}

}  // namespace statistika::core
