// SPDX-License-Identifier: MIT
// The program: the application, its one window, and the event loop until the window closes.
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/termination_signal.h"

int main(int argc, char** argv) {
  statistika::ui::TApplication application(argc, argv);
  // A logout's SIGTERM closes the window, and the program ends as after its close button.
  statistika::ui::TerminationSignal closeOnTerminate;
  statistika::ui::TForm1 Form1;
  Form1.show();
  return application.exec();
}
