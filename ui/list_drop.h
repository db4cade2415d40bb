// SPDX-License-Identifier: MIT
// Drops onto the window: a text file, or a dragged text, becomes a list of items.
#pragma once

#include <QObject>
#include <functional>

class QMimeData;
class QWidget;

namespace statistika::ui {

// Watches the window and its fields for drags. A single local file is always taken, and so is
// dragged text dropped anywhere but into a field; a field keeps the drops it takes itself
// unless the text is a list (IsListText). What is dropped is handed on only once the drop is
// over, so that a message box never holds up the program the drag came from.
class TListDropTarget : public QObject {
 public:
  TListDropTarget(QWidget* form, std::function<void(const QString& path)> dropFile,
                  std::function<void(const QString& text)> dropText);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Takes(const QMimeData* data, bool intoField) const;
  void HandOn(const QMimeData* data);

  QWidget* form_;
  std::function<void(const QString&)> dropFile_;
  std::function<void(const QString&)> dropText_;
};

}  // namespace statistika::ui
