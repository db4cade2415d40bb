// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include <QFileInfo>
#include <QFont>

#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/typeface.h"

namespace statistika::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
  ProvideDesignedTypeface();
  // The window's typeface is the program's user-interface font: the chart surface writes its
  // labels in it, as do the message boxes and tool tips.
  setFont(WindowFont());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}

}  // namespace statistika::ui
