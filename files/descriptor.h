// SPDX-License-Identifier: MIT
// An open file descriptor that is closed on every way out.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace statistika::files {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

  // Closes the descriptor now: a written file reports some failures (a full network disk) only
  // here. The system's error number, or 0.
  int Close() {
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace statistika::files
