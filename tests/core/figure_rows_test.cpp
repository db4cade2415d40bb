// SPDX-License-Identifier: MIT
#include "core/figure_rows.h"

#include <gtest/gtest.h>

#include "list_of.h"
#include "separator.h"

namespace statistika::core {

namespace {

// Runs the list 3, 1, 2, 2.5 through the summary and the histogram, then compares two tables of
// rows with literal names and texts, in order. The window's rows come from the statistics alone,
// while the further rows also take the list. The decimal comma stays set to the end because the
// texts depend on it.
TEST(FigureRows, NameEveryFigureOfTheList) {
  const ScopedSeparator comma(U',');
  const ItemList list = ListOf({3, 1, 2, 2.5});
  Statistics stats;
  // Must precede the histogram, which ends the program without a summary of the same list.
  ComputeSummary(list, stats);
  ComputeHistogram(list, stats);

  // Four bins hold one item each and the lowest wins: bins are 2 / 100 = 0.02 wide, so the modus
  // is 1.01±0.01.
  const std::vector<FigureRow> expected{
      {"Součet", "8,5"},
      {"Minimum", "1"},
      {"Maximum", "3"},
      {"Aritmetický průměr", "2,125"},
      {"Medián", "2,25"},
      {"Modus", "1,01±0,01"},
      {"Geometrický průměr", "1,96798967126543"},
      {"Směrodatná odchylka", "0,853912563829966"},
      {"Rozptyl", "0,729166666666667"},
  };
  const std::vector<FigureRow> window = WindowFigures(stats);
  ASSERT_EQ(window.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(window[i].name, expected[i].name);
    EXPECT_EQ(window[i].text, expected[i].text) << expected[i].name;
  }

  // Quartiles interpolate between sorted items: Q₁ at position 1 + 0.25 · 3 = 1.75 gives 1.75.
  // Squared deviations sum to 2.1875, divided by 3 for s² and by 4 for σ².
  const std::vector<FigureRow> expectedFurther{
      {"Počet položek", "4"},
      {"Rozpětí (max − min)", "2"},
      {"Výběrový rozptyl s² (n − 1)", "0,729166666666667"},
      {"Výběrová směrodatná odchylka s", "0,853912563829966"},
      {"Populační rozptyl σ² (n)", "0,546875"},
      {"Populační směrodatná odchylka σ", "0,739509972887452"},
      {"Variační koeficient s / |průměr|", "40,184120650822 %"},
      {"Dolní kvartil Q₁", "1,75"},
      {"Horní kvartil Q₃", "2,625"},
      {"Mezikvartilové rozpětí Q₃ − Q₁", "0,875"},
      {"Směrodatná chyba průměru", "0,426956281914983"},
      {"95% interval spolehlivosti průměru", "od 0,766234558101992 do 3,48376544189801"},
      {"Šikmost", "-0,752837199131726"},
      {"Špičatost", "0,342857142857143"},
      {"Dolní decil P₁₀", "1,3"},
      {"Horní decil P₉₀", "2,85"},
      {"Nejčastější hodnota", "žádná hodnota se neopakuje"},
      {"Odlehlé hodnoty", "žádné"},
  };
  const std::vector<FigureRow> further = FurtherFigures(list, stats);
  ASSERT_EQ(further.size(), expectedFurther.size());
  for (std::size_t i = 0; i < expectedFurther.size(); ++i) {
    EXPECT_EQ(further[i].name, expectedFurther[i].name);
    EXPECT_EQ(further[i].text, expectedFurther[i].text) << expectedFurther[i].name;
  }
}

}  // namespace

}  // namespace statistika::core
