// SPDX-License-Identifier: MIT
// A list holding the given items, in order, the last one current.
#pragma once

#include <vector>

#include "core/item_list.h"

inline statistika::core::ItemList ListOf(const std::vector<double>& values) {
  statistika::core::ItemList list;
  for (double v : values) {
    list.Append();
    list.StoreCurrent(v);
  }
  return list;
}
