// SPDX-License-Identifier: MIT
// SIGTERM, which a desktop session sends its programs when the user logs out, closes the windows
// as their close buttons would, so that the program leaves its event loop and ends normally.
#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace statistika::ui {

// While it lives, SIGTERM closes every window (an open message box first) without asking
// anything; afterwards the handling before it is back. The signal handler only writes a byte into
// a pipe; the windows are closed from the event loop, where Qt may be called.
// A process has one handling of a signal, so one instance may exist at a time: making a second
// one while the first lives throws std::logic_error. A pipe or a handler that cannot be set up
// throws std::system_error.
class TerminationSignal : public QObject {
 public:
  explicit TerminationSignal(QObject* parent = nullptr);
  ~TerminationSignal() override;

  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

 private:
  void CloseWindows();
  void ClosePipe();

  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_ {};
};

// Whether a SIGTERM came while a TerminationSignal lived: a window that would ask before it
// closes then closes at once, since the session is ending.
bool TerminationRequested();

}  // namespace statistika::ui
