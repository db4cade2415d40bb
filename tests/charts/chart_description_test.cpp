// SPDX-License-Identifier: MIT
#include "charts/chart_description.h"

#include <gtest/gtest.h>

#include <vector>

#include "computed_statistics.h"
#include "core/separator.h"

namespace statistika::charts {
namespace {

struct DescriptionCase {
  std::vector<double> items;
  const char* valueChart;
  const char* histogram;
};

// In the Czech decimal comma, as the window writes its numbers there.
TEST(ChartDescription, SaysWhatEachChartShows) {
  const core::ScopedSeparator comma(U',');
  const DescriptionCase cases[] = {
      {{2.5},
       "Graf hodnot: 1 položka, maximum 2,5, aritmetický průměr 2,5",
       "Histogram: 100 tříd od 2,5 do 2,5, nejvíce položek (1) ve třídě 2,5±0; krabicový graf: "
       "medián 2,5, dolní kvartil 2,5, horní kvartil 2,5"},
      // 10 lies on the bound between bins 50 and 51, and belongs to the upper one.
      {{5, 10, 15, 10},
       "Graf hodnot: 4 položky, maximum 15, aritmetický průměr 10",
       "Histogram: 100 tříd od 5 do 15, nejvíce položek (2) ve třídě 10,05±0,05; krabicový graf: "
       "medián 10, dolní kvartil 8,75, horní kvartil 11,25"},
      {{-1, -2, -3, -4, -0.5},
       "Graf hodnot: 5 položek, maximum -0,5, aritmetický průměr -2,1",
       "Histogram: 100 tříd od -4 do -0,5, nejvíce položek (1) ve třídě -3,9825±0,0175; krabicový "
       "graf: medián -2, dolní kvartil -3, horní kvartil -1"},
      // The range of the decimals fits a double, though that of the binary values would not.
      {{1.7976931348623157e308, -1e292},
       "Graf hodnot: 2 položky, maximum 1,79769313486232E308, aritmetický průměr "
       "8,98846567431158E307",
       "Histogram: 100 tříd od -1E292 do 1,79769313486232E308, nejvíce položek (1) ve třídě "
       "8,98846567431148E305±8,98846567431158E305; krabicový graf: medián 8,98846567431158E307, "
       "dolní kvartil 4,49423283715579E307, horní kvartil 1,34826985114674E308"},
      // The items at the maximum fill the last bin.
      {{0, 10, 10, 10},
       "Graf hodnot: 4 položky, maximum 10, aritmetický průměr 7,5",
       "Histogram: 100 tříd od 0 do 10, nejvíce položek (3) ve třídě 9,95±0,05; krabicový graf: "
       "medián 10, dolní kvartil 7,5, horní kvartil 10"},
  };
  for (const DescriptionCase& row : cases) {
    core::ItemList list;
    list.AppendAll(row.items);
    const core::Statistics stats = ComputedStatistics(list);
    EXPECT_EQ(ValueChartDescription(list, stats), row.valueChart);
    EXPECT_EQ(HistogramDescription(stats), row.histogram);
  }
}

}  // namespace
}  // namespace statistika::charts
