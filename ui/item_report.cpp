// SPDX-License-Identifier: MIT
// The report of the items in the text panel: in entry order, then sorted.
#include <QPlainTextEdit>
#include <QStringList>

#include "core/number_text.h"
#include "ui/Unit1.h"

namespace {

void AppendSection(QStringList& lines, const char* heading, auto valueAt, int count) {
  lines << QString::fromUtf8(heading) << QStringLiteral("   ")
        << QStringLiteral("Položka:\tObsah položky:");
  for (int i = 1; i <= count; ++i) {
    lines << QString::fromStdString(IntToStr(i) + ".\t" + FormatNumber(valueAt(i)));
  }
}

}  // namespace

void TForm1::Button4Click() {
  const ItemList& list = Unit1::List;
  const std::vector<double>& sorted = Unit1::Stats.Sorted;
  // The sorted copy is that of the last recalculation that succeeded; after a failed one it
  // may hold fewer items than the list.
  const int sortedCount = std::min(list.Count(), static_cast<int>(sorted.size()));

  QStringList lines;
  AppendSection(
      lines, "Seznam jednotlivých položek", [&](int i) { return list.Value(i); }, list.Count());
  lines << QStringLiteral("   ");
  AppendSection(
      lines, "Seřazený seznam položek",
      [&](int i) { return sorted[static_cast<std::size_t>(i - 1)]; }, sortedCount);
  Memo1->setPlainText(lines.join(u'\n'));
}
