// SPDX-License-Identifier: MIT
#include "core/figure_rows.h"

#include <gtest/gtest.h>

#include "list_of.h"
#include "separator.h"

namespace statistika::core {

namespace {

TEST(FigureRows, NameEveryFigureOfTheList) {
  const ScopedSeparator comma(U',');
  const ItemList list = ListOf({3, 1, 2, 2.5});
  Statistics stats;
  ComputeSummary(list, stats);
  ComputeHistogram(list, stats);

  const std::vector<FigureRow> expected{
      {"Součet", "8,5"},
      {"Minimum", "1"},
      {"Maximum", "3"},
      {"Aritmetický průměr", "2,125"},
      {"Medián", "2,25"},
      {"Modus", "1,01±0,01"},
      {"Geometrický průměr", "1,96798967126543"},
  };
  const std::vector<FigureRow> window = WindowFigures(stats);
  ASSERT_EQ(window.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(window[i].name, expected[i].name);
    EXPECT_EQ(window[i].text, expected[i].text) << expected[i].name;
  }

  const std::vector<FigureRow> further = FurtherFigures(list, stats);
  ASSERT_FALSE(further.empty());
  EXPECT_EQ(further[0].name, "Počet položek");
  EXPECT_EQ(further[0].text, "4");
}

}  // namespace

}  // namespace statistika::core
