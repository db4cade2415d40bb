// SPDX-License-Identifier: MIT
// The command line: its reading, and the program's answers as another process sees them.
#include "process/command_line.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <vector>

namespace statistika::process {

namespace {

const QString kUsage = QStringLiteral(
    "Použití: statistika [SOUBOR]\n"
    "\n"
    "Statistické výpočty: základní statistické parametry seznamu čísel s grafy.\n"
    "SOUBOR je seznam čísel, jedno na řádek (jak jej program ukládá), tabulka\n"
    "(CSV) nebo sešit (.ods, .xlsx), z něhož se vybere sloupec; otevře se jako\n"
    "příkazem Otevřít seznam (Ctrl+O).\n"
    "\n"
    "Volby:\n"
    "  -h, --help     vypíše tuto nápovědu a skončí\n"
    "  -v, --version  vypíše název a verzi programu a skončí\n");

QString Refused(const char* reason) {
  return QStringLiteral("statistika: ") + QString::fromUtf8(reason) +
         QStringLiteral("\nNápovědu vypíše „statistika --help“.\n");
}

struct ReadRow {
  QStringList arguments;  // after the program
  CommandLine::Action action;
  QString file;
  QString message;
};

TEST(ReadCommandLine, AnswersEachLine) {
  using Action = CommandLine::Action;
  const ReadRow rows[] = {
      {{}, Action::Start, {}, {}},
      {{"seznam.txt"}, Action::Start, "seznam.txt", {}},
      {{"--", "-seznam.txt"}, Action::Start, "-seznam.txt", {}},
      {{"/tmp/čísla s mezerou.csv"}, Action::Start, "/tmp/čísla s mezerou.csv", {}},
      {{"--help"}, Action::Usage, {}, kUsage},
      {{"-h"}, Action::Usage, {}, kUsage},
      // The usage wins over what else the line holds, Qt's options not yet taken out among them.
      {{"-style", "Fusion", "--help", "a", "b"}, Action::Usage, {}, kUsage},
      {{"--version"}, Action::Version, {}, "statistika 1.0\n"},
      {{"-v"}, Action::Version, {}, "statistika 1.0\n"},
      {{"--nic"}, Action::Refused, {}, Refused("neznámá volba „--nic“")},
      {{"seznam.txt", "-x"}, Action::Refused, {}, Refused("neznámá volba „-x“")},
      {{"a.txt", "b.txt"},
       Action::Refused,
       {},
       Refused("otevřít lze jen jeden soubor, ne „a.txt“ a „b.txt“")},
      // Qt's own options are passed over, with their values.
      {{"-style", "Fusion", "--nic"}, Action::Refused, {}, Refused("neznámá volba „--nic“")},
      {{"-platform", "xcb", "-display", ":7", "seznam.txt"}, Action::Start, "seznam.txt", {}},
      {{"-qwindowtitle", "a.txt", "b.txt"}, Action::Start, "b.txt", {}},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.arguments.join(u' ').toStdString());
    const CommandLine read =
        ReadCommandLine(QStringList{QStringLiteral("/usr/bin/statistika")} + row.arguments);
    EXPECT_EQ(read.action, row.action);
    EXPECT_EQ(read.file, row.file);
    EXPECT_EQ(read.message, row.message);
  }
}

// The built program, run as a person runs it from a terminal.
struct ProcessRow {
  QStringList arguments;
  int exitCode;
  QString out;
  QString err;
};

struct Finished {
  bool ended = false;
  int exitCode = -1;
  QString out;
  QString err;
};

Finished RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(STATISTIKA_PROGRAM), arguments);
  // A window would keep the program running: it ends by itself only without one.
  Finished finished;
  finished.ended = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
  if (!finished.ended) {
    process.kill();
    process.waitForFinished();
    return finished;
  }
  finished.exitCode = process.exitCode();
  finished.out = QString::fromUtf8(process.readAllStandardOutput());
  finished.err = QString::fromUtf8(process.readAllStandardError());
  return finished;
}

// The program answers the row's line on its own, before any application object exists.
void ExpectAnswer(const ProcessRow& row, const QProcessEnvironment& environment) {
  SCOPED_TRACE(row.arguments.join(u' ').toStdString());
  const Finished finished = RunProgram(row.arguments, environment);
  ASSERT_TRUE(finished.ended);
  EXPECT_EQ(finished.exitCode, row.exitCode);
  EXPECT_EQ(finished.out, row.out);
  EXPECT_EQ(finished.err, row.err);
}

TEST(ProgramCommandLine, AnswersWithoutAWindow) {
  const ProcessRow rows[] = {
      {{"--help"}, 0, kUsage, {}},
      {{"-h"}, 0, kUsage, {}},
      {{"--version"}, 0, "statistika 1.0\n", {}},
      {{"--nic"}, 2, {}, Refused("neznámá volba „--nic“")},
      {{"a.txt", "b.txt"}, 2, {}, Refused("otevřít lze jen jeden soubor, ne „a.txt“ a „b.txt“")},
      // Qt's own options are taken out before the line is read.
      {{"-style", "Fusion", "--nic"}, 2, {}, Refused("neznámá volba „--nic“")},
  };
  QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
  offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Without a runtime folder of its own Qt would say so on standard error.
  const QTemporaryDir runtime;
  offscreen.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  for (const ProcessRow& row : rows) ExpectAnswer(row, offscreen);
}

// In a terminal without a display, where no window could open at all: the line is answered
// all the same, Qt's own options taken out.
TEST(ProgramCommandLine, AnswersWithoutADisplay) {
  const ProcessRow rows[] = {
      {{"--help"}, 0, kUsage, {}},
      {{"--version"}, 0, "statistika 1.0\n", {}},
      {{"--bogus"}, 2, {}, Refused("neznámá volba „--bogus“")},
      {{"a.txt", "b.txt"}, 2, {}, Refused("otevřít lze jen jeden soubor, ne „a.txt“ a „b.txt“")},
      {{"-style", "Fusion", "--nic"}, 2, {}, Refused("neznámá volba „--nic“")},
      {{"-platform", "xcb", "-display", ":99", "-x", "a.txt"},
       2,
       {},
       Refused("neznámá volba „-x“")},
  };
  QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
  noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  noDisplay.remove(QStringLiteral("DISPLAY"));
  noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
  for (const ProcessRow& row : rows) ExpectAnswer(row, noDisplay);
}

}  // namespace

}  // namespace statistika::process
