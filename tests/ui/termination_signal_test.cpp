// SPDX-License-Identifier: MIT
// SIGTERM ends the program as its close button does: the window closes and the event loop
// returns 0, also while a message box waits for its OK.
#include "process/termination_signal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <csignal>

#include "ui/Unit1.h"
#include "ui/message_boxes.h"
#include "working_folder.h"

namespace statistika::ui {

namespace {

// The window as main() starts it, in a folder of its own that holds an introductory text.
class TerminationTest : public InWorkingFolder {
 protected:
  void SetUp() override {
    InWorkingFolder::SetUp();
    QFile intro(FilePath(QStringLiteral("uvod.txt")));
    ASSERT_TRUE(intro.open(QIODevice::WriteOnly));
    intro.write("Úvod\n");
  }

  // The application's event loop, as main() runs it. A loop that the signal does not end is
  // stopped after a generous while with -1, so that the test fails instead of hanging.
  static int RunEventLoop() {
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QApplication::exit(-1); });
    bound.start(10'000);
    return QApplication::exec();
  }

  static void SendTerminationSignal() { std::raise(SIGTERM); }
};

TEST_F(TerminationTest, ClosesTheWindowAndEndsTheEventLoopNormally) {
  process::TerminationSignal closeOnTerminate(&QApplication::closeAllWindows);
  TForm1 form;
  form.show();
  QTimer::singleShot(0, &SendTerminationSignal);
  EXPECT_EQ(RunEventLoop(), 0);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(TerminationTest, ClosesAnOpenMessageBoxFirst) {
  process::TerminationSignal closeOnTerminate(&QApplication::closeAllWindows);
  TForm1 form;
  form.show();
  // The second timer fires inside the box's own event loop.
  QTimer::singleShot(0, [] { ShowWarningBox(QStringLiteral("Čeká na OK")); });
  QTimer::singleShot(0, &SendTerminationSignal);
  EXPECT_EQ(RunEventLoop(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(form.isVisible());
}

// A logout does not wait for the question about unsaved changes: the window closes at once, and
// one whose question is already open closes after it; a list kept in a file or never saved alike.
TEST_F(TerminationTest, ClosesAListWithUnsavedChangesWithoutAsking) {
  for (const bool inAFile : {true, false}) {
    for (const bool questionOpen : {false, true}) {
      process::TerminationSignal closeOnTerminate(&QApplication::closeAllWindows);
      TForm1 form;
      form.show();
      if (inAFile) {
        ASSERT_TRUE(form.SaveListFile(QDir::current().filePath(QStringLiteral("seznam.txt"))));
      }
      form.Button1Click();
      ASSERT_TRUE(form.HasUnsavedChanges());
      if (questionOpen) QTimer::singleShot(0, [&form] { form.close(); });
      QTimer::singleShot(0, &SendTerminationSignal);
      EXPECT_EQ(RunEventLoop(), 0) << inAFile << questionOpen;
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << inAFile << questionOpen;
      EXPECT_FALSE(form.isVisible()) << inAFile << questionOpen;
    }
  }
}

}  // namespace

}  // namespace statistika::ui
