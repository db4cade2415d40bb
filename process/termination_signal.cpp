// SPDX-License-Identifier: MIT
#include "process/termination_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace statistika::process {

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

TerminationSignal::TerminationSignal(std::function<void()> onTerminate, QObject* parent)
    : QObject(parent), onTerminate_(std::move(onTerminate)) {
  if (wakeFd != -1) {
    throw std::logic_error("TerminationSignal: another instance already handles SIGTERM");
  }
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // The handler writes to the pipe from the moment it is set.
  wakeFd = pipe_[1];
  if (sigaction(SIGTERM, &action, &previous_) != 0) {
    const int error = errno;
    wakeFd = -1;
    ClosePipe();
    throw std::system_error(error, std::generic_category(), "sigaction");
  }
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::Terminate);
}

TerminationSignal::~TerminationSignal() {
  // Putting back a handling that sigaction itself gave cannot fail; if it did, the handler
  // would still find no pipe to write to and do nothing.
  if (sigaction(SIGTERM, &previous_, nullptr) != 0) std::perror("sigaction(SIGTERM)");
  wakeFd = -1;
  terminationRequested = false;
  delete notifier_;
  ClosePipe();
}

void TerminationSignal::ClosePipe() {
  for (int& fd : pipe_) {
    if (fd != -1) close(fd);
    fd = -1;
  }
}

void TerminationSignal::Terminate() {
  char bytes[16];
  while (read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  terminationRequested = true;
  onTerminate_();
}

bool TerminationRequested() { return terminationRequested; }

}  // namespace statistika::process
