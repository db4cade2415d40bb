// SPDX-License-Identifier: MIT
// The folder of the recovery copies and who owns each copy in it. Every window writes its copy
// under a name of its own, with a lock beside it that it holds while it lives; a copy whose lock
// nobody holds was left by a window that is gone without removing it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "files/recovery_copy.h"

class QLockFile;

namespace statistika::files {

// "$XDG_STATE_HOME/statistika", as the XDG base directories name a user's state, or
// "~/.local/state/statistika" where the variable is unset, empty or not an absolute path. Read
// anew at every call, so that the tests can point it elsewhere.
QString RecoveryFolder();

// Makes the folder and those above it that are missing, each with mode 0700 as the XDG base
// directories ask. The reason on failure, in the system's words; empty on success.
QString MakeRecoveryFolder(const QString& folder);
// Removes the copy's file where there is one; the reason when it is still there, or empty.
QString RemoveRecoveryCopy(const QString& path);

// A copy's name ends in ".obnova"; its lock's in ".obnova.lock"; a damaged one is set aside as
// ".obnova.poškozená", where no window looks for copies.
inline constexpr char kCopySuffix[] = ".obnova";
inline constexpr char kLockSuffix[] = ".lock";
inline constexpr char kSetAsideSuffix[] = ".poškozená";

// A copy's file with its lock held: while the object lives, no other window takes the name and
// no program starting meanwhile takes the copy for one left behind. The lock goes with the
// object; the copy stays until it is removed.
class ClaimedCopy {
 public:
  // A name no copy has had, in the folder, which is made (mode 0700) where it is missing. The
  // reason on failure, in the system's words.
  static ClaimedCopy ClaimNew(const QString& folder, QString& reason);

  ClaimedCopy();
  ClaimedCopy(ClaimedCopy&&) noexcept;
  ClaimedCopy& operator=(ClaimedCopy&&) noexcept;
  ~ClaimedCopy();

  // False for an object that claims nothing.
  explicit operator bool() const { return lock_ != nullptr; }
  const QString& Path() const { return path_; }

  // The copy's file written anew (WriteRecoveryCopy), its folder made again where it has gone.
  QString Write(const RecoveryCopy& copy) const;
  // The copy's file removed, where there is one; the name stays claimed. The reason when it is
  // still there, or empty.
  QString Remove() const;
  // A damaged copy renamed to its name with kSetAsideSuffix; the name given, or empty when the
  // rename failed (reason tells why).
  QString SetAside(QString& reason) const;

 private:
  friend std::vector<ClaimedCopy> ClaimLeftCopies(const QString& folder);
  ClaimedCopy(QString path, std::unique_ptr<QLockFile> lock);

  QString path_;
  std::unique_ptr<QLockFile> lock_;
};

// The copies in the folder whose windows are gone: the program that wrote each ended without
// removing it (killed, frozen, the machine off, a logout). A lock held by a running window, of
// this program or another, keeps its copy out; each copy returned is claimed for the caller, so
// that a program starting meanwhile does not offer it too. Locks of gone windows without a copy
// are removed on the way.
std::vector<ClaimedCopy> ClaimLeftCopies(const QString& folder);

}  // namespace statistika::files
