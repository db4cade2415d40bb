// SPDX-License-Identifier: MIT
// The handling of SIGTERM lasts as long as the object that set it up, and there is one at a time.
#include "process/termination_signal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace statistika::process {

namespace {

void Nothing() {}

TEST(TerminationSignalLifetime, PutsThePreviousHandlingBack) {
  const auto before = std::signal(SIGTERM, SIG_IGN);
  { TerminationSignal closeOnTerminate(Nothing); }
  EXPECT_EQ(std::signal(SIGTERM, before), SIG_IGN);
}

// The process has one handling of SIGTERM: a second instance would take it from the first.
TEST(TerminationSignalLifetime, SecondInstanceIsRefused) {
  {
    TerminationSignal first(Nothing);
    EXPECT_THROW(TerminationSignal second(Nothing), std::logic_error);
  }
  EXPECT_NO_THROW(TerminationSignal again(Nothing));
}

}  // namespace

}  // namespace statistika::process
