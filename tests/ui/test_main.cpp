// SPDX-License-Identifier: MIT
// The window's tests run inside the program's own application object, offscreen.
#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  statistika::ui::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
