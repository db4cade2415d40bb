// SPDX-License-Identifier: MIT
// The command line: the one list file a desktop hands over when a person opens it with the
// program, and the usage and the version for a terminal.
#pragma once

#include <QString>
#include <QStringList>

namespace statistika::process {

struct CommandLine {
  enum class Action {
    Start,    // the window, with file opened in it when file is not empty
    Usage,    // message, the usage, on standard output; exit code 0
    Version,  // message, the program's name and version, on standard output; exit code 0
    Refused,  // message on standard error; exit code kRefusedExitCode, no window
  };
  Action action = Action::Start;
  QString file;
  QString message;  // whole lines, each ending in a line break
};

inline constexpr int kRefusedExitCode = 2;

// The arguments as the process got them, the program first; usable before any Qt application
// object exists.
QStringList ArgumentsOf(int argc, char** argv);

// Reads the arguments as the process got them, the program first, before any application
// object exists: Qt's own options (-style, -platform, …) are passed over (WithoutQtOptions). A
// request for the usage or the version is answered whatever else the line holds.
CommandLine ReadCommandLine(const QStringList& arguments);

// Prints the usage, the version or the refusal and returns the process's exit code. Only for
// those three actions.
int AnswerWithoutWindow(const CommandLine& command);

}  // namespace statistika::process
