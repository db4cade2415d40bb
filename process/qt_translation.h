// SPDX-License-Identifier: MIT
// Qt's own texts (the fields' context menus, the file dialogs, the buttons of a question, the
// reasons a file cannot be read) in Czech, as the program speaks, whatever the desktop's language.
#pragma once

class QCoreApplication;

namespace statistika::process {

// Qt's Czech translation, from Debian's qt6-translations-l10n.
inline constexpr char kQtTranslation[] = "qtbase_cs";

// Installs the translation into the application; without it installed Qt's texts stay in
// English.
void InstallQtTranslation(QCoreApplication& application);

}  // namespace statistika::process
