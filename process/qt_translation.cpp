// SPDX-License-Identifier: MIT
#include "process/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace statistika::process {

void InstallQtTranslation(QCoreApplication& application) {
  // The application is the parent and deletes the translator; installTranslator() takes no
  // ownership, and the object must outlive this call to keep translating.
  auto* qtCzech = new QTranslator(&application);
  if (qtCzech->load(QString::fromLatin1(kQtTranslation),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    application.installTranslator(qtCzech);
  }
}

}  // namespace statistika::process
