// SPDX-License-Identifier: MIT
#include "ui/value_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <memory>

#include "core/cell_text.h"
#include "ui/field_text.h"

namespace statistika::ui {

TValueEdit::TValueEdit(QWidget* parent) : QLineEdit(parent) {
  // Typed or set by the program, the whole text is seen while a narrower face can hold it.
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& text) { FitFaceToText(*this, text); });
}

void TValueEdit::SetListPaste(std::function<void(const QString&)> pasteList) {
  pasteList_ = std::move(pasteList);
}

void TValueEdit::SetItemKeys(std::function<void(ItemKey)> stepTo) { stepTo_ = std::move(stepTo); }

void TValueEdit::PasteFromClipboard() {
  if (isReadOnly()) return;
  const QString text = QGuiApplication::clipboard()->text();
  if (pasteList_ && core::IsListText(text.toStdString())) {
    pasteList_(text);
  } else {
    paste();
  }
}

namespace {

// Ctrl+Y redoes as well, as on other desktops; Qt's line edit does not know it.
bool IsCtrlY(const QKeyEvent& key) {
  return key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool IsRedo(QKeyEvent& key) { return key.matches(QKeySequence::Redo) || IsCtrlY(key); }

std::optional<ItemKey> ItemKeyOf(const QKeyEvent& key) {
  // The arrows of the numeric keypad as well.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Up) return ItemKey::Up;
  if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Down) return ItemKey::Down;
  if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Home) return ItemKey::First;
  if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_End) return ItemKey::Last;
  return std::nullopt;
}

}  // namespace

bool TValueEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto& key = static_cast<QKeyEvent&>(*event);
    // With no typing to take back or make again, the key is the window's shortcut.
    if ((key.matches(QKeySequence::Undo) && !isUndoAvailable()) ||
        (IsRedo(key) && !isRedoAvailable())) {
      event->ignore();
      return true;
    }
    if (IsCtrlY(key)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void TValueEdit::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Paste) {
    PasteFromClipboard();
    event->accept();
    return;
  }
  if (IsCtrlY(*event) && !isReadOnly()) {
    redo();
    event->accept();
    return;
  }
  if (const std::optional<ItemKey> itemKey = ItemKeyOf(*event); itemKey && stepTo_) {
    stepTo_(*itemKey);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TValueEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // Qt leaves out the placeholder of a centred field that has the keyboard, where the cursor
  // would stand in its middle. The field of an empty list has the keyboard most of the time, and
  // its "---" is what says the list is empty: it is painted there too, from just after the
  // cursor, so that what is typed visibly goes in its place.
  if (!text().isEmpty() || placeholderText().isEmpty() || !hasFocus() ||
      !(alignment() & Qt::AlignHCenter)) {
    return;
  }
  QStyleOptionFrame option;
  initStyleOption(&option);
  QRect room = style()
                   ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                   .marginsRemoved(textMargins());
  room.setLeft(cursorRect().right() + 1);
  QPainter painter(this);
  painter.setPen(palette().placeholderText().color());
  painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, placeholderText());
}

QAction* TValueEdit::PasteAction(const QMenu& menu) {
  // Qt names the paste of its text widgets' menus "edit-paste". The line edit of Qt 6.4 leaves
  // its actions unnamed: there the paste is the action whose text is the line edit's own
  // "&Paste", in whatever language Qt speaks, before the shortcut's tab.
  const QList<QAction*> actions = menu.actions();
  for (QAction* action : actions) {
    if (action->objectName() == QLatin1String(kPasteActionName)) return action;
  }
  const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : actions) {
    if (action->text().section(u'\t', 0, 0) == paste) return action;
  }
  return nullptr;
}

QMenu* TValueEdit::CreateContextMenu() {
  QMenu* menu = createStandardContextMenu();
  // The standard paste goes straight into the field.
  if (QAction* pasteAction = PasteAction(*menu)) {
    disconnect(pasteAction, &QAction::triggered, this, nullptr);
    connect(pasteAction, &QAction::triggered, this, [this] { PasteFromClipboard(); });
  }
  return menu;
}

void TValueEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(CreateContextMenu());
  menu->exec(event->globalPos());
  event->accept();
}

}  // namespace statistika::ui
