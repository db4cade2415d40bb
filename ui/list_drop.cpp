// SPDX-License-Identifier: MIT
#include "ui/list_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "core/cell_text.h"

namespace statistika::ui {

namespace {

// The path of the one local file a drag carries; empty for anything else.
QString LocalFile(const QMimeData* data) {
  if (!data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  // Two files dragged together, or a web link, give an empty path, and the drag is then judged by
  // its text alone.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

}  // namespace

TListDropTarget::TListDropTarget(QWidget* form, std::function<void(const QString&)> dropFile,
                                 std::function<void(const QString&)> dropText)
    : QObject(form), form_(form), dropFile_(std::move(dropFile)), dropText_(std::move(dropText)) {
  form->setAcceptDrops(true);
  form->installEventFilter(this);
  // The fields (and the text panel's viewport) take drops of their own.
  for (QWidget* child : form->findChildren<QWidget*>()) {
    // Qt offers a drag to the innermost widget that accepts drops, so such a child needs the
    // filter itself. One created after this loop is not watched.
    if (child->acceptDrops()) child->installEventFilter(this);
  }
}

bool TListDropTarget::Takes(const QMimeData* data, bool intoField) const {
  if (!LocalFile(data).isEmpty()) return true;
  if (!data->hasText()) return false;
  return !intoField || core::IsListText(data->text().toStdString());
}

void TListDropTarget::HandOn(const QMimeData* data) {
  const QString path = LocalFile(data);
  const QString text = data->text();
  // The lambda keeps copies of path and text, because the drag's data need not outlive the event.
  // With this as the timer's context, nothing is called once the target is destroyed.
  QTimer::singleShot(0, this, [this, path, text] {
    if (!path.isEmpty()) {
      dropFile_(path);
    } else {
      dropText_(text);
    }
  });
}

bool TListDropTarget::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  // False leaves the event to the widget, so a field still handles a text that is no list by
  // itself.
  if (!Takes(drop->mimeData(), watched != form_)) return false;
  drop->acceptProposedAction();
  if (type == QEvent::Drop) HandOn(drop->mimeData());
  return true;
}

}  // namespace statistika::ui
