// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include <QFileInfo>
#include <QFont>

#include "charts/typeface.h"
#include "process/qt_translation.h"
#include "ui/bold_text_style.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
  charts::ProvideDesignedTypeface();
  // The window's typeface is the program's user-interface font: the chart surface writes its
  // labels in it, as do the message boxes and tool tips.
  setFont(WindowFont());
  process::InstallQtTranslation(*this);
  setStyle(new TBoldTextStyle);  // the application takes it over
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
