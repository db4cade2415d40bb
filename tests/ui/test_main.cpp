// SPDX-License-Identifier: MIT
// The window's tests run inside the program's own application object, offscreen, with a state
// folder of their own: no window of theirs writes a recovery copy into a real home or finds one.
#include <gtest/gtest.h>

#include "state_folder.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  statistika::ui::TApplication application(argc, argv);
  const statistika::ScopedStateFolder state;
  return RUN_ALL_TESTS();
}
