// SPDX-License-Identifier: MIT
// Qt's own command-line options (-style, -platform, -display, …), which every Qt program takes,
// recognised before the application exists: the program reads its command line, and answers it,
// without a display.
#pragma once

#include <QStringList>

namespace statistika::process {

// The arguments, the program first, without Qt's own options and the values they take, as
// QCoreApplication, QGuiApplication and QApplication take them out: with one dash or two,
// "-style=Fusion" as well as "-style Fusion", wherever they stand. The X11 options (-display,
// -geometry, -title, -icon, -name, -visual, -nograb, -dograb) are taken out whatever the
// platform, so that a line reads the same with a display or without.
QStringList WithoutQtOptions(const QStringList& arguments);

}  // namespace statistika::process
