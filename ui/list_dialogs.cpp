// SPDX-License-Identifier: MIT
#include "ui/list_dialogs.h"

#include <QFileDialog>

namespace statistika::ui {

QString DesktopListFileDialogs::FileToOpen(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Otevřít seznam"), folder,
                                      QString::fromUtf8(kListFileFilters));
}

QString DesktopListFileDialogs::FileToSave(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Uložit seznam jako"), suggested,
                                      QString::fromUtf8(kListFileFilters));
}

}  // namespace statistika::ui
