// SPDX-License-Identifier: MIT
// "Kopírovat výsledky": every figure of the list goes to the clipboard as a table of two
// columns, its Czech name and its text, which a spreadsheet pastes as two columns.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "core/figure_rows.h"
#include "ui/Unit1.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

void TForm1::CreateResultsAction() {
  CopyResultsAction = new QAction(QStringLiteral("Kopírovat výsledky"), this);
  CopyResultsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // Greyed until the list has figures.
  CopyResultsAction->setEnabled(false);
  // Its shortcut works in the whole window, not only in a menu that shows the action.
  addAction(CopyResultsAction);
  connect(CopyResultsAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { CopyResults(); }); });
}

void TForm1::CopyResults() {
  if (list_.Count() == 0) return;
  std::string table;
  for (const auto& rows : {core::WindowFigures(stats_), core::FurtherFigures(list_, stats_)}) {
    for (const core::FigureRow& row : rows) table += row.name + '\t' + row.text + '\n';
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(table));
}

}  // namespace statistika::ui
