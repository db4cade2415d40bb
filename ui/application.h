// SPDX-License-Identifier: MIT
// The application object: names the program after its file and keeps exceptions out of the
// event loop.
#pragma once

#include <QApplication>

namespace statistika::ui {

class TApplication : public QApplication {
 public:
  // The application title becomes the program file's name without its extension; Qt's texts
  // are in Czech.
  TApplication(int& argc, char** argv);

  // Handlers guard themselves (RunGuarded); this is the net for anything else that throws
  // while an event is delivered, shown in the same error box.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace statistika::ui
