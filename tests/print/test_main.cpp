// SPDX-License-Identifier: MIT
// The printed description's tests run in a Qt Gui application (offscreen) whose font is the
// program's typeface, as the program's own application sets it; no widgets.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>

#include "charts/typeface.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  statistika::charts::ProvideDesignedTypeface();
  QGuiApplication::setFont(QFont(QString::fromLatin1(statistika::charts::kDesignedFamily)));
  return RUN_ALL_TESTS();
}
