// SPDX-License-Identifier: MIT
// The figures of a list as rows of a table, each with its Czech name: what the report, the
// clipboard and the printed description show.
#pragma once

#include <string>
#include <vector>

#include "core/item_list.h"
#include "core/statistics.h"

namespace statistika::core {

struct FigureRow {
  std::string name;  // UTF-8, e.g. "Aritmetický průměr"
  std::string text;  // as the window writes it
};

// The figures of the window's result fields, in the order a person reads them there. Only for
// the statistics of a non-empty list.
std::vector<FigureRow> WindowFigures(const Statistics& stats);

// The further figures of the list, beyond those of the window: the count, the range, both
// variances and deviations, the coefficient of variation, the quartiles; then the standard
// error and the confidence interval of the mean, skewness, kurtosis, the deciles, the most
// frequent values and the outliers.
std::vector<FigureRow> FurtherFigures(const ItemList& list, const Statistics& stats);

}  // namespace statistika::core
