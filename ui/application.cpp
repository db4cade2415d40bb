// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/bold_text_style.h"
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
  // Qt's own texts (the fields' context menus, the file dialogs, the buttons of the close
  // question) speak Czech as the program does, whatever the desktop's language. Without the
  // translation installed they stay in English.
  auto* qtCzech = new QTranslator(this);
  if (qtCzech->load(QString::fromLatin1(kQtTranslation),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(qtCzech);
  }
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
