// SPDX-License-Identifier: MIT
// The program: the application, its one window, and the event loop until the window closes.
#include "ui/Unit1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
