// SPDX-License-Identifier: MIT
#include "files/recovery_writer.h"

#include <QFileInfo>
#include <utility>

#include "files/recovery_folder.h"

namespace statistika::files {

RecoveryCopyWriter::RecoveryCopyWriter(std::function<void(const QString&)> done)
    : done_(std::move(done)), thread_([this] { Run(); }) {}

RecoveryCopyWriter::~RecoveryCopyWriter() {
  {
    // Set under the mutex, so that the change cannot fall between Run's test of ending_ and its
    // wait, where the notice would be lost and join would hang.
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  asked_.notify_one();
  thread_.join();
}

void RecoveryCopyWriter::Write(const QString& path, RecoveryCopy copy) {
  Ask({path, std::move(copy)});
}

void RecoveryCopyWriter::Remove(const QString& path) { Ask({path, std::nullopt}); }

void RecoveryCopyWriter::Ask(Request request) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(request);
  }
  asked_.notify_one();
}

// Must not be called from done_, which runs while working_ is still set: the wait would never end.
void RecoveryCopyWriter::Finish() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !working_; });
}

void RecoveryCopyWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    asked_.wait(lock, [this] { return waiting_ || ending_; });
    // What was asked before the end is done first.
    if (!waiting_) return;
    const Request request = std::move(*waiting_);
    // A moved-from optional still holds a value; without the reset the loop would take the same
    // request again.
    waiting_.reset();
    working_ = true;
    // Unlocked for the disk work, so that Ask need not wait for it. working_, set before, keeps
    // Finish from taking the empty waiting_ for the end.
    lock.unlock();
    if (request.copy) {
      QString reason = MakeRecoveryFolder(QFileInfo(request.path).absolutePath());
      if (reason.isEmpty()) reason = WriteRecoveryCopy(request.path, *request.copy);
      done_(reason);
    } else {
      // A copy that cannot be removed is offered at the next start, where it can be discarded.
      [[maybe_unused]] const QString reason = RemoveRecoveryCopy(request.path);
    }
    lock.lock();
    working_ = false;
    idle_.notify_all();
  }
}

}  // namespace statistika::files
