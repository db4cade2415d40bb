// SPDX-License-Identifier: MIT
// The program: the command line, the application, its window with the list file it was given
// (and one for each unsaved list it restores), and the event loop until the windows close.
#include <QApplication>

#include "process/command_line.h"
#include "process/termination_signal.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/recovery_start.h"

int main(int argc, char** argv) {
  using statistika::process::CommandLine;
  // The command line is answered before the application connects to a display, so that the
  // usage, the version and a refusal work in any terminal.
  const CommandLine command =
      statistika::process::ReadCommandLine(statistika::process::ArgumentsOf(argc, argv));
  if (command.action != CommandLine::Action::Start)
    return statistika::process::AnswerWithoutWindow(command);

  statistika::ui::TApplication application(argc, argv);

  // A logout's SIGTERM closes the window, and the program ends as after its close button.
  statistika::process::TerminationSignal closeOnTerminate(&QApplication::closeAllWindows);
  statistika::ui::TForm1 Form1;
  Form1.show();
  // The lists a program that did not end normally left unsaved are offered first.
  const auto restored = statistika::ui::OfferLeftLists(Form1, command.file.isEmpty());
  // A logout during the questions closed every window before the event loop could see it.
  if (statistika::process::TerminationRequested()) return 0;
  if (!command.file.isEmpty()) Form1.StartWithListFile(command.file);
  return application.exec();
}
