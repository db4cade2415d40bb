// SPDX-License-Identifier: MIT
#include "core/figure_rows.h"

#include "core/figure_value.h"
#include "core/moment_figures.h"
#include "core/number_text.h"
#include "core/rank_figures.h"

namespace statistika::core {

// Turns already computed statistics into labelled text rows; no figure is calculated here. Plain
// numbers go straight to FormatNumber, the others through helpers that word them from the
// statistics. Both tables call the same helpers for the sample variance and deviation, so the two
// show identical text for them.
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

// Only the item count is read from list; the rest comes from stats, so both must describe the same
// items or the count will contradict the other rows.
std::vector<FigureRow> FurtherFigures(const ItemList& list, const Statistics& stats) {
  // Standard error, skewness and kurtosis carry a status, so their text can be words: a
  // Meaningless skewness gives «nemá smysl», not its default 0.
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
      {"Směrodatná chyba průměru", FigureValueText(stats.Moments.StandardError)},
      {"95% interval spolehlivosti průměru", ConfidenceIntervalText(stats.Moments)},
      {"Šikmost", FigureValueText(stats.Moments.Skewness)},
      {"Špičatost", FigureValueText(stats.Moments.Kurtosis)},
      {"Dolní decil P₁₀", FormatNumber(stats.Ranks.LowerDecile)},
      {"Horní decil P₉₀", FormatNumber(stats.Ranks.UpperDecile)},
      {"Nejčastější hodnota", FrequentValuesText(stats.Ranks)},
      {"Odlehlé hodnoty", OutliersText(stats.Ranks, stats.Sorted)},
  };
}

}  // namespace statistika::core
