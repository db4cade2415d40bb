// SPDX-License-Identifier: MIT
// The value field Edit2: a line edit whose paste hands a list on to the window, whose undo
// and redo keys take back its own typing first and then, with no typing left to take back, fall
// through to the window's history, and whose arrow keys step through the list. Its face narrows
// for a text wider than the field, whether typed or shown (FitFaceToText), and its placeholder is
// shown while it is empty, with the keyboard or without.
#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace statistika::ui {

// Qt's name for the paste action of a text widget's standard context menu.
inline constexpr char kPasteActionName[] = "edit-paste";

// The keys of the field that go to another item: Up and Down as "Nahoru" and "Dolů",
// Ctrl+Home and Ctrl+End to the first and the last item.
enum class ItemKey { Up, Down, First, Last };

class TValueEdit : public QLineEdit {
 public:
  explicit TValueEdit(QWidget* parent);

  // Receives a pasted text that is a list (IsListText); any other text pastes into the field.
  void SetListPaste(std::function<void(const QString& text)> pasteList);
  // Receives the keys that go to another item; without it they do what a line edit does.
  void SetItemKeys(std::function<void(ItemKey key)> stepTo);

  // The paste of Ctrl+V, Shift+Insert and the context menu.
  void PasteFromClipboard();
  // The field's standard context menu, its paste routed through PasteFromClipboard.
  QMenu* CreateContextMenu();
  // The paste action of a standard context menu; null if there is none.
  static QAction* PasteAction(const QMenu& menu);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::function<void(const QString&)> pasteList_;
  std::function<void(ItemKey)> stepTo_;
};

}  // namespace statistika::ui
