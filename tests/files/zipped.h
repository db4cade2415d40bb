// SPDX-License-Identifier: MIT
// Packages built by the tests: a zip of the given entries, as a workbook's parts.
#pragma once

#include <gtest/gtest.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace statistika::files {

// A zip of the given entries, deflated, or stored as they are.
inline QByteArray Zip(const std::vector<std::pair<QString, QByteArray>>& entries,
                      bool stored = false) {
  QBuffer buffer;
  {
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& [name, contents] : entries) {
      QuaZipFile file(&zip);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0,
                            stored ? 0 : Z_DEFLATED, stored ? 0 : Z_BEST_SPEED));
      EXPECT_EQ(file.write(contents), contents.size());
      file.close();
    }
    zip.close();
  }
  return buffer.data();
}

}  // namespace statistika::files
