// SPDX-License-Identifier: MIT
#include "pixels.h"

#include <QDir>
#include <QString>

namespace statistika::charts {

// Creates the build's picture folder if needed, then saves the image there as a PNG under the
// given name.
void SavePicture(const QImage& image, const std::string& name) {
  const QString folder = QStringLiteral(CHART_PICTURE_DIR);
  QDir().mkpath(folder);
  image.save(folder + "/" + QString::fromStdString(name) + ".png");
}

}  // namespace statistika::charts
