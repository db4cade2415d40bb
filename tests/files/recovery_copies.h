// SPDX-License-Identifier: MIT
// Two copies of full lists that differ in every item, which the writer program and the tests
// that kill it agree on.
#pragma once

#include <QDateTime>
#include <QString>
#include <random>

#include "core/item_list.h"
#include "files/recovery_copy.h"

namespace statistika::files {

// The copy of 10,000 items drawn with the seed, each with 16 or 17 significant digits: the
// longest text a copy of a list has.
inline RecoveryCopy FullListCopy(unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> value(-1000, 1000);
  RecoveryCopy copy;
  copy.file = QStringLiteral("/home/eva/měření %1.csv").arg(seed);
  copy.heading = "Hodnota";
  copy.position = core::ItemList::kCapacity;
  copy.changed = QDateTime::fromMSecsSinceEpoch(1714739525123 + seed, Qt::UTC);
  copy.items.resize(core::ItemList::kCapacity);
  for (double& item : copy.items) item = value(random);
  return copy;
}

}  // namespace statistika::files
