// SPDX-License-Identifier: MIT
// SIGTERM, which a desktop session sends its programs when the user logs out, handed to the event
// loop: the program closes its windows as their close buttons would and ends normally.
#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace statistika::process {

// While it lives, SIGTERM runs onTerminate from the event loop (the program closes every window
// there, an open message box first, without asking anything); afterwards the handling before it
// is back. The signal handler only writes a byte into
// a pipe; the windows are closed from the event loop, where Qt may be called.
// A process has one handling of a signal, so one instance may exist at a time: making a second
// one while the first lives throws std::logic_error. A pipe or a handler that cannot be set up
// throws std::system_error.
class TerminationSignal : public QObject {
 public:
  explicit TerminationSignal(std::function<void()> onTerminate, QObject* parent = nullptr);
  ~TerminationSignal() override;

  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

 private:
  void Terminate();
  void ClosePipe();

  std::function<void()> onTerminate_;
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_ {};
};

// Whether a SIGTERM came while a TerminationSignal lived: a window that would ask before it
// closes then closes at once, since the session is ending.
bool TerminationRequested();

}  // namespace statistika::process
