// SPDX-License-Identifier: MIT
// The report of the list in the text panel: the further figures, then the items in entry order
// and sorted.
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "core/figure_rows.h"
#include "core/number_text.h"
#include "ui/Unit1.h"

namespace statistika::ui {

namespace {

void AppendSection(QStringList& lines, const char* heading, auto valueAt, int count) {
  lines << QString::fromUtf8(heading) << QStringLiteral("   ")
        << QStringLiteral("Položka:\tObsah položky:");
  for (int i = 1; i <= count; ++i) {
    lines << QString::fromStdString(core::IntToStr(i) + ".\t" + core::ItemText(valueAt(i)));
  }
}

// The figures beyond the window's, in the same two columns; none for an empty list.
void AppendFigures(QStringList& lines, const std::vector<core::FigureRow>& rows) {
  lines << QStringLiteral("Další statistické parametry") << QStringLiteral("   ")
        << QStringLiteral("Parametr:\tHodnota:");
  for (const core::FigureRow& row : rows) {
    lines << QString::fromStdString(row.name + "\t" + row.text);
  }
}

// More lines than the panel shows at once.
constexpr qsizetype kFirstLines = 500;

// A full list's report is 20,000 lines, and the panel's document takes tens of milliseconds to
// take in that many: a wait on every click. So the panel is painted with the first lines before
// the rest are added below them, out of sight.
void ShowInPanel(QPlainTextEdit& panel, const QStringList& lines) {
  const qsizetype first = std::min(lines.size(), kFirstLines);
  panel.setPlainText(lines.first(first).join(u'\n'));
  if (first == lines.size()) return;
  panel.viewport()->repaint();

  QTextDocument& document = *panel.document();
  // The rest belongs to the same text: no step of its own to undo, nothing modified.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  end.insertText(u'\n' + lines.sliced(first).join(u'\n'));
  document.setUndoRedoEnabled(undo);
  document.setModified(false);
}

// Qt's tab stop, as far as the items' names need.
constexpr qreal kDefaultTabStop = 80;

// The figures' values stand in one column: the tab stop lies past the longest name, so that a
// long name does not push its value to the next stop.
void AlignValues(QPlainTextEdit& panel, const std::vector<core::FigureRow>& rows) {
  const QFontMetricsF metrics(panel.font());
  qreal widest = kDefaultTabStop;
  for (const core::FigureRow& row : rows) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(row.name + "  ")));
  }
  panel.setTabStopDistance(widest);
}

}  // namespace

void TForm1::Button4Click() {
  const core::ItemList& list = list_;
  const std::vector<double>& sorted = stats_.Sorted;
  // The sorted copy is that of the last recalculation: the list's own items, except after the
  // removal that emptied the list, which recalculates nothing.
  const int sortedCount = std::min(list.Count(), static_cast<int>(sorted.size()));

  const std::vector<core::FigureRow> figures =
      list.Count() > 0 ? core::FurtherFigures(list, stats_) : std::vector<core::FigureRow>{};
  QStringList lines;
  AppendFigures(lines, figures);
  lines << QStringLiteral("   ");
  AppendSection(
      lines, "Seznam jednotlivých položek", [&](int i) { return list.Value(i); }, list.Count());
  lines << QStringLiteral("   ");
  AppendSection(
      lines, "Seřazený seznam položek",
      [&](int i) { return sorted[static_cast<std::size_t>(i - 1)]; }, sortedCount);
  AlignValues(*Memo1, figures);
  ShowInPanel(*Memo1, lines);
}

}  // namespace statistika::ui
