// SPDX-License-Identifier: MIT
#include "ui/typeface.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
constexpr const char* kWineFonts[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                      "/usr/share/wine/fonts/tahomabd.ttf"};

bool LoadWineTahoma() {
  bool loaded = false;
  for (const char* path : kWineFonts) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
    if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kTahoma)) loaded = true;
  }
  return loaded;
}

}  // namespace

void ProvideDesignedTypeface() {
  static const bool provided = [] {
    // The list of families, not hasFamily(): that one follows the system's aliases, which may
    // send "Tahoma" to another face.
    if (!QFontDatabase::families().contains(kTahoma, Qt::CaseInsensitive) && !LoadWineTahoma()) {
      QFont::insertSubstitution(kTahoma, QStringLiteral("DejaVu Sans Condensed"));
    }
    return true;
  }();
  (void)provided;
}
