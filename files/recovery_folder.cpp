// SPDX-License-Identifier: MIT
#include "files/recovery_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSet>
#include <QUuid>
#include <cerrno>
#include <utility>

#include "files/system_error_text.h"
#include "files/whole_file.h"

namespace statistika::files {

namespace {

// Only a lock whose owner is gone is stale, however long a window has held it.
constexpr int kNeverStaleByAge = 0;

// Only builds the lock; the caller takes it with tryLock. For a copy "a.obnova" the lock's file is
// "a.obnova.lock".
std::unique_ptr<QLockFile> LockOf(const QString& copyPath) {
  auto lock = std::make_unique<QLockFile>(copyPath + QLatin1String(kLockSuffix));
  // QLockFile's default of 30 seconds would let another program take over the lock of a window
  // that is still open.
  lock->setStaleLockTime(kNeverStaleByAge);
  return lock;
}

// A write killed between the temporary file's naming and its rename leaves it beside the copy.
// Once the copy's window is gone, nothing finishes it.
void RemoveUnfinishedWrites(const QDir& dir, const QString& copyName, const QStringList& names) {
  for (const QString& name : names) {
    if (IsUnfinishedWriteOf(name, copyName)) QFile::remove(dir.filePath(name));
  }
}

}  // namespace

// Makes the path from the top down, one prefix at each slash and the whole path last: "/a/b" gives
// "/a", then "/a/b". Starting at 1 skips the leading slash, and cleanPath has removed doubled and
// trailing ones.
QString MakeRecoveryFolder(const QString& folder) {
  const QString path = QDir::cleanPath(folder);
  for (qsizetype at = 1; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != u'/') continue;
    const QByteArray name = QFile::encodeName(path.left(at));
    // A part that already exists is passed over and keeps its mode. EEXIST comes for a plain file
    // too, so the stat below must tell whether the path ends in a folder.
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) return SystemErrorText(errno);
  }
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return SystemErrorText(errno);
  if (!S_ISDIR(status.st_mode)) return SystemErrorText(ENOTDIR);
  return {};
}

QString RemoveRecoveryCopy(const QString& path) {
  if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return {};
  return SystemErrorText(errno);
}

QString RecoveryFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return QDir::cleanPath(state + QStringLiteral("/statistika"));
}

// The special members are defined here because the header only declares QLockFile, and unique_ptr
// needs the whole type to delete it.
ClaimedCopy::ClaimedCopy() = default;
ClaimedCopy::ClaimedCopy(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}
ClaimedCopy::ClaimedCopy(ClaimedCopy&&) noexcept = default;
ClaimedCopy& ClaimedCopy::operator=(ClaimedCopy&&) noexcept = default;
ClaimedCopy::~ClaimedCopy() = default;

ClaimedCopy ClaimedCopy::ClaimNew(const QString& folder, QString& reason) {
  reason = MakeRecoveryFolder(folder);
  if (!reason.isEmpty()) return {};
  const QString path = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                             QLatin1String(kCopySuffix));
  // The lock is taken before any file has the copy's name, which Write creates later, so that
  // ClaimLeftCopies in another program does not come upon the new copy unlocked.
  std::unique_ptr<QLockFile> lock = LockOf(path);
  if (!lock->tryLock(0)) {
    reason = lock->error() == QLockFile::PermissionError ? SystemErrorText(EACCES)
                                                         : QStringLiteral("zámek nelze vytvořit");
    return {};
  }
  return {path, std::move(lock)};
}

QString ClaimedCopy::Write(const RecoveryCopy& copy) const {
  if (QString reason = MakeRecoveryFolder(QFileInfo(path_).absolutePath()); !reason.isEmpty()) {
    return reason;
  }
  return WriteRecoveryCopy(path_, copy);
}

QString ClaimedCopy::Remove() const {
  // An object that claims nothing has an empty path; having nothing to remove is no failure.
  return path_.isEmpty() ? QString() : RemoveRecoveryCopy(path_);
}

QString ClaimedCopy::SetAside(QString& reason) const {
  // "a.obnova" becomes "a.obnova.poškozená", which ends in neither suffix that ClaimLeftCopies
  // looks for. path_ and the lock keep the old name.
  const QString aside = path_ + QString::fromUtf8(kSetAsideSuffix);
  // Never over an earlier copy set aside under the same name.
  if (QFile::exists(aside)) {
    reason = SystemErrorText(EEXIST);
    return {};
  }
  if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) != 0) {
    reason = SystemErrorText(errno);
    return {};
  }
  return aside;
}

std::vector<ClaimedCopy> ClaimLeftCopies(const QString& folder) {
  const QDir dir(folder);
  // Broken links and other odd entries under a copy's name are offered too, to be told about.
  const QStringList names = dir.entryList(
      QDir::Files | QDir::System | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  const QSet<QString> present(names.begin(), names.end());
  const QString copySuffix = QLatin1String(kCopySuffix);
  const QString lockSuffix = copySuffix + QLatin1String(kLockSuffix);
  std::vector<ClaimedCopy> claimed;
  for (const QString& name : names) {
    if (name.endsWith(copySuffix)) {
      const QString path = dir.filePath(name);
      std::unique_ptr<QLockFile> lock = LockOf(path);
      // Zero means no waiting: a copy whose lock cannot be had at once is left out of the result.
      if (!lock->tryLock(0)) continue;
      // Done only with the lock held, or it could delete the temporary file of a window that is
      // still writing.
      RemoveUnfinishedWrites(dir, name, names);
      claimed.push_back(ClaimedCopy(path, std::move(lock)));
    } else if (name.endsWith(lockSuffix)) {
      // The size of kLockSuffix counts its ending null, 6 for ".lock", so 5 characters are cut and
      // "a.obnova.lock" gives "a.obnova".
      const QString copyName = name.chopped(std::ssize(kLockSuffix) - 1);
      if (present.contains(copyName)) continue;
      // The lock of a gone window, taken over, goes with the object that took it.
      const std::unique_ptr<QLockFile> lock = LockOf(dir.filePath(copyName));
      if (lock->tryLock(0)) RemoveUnfinishedWrites(dir, copyName, names);
    }
  }
  return claimed;
}

}  // namespace statistika::files
