// SPDX-License-Identifier: MIT
// Writes the program icon as PNG files for the desktop's icon theme, drawn by the same code as
// the window icon: icon_writer FOLDER writes FOLDER/SIZExSIZE/apps/statistika.png.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "ui/glyphs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: statistika_icon_writer FOLDER\n", stderr);
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 32, 48, 64, 128}) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(folder) ||
        !statistika::ui::DrawProgramIcon(size).save(folder + QStringLiteral("/statistika.png"))) {
      std::fprintf(stderr, "cannot write the icon into %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
