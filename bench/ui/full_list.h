// SPDX-License-Identifier: MIT
// A window's list filled to 10,000 items, for the benchmarks of the window.
#pragma once

#include <QString>

#include "core/item_list.h"
#include "core/number_text.h"
#include "ui/Unit1.h"

namespace statistika::ui {

// Items spread over a range, so that the sorted copy, the histogram and the chart have work.
inline double SpreadValue(int k) { return 1.0 + static_cast<double>((k * 7919) % 10007) / 10.0; }

// The column of the first count spread values, one a line.
inline QString SpreadColumn(int count) {
  QString column;
  for (int k = 1; k <= count; ++k) {
    column += QString::fromStdString(core::FormatNumber(SpreadValue(k))) + u'\n';
  }
  return column;
}

inline void FillList(TForm1& form) {
  form.PasteList(SpreadColumn(core::ItemList::kCapacity - 1));
  form.Button1Click();  // the 10,000th item
}

}  // namespace statistika::ui
