// SPDX-License-Identifier: MIT
// Writing a window's recovery copy in a thread of its own: a copy is synced to the disk before
// it replaces the old one, which takes from a millisecond to many, and seconds on a disk that
// sleeps. The window only hands over the list and goes on; the person's typing never waits.
#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "files/recovery_copy.h"

namespace statistika::files {

class RecoveryCopyWriter {
 public:
  // done runs in the writer's thread after each copy written, with the reason it could not be,
  // or an empty string.
  explicit RecoveryCopyWriter(std::function<void(const QString& failure)> done);
  // Finishes what was asked, then ends the thread.
  ~RecoveryCopyWriter();
  RecoveryCopyWriter(const RecoveryCopyWriter&) = delete;
  RecoveryCopyWriter& operator=(const RecoveryCopyWriter&) = delete;

  // The copy written at path whole, its folder made where it is missing. Only the newest
  // request waits: one the thread has not begun yet is replaced by the next.
  void Write(const QString& path, RecoveryCopy copy);
  // The file at path removed, after what was asked before.
  void Remove(const QString& path);
  // Returns once everything asked is done.
  void Finish();

 private:
  struct Request {
    QString path;
    std::optional<RecoveryCopy> copy;  // none: the file removed
  };
  void Ask(Request request);
  void Run();

  std::function<void(const QString&)> done_;
  std::mutex mutex_;
  std::condition_variable asked_;
  std::condition_variable idle_;
  std::optional<Request> waiting_;
  bool working_ = false;
  bool ending_ = false;
  std::thread thread_;  // last, so that it starts once the rest is there
};

}  // namespace statistika::files
