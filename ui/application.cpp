// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include <QFileInfo>

#include "ui/message_boxes.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}
