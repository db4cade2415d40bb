// SPDX-License-Identifier: MIT
#include "process/qt_options.h"

#include <QStringView>

namespace statistika::process {

namespace {

enum class Takes {
  Nothing,
  NextAlways,     // the next argument; at the end of the line the option alone
  NextIfThereIs,  // the next argument where one follows; at the end the option stays
};

struct QtOption {
  const char* name;  // after its dash
  Takes takes;
  bool joined;  // also "-name=value"
};

// Qt 6's options, each as the code that takes it out reads it.
constexpr QtOption kQtOptions[] = {
    // QCoreApplication
    {"qmljsdebugger", Takes::NextIfThereIs, true},
    // QGuiApplication, before the platform is loaded
    {"platform", Takes::NextAlways, false},
    {"platformpluginpath", Takes::NextAlways, false},
    {"platformtheme", Takes::NextAlways, false},
    {"qwindowgeometry", Takes::NextAlways, false},
    {"qwindowtitle", Takes::NextAlways, false},
    {"qwindowicon", Takes::NextAlways, false},
    {"geometry", Takes::NextAlways, false},
    {"title", Takes::NextAlways, false},
    {"icon", Takes::NextAlways, false},
    // QGuiApplication
    {"plugin", Takes::NextAlways, false},
    {"reverse", Takes::Nothing, false},
    {"session", Takes::NextIfThereIs, false},
    {"testability", Takes::Nothing, false},
    {"style", Takes::NextIfThereIs, true},
    // the X11 platform
    {"display", Takes::NextIfThereIs, false},
    {"name", Takes::NextIfThereIs, false},
    {"visual", Takes::NextIfThereIs, false},
    {"nograb", Takes::Nothing, false},
    {"dograb", Takes::Nothing, false},
    // QApplication
    {"stylesheet", Takes::NextIfThereIs, true},
    {"widgetcount", Takes::Nothing, false},
    {"qdevel", Takes::Nothing, false},
    {"qdebug", Takes::Nothing, false},
};

// How many arguments from the one at index are Qt's: 0 for one of the program's own.
qsizetype QtArgumentsAt(const QStringList& arguments, qsizetype index) {
  QStringView argument = arguments[index];
  if (!argument.startsWith(u'-')) return 0;
  argument = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
  const bool valueFollows = index + 1 < arguments.size();
  for (const QtOption& option : kQtOptions) {
    const QLatin1StringView name(option.name);
    if (option.joined && argument.startsWith(name) && argument.sliced(name.size()).startsWith(u'='))
      return 1;
    if (argument != name) continue;
    switch (option.takes) {
      case Takes::Nothing:
        return 1;
      case Takes::NextAlways:
        return valueFollows ? 2 : 1;
      case Takes::NextIfThereIs:
        return valueFollows ? 2 : 0;
    }
  }
  return 0;
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList own;
  for (qsizetype i = 0; i < arguments.size();) {
    const qsizetype qts = i == 0 ? 0 : QtArgumentsAt(arguments, i);
    if (qts == 0) {
      own << arguments[i];
      ++i;
    } else {
      i += qts;
    }
  }
  return own;
}

}  // namespace statistika::process
