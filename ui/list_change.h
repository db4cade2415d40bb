// SPDX-License-Identifier: MIT
// A change of the list that is taken back whole when the changed list has a figure beyond the
// range of doubles.
#pragma once

#include <QString>
#include <functional>

// Runs change (which alters Unit1::List) and then recalculate. When the recalculation throws
// FigureOverflow, the list and the statistics return to what they were before the change and
// the error box shows the figure's message followed by clause, for example
// "Součet položek přesahuje rozsah reálných čísel" + ", nic nebylo přidáno.". Any other
// exception passes through, the change standing. Returns whether the change stands.
bool ChangeListOrUndo(const QString& clause, const std::function<void()>& change,
                      const std::function<void()>& recalculate);
