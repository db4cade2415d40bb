// SPDX-License-Identifier: MIT
#include "process/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "process/qt_options.h"

namespace statistika::process {

namespace {

// The first argument's file name without its directory and last suffix: "/usr/bin/statistika"
// gives "statistika". The fallback name keeps first() from being called on an empty list.
QString ProgramName(const QStringList& arguments) {
  if (arguments.isEmpty()) return QStringLiteral("statistika");
  return QFileInfo(arguments.first()).completeBaseName();
}

QString UsageText(const QString& program) {
  return QStringLiteral(
             "Použití: %1 [SOUBOR]\n"
             "\n"
             "Statistické výpočty: základní statistické parametry seznamu čísel s grafy.\n"
             "SOUBOR je seznam čísel, jedno na řádek (jak jej program ukládá), tabulka\n"
             "(CSV) nebo sešit (.ods, .xlsx), z něhož se vybere sloupec; otevře se jako\n"
             "příkazem Otevřít seznam (Ctrl+O).\n"
             "\n"
             "Volby:\n"
             "  -h, --help     vypíše tuto nápovědu a skončí\n"
             "  -v, --version  vypíše název a verzi programu a skončí\n")
      .arg(program);
}

QString Quoted(const QString& text) { return u'„' + text + u'“'; }

CommandLine Refusal(const QString& program, const QString& reason) {
  return {CommandLine::Action::Refused,
          {},
          QStringLiteral("%1: %2\nNápovědu vypíše „%1 --help“.\n").arg(program, reason)};
}

}  // namespace

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  // argv holds bytes in the system's 8-bit encoding, so file names with diacritics have to be
  // decoded by it.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

CommandLine ReadCommandLine(const QStringList& arguments) {
  const QCommandLineOption usage(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  QCommandLineParser parser;
  parser.addOption(usage);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("soubor"), {}, QStringLiteral("[SOUBOR]"));
  // Unknown options are collected, not fatal: the usage and the version come first.
  const QStringList own = WithoutQtOptions(arguments);
  // parse() only reports failure. process() would need an application object, and would print and
  // exit by itself. The options it did recognise stay set after a failure, which the two checks
  // below rely on.
  const bool known = parser.parse(own);
  const QString program = ProgramName(own);

  // Tested before the version, so "-h -v" prints the usage.
  if (parser.isSet(usage)) return {CommandLine::Action::Usage, {}, UsageText(program)};
  if (parser.isSet(version)) {
    return {CommandLine::Action::Version,
            {},
            QStringLiteral("%1 %2\n").arg(program, QStringLiteral(STATISTIKA_VERSION))};
  }
  if (!known) {
    // May be empty although parsing failed, so first() is called only after the check.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return Refusal(program, QStringLiteral("chybně zadaná volba"));
    // The parser hands names back without dashes. Short options may be run together, so "-xyz" is
    // read as x, y and z, and the message names "-x".
    const QString dashes = unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
    return Refusal(program,
                   QStringLiteral("neznámá volba %1").arg(Quoted(dashes + unknown.first())));
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    // Both names go into one arg() call: with chained calls, a "%2" inside the first file's name
    // would be replaced too.
    return Refusal(program, QStringLiteral("otevřít lze jen jeden soubor, ne %1 a %2")
                                .arg(Quoted(files[0]), Quoted(files[1])));
  }
  // value(0) gives an empty string when no file was named, which starts the window without a list.
  return {CommandLine::Action::Start, files.value(0), {}};
}

int AnswerWithoutWindow(const CommandLine& command) {
  const QByteArray text = command.message.toUtf8();
  const bool refused = command.action == CommandLine::Action::Refused;
  // A refusal stays out of standard output, where a pipe would take it for the requested text.
  std::FILE* stream = refused ? stderr : stdout;
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream);
  std::fflush(stream);
  return refused ? kRefusedExitCode : 0;
}

}  // namespace statistika::process
