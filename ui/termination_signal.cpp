// SPDX-License-Identifier: MIT
#include "ui/termination_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <system_error>

namespace statistika::ui {

namespace {

// The write end of the pipe, for the signal handler: it may touch nothing else.
volatile std::sig_atomic_t wakeFd = -1;

// Only touched from the event loop.
bool terminationRequested = false;

extern "C" void OnTerminationSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up; nothing is lost by dropping this one.
  [[maybe_unused]] const ssize_t written = write(wakeFd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  wakeFd = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::CloseWindows);

  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &previous_);
}

TerminationSignal::~TerminationSignal() {
  sigaction(SIGTERM, &previous_, nullptr);
  wakeFd = -1;
  terminationRequested = false;
  delete notifier_;
  close(pipe_[0]);
  close(pipe_[1]);
}

void TerminationSignal::CloseWindows() {
  char bytes[16];
  while (read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  terminationRequested = true;
  QApplication::closeAllWindows();
}

bool TerminationRequested() { return terminationRequested; }

}  // namespace statistika::ui
