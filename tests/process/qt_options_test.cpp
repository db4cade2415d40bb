// SPDX-License-Identifier: MIT
// Qt's own options passed over as Qt takes them out, before any application exists.
#include "process/qt_options.h"

#include <gtest/gtest.h>

namespace statistika::process {

namespace {

struct OptionsRow {
  QStringList arguments;  // after the program
  QStringList own;        // what is left for the program, after the program
};

TEST(WithoutQtOptions, TakesOutQtsOptionsWithTheirValues) {
  const OptionsRow rows[] = {
      {{"seznam.txt"}, {"seznam.txt"}},
      {{"-style", "Fusion", "seznam.txt"}, {"seznam.txt"}},
      {{"--style", "Fusion", "--nic"}, {"--nic"}},
      {{"-style=Fusion", "--stylesheet=a.qss", "a.txt"}, {"a.txt"}},
      {{"-platform", "offscreen", "-platformtheme", "gtk3", "-reverse", "a.txt"}, {"a.txt"}},
      {{"-qwindowgeometry", "400x300", "-qwindowtitle", "T", "-qwindowicon", "i.png"}, {}},
      {{"-display", ":0", "-geometry", "400x300+0+0", "-title", "T", "-icon", "i.png"}, {}},
      {{"-name", "x", "-visual", "33", "-nograb", "-dograb", "-widgetcount"}, {}},
      {{"-session", "1_2", "-plugin", "evdevmouse", "-testability", "-qmljsdebugger=port:1"}, {}},
      // Qt takes these at the line's end as well, alone ...
      {{"a.txt", "-platform"}, {"a.txt"}},
      // ... but not these, which it takes only with a value.
      {{"a.txt", "-style"}, {"a.txt", "-style"}},
      {{"a.txt", "-display"}, {"a.txt", "-display"}},
      // Only whole names, and no more than two dashes.
      {{"-styles", "Fusion", "---style", "x", "-stylex=1"},
       {"-styles", "Fusion", "---style", "x", "-stylex=1"}},
      // The value is taken whatever it looks like; "--" does not end Qt's options.
      {{"-style", "--help", "--", "-reverse", "-x"}, {"--", "-x"}},
  };
  for (const OptionsRow& row : rows) {
    SCOPED_TRACE(row.arguments.join(u' ').toStdString());
    EXPECT_EQ(WithoutQtOptions(QStringList{"statistika"} + row.arguments),
              QStringList{"statistika"} + row.own);
  }
}

// The program's name is never an option, whatever it is called.
TEST(WithoutQtOptions, KeepsTheProgram) {
  EXPECT_EQ(WithoutQtOptions({"-reverse", "-reverse"}), QStringList{"-reverse"});
  EXPECT_EQ(WithoutQtOptions({}), QStringList());
}

}  // namespace

}  // namespace statistika::process
