// SPDX-License-Identifier: MIT
// The window's history: every change of the list is a step that Ctrl+Z takes back and Ctrl+Y
// or Ctrl+Shift+Z makes again, wherever the keyboard is in the window.
#include <QAction>
#include <QUndoStack>

#include "ui/Unit1.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

// Far more steps than a session of typing makes; a step keeps only what it changed, so the
// history of 1,000 stores takes a few hundred kilobytes.
constexpr int kKeptSteps = 1000;

QList<QKeySequence> RedoKeys() {
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
  const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
  if (!keys.contains(ctrlY)) keys.append(ctrlY);
  return keys;
}

QAction* HistoryAction(QWidget* form, const QString& text, const QList<QKeySequence>& keys) {
  auto* action = new QAction(text, form);
  action->setShortcuts(keys);
  action->setEnabled(false);
  // Its shortcuts work in the whole window, not only in a menu that shows the action.
  form->addAction(action);
  return action;
}

}  // namespace

void TForm1::CreateHistory() {
  history_ = new QUndoStack(this);
  history_->setUndoLimit(kKeptSteps);
  UndoAction =
      HistoryAction(this, QStringLiteral("Zpět"), QKeySequence::keyBindings(QKeySequence::Undo));
  RedoAction = HistoryAction(this, QStringLiteral("Znovu"), RedoKeys());
  connect(history_, &QUndoStack::canUndoChanged, UndoAction, &QAction::setEnabled);
  connect(history_, &QUndoStack::canRedoChanged, RedoAction, &QAction::setEnabled);
  connect(UndoAction, &QAction::triggered, this, [this] { history_->undo(); });
  connect(RedoAction, &QAction::triggered, this, [this] { history_->redo(); });
}

void TForm1::Record(ListStep* step) {
  step->SetStates(CurrentState(), NextState());
  lastState_ = NextState();
  history_->push(step);
}

HistoryState TForm1::CurrentState() const {
  const int index = history_->index();
  if (index > 0) return static_cast<const ListStep*>(history_->command(index - 1))->After();
  // Taken back to the oldest step kept: the state before it.
  if (history_->count() > 0) return static_cast<const ListStep*>(history_->command(0))->Before();
  return kStartState;
}

ListStep::Refresh TForm1::Refresher() {
  return [this] { RunGuarded([this] { ShowList(); }); };
}

void TForm1::ShowList() {
  ShowCurrentOrNoItem();
  if (list_.Count() > 0) {
    Recalculate();
  } else {
    ShowEmptyList();
  }
}

}  // namespace statistika::ui
