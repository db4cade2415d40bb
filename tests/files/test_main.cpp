// SPDX-License-Identifier: MIT
// The files' tests run in a Qt Core application that speaks Czech, as the program does.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "process/qt_translation.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  statistika::process::InstallQtTranslation(application);
  return RUN_ALL_TESTS();
}
