// SPDX-License-Identifier: MIT
#include "ui/list_change.h"

#include "core/statistics.h"
#include "ui/Unit1.h"
#include "ui/message_boxes.h"

bool ChangeListOrUndo(const QString& clause, const std::function<void()>& change,
                      const std::function<void()>& recalculate) {
  // The statistics too: the histogram step may fail after the summary step has stored the
  // figures of the changed list.
  const ItemList listBefore = Unit1::List;
  const Statistics statsBefore = Unit1::Stats;
  change();
  try {
    recalculate();
  } catch (const FigureOverflow& overflow) {
    Unit1::List = listBefore;
    Unit1::Stats = statsBefore;
    ShowErrorBox(QString::fromUtf8(overflow.what()) + clause);
    return false;
  }
  return true;
}
