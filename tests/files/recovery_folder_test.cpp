// SPDX-License-Identifier: MIT
// The folder of the recovery copies, and whose copy is whose: a copy a running window holds is
// never taken for one left behind, a killed program's is.
#include "files/recovery_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "recovery_copies.h"
#include "state_folder.h"

namespace statistika::files {

namespace {

// Sets an environment variable, or unsets it for a null value, until the object goes.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    if (value == nullptr) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }
  ~ScopedVariable() {
    if (wasSet_) {
      qputenv(name_, previous_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  bool wasSet_;
  QByteArray previous_;
};

TEST(RecoveryFolder, IsTheUsersStateFolder) {
  const ScopedVariable home("HOME", "/home/eva");
  const struct {
    const char* state;  // null: unset
    const char* folder;
  } rows[] = {
      {"/tmp/stav", "/tmp/stav/statistika"},
      {"/tmp/stav/", "/tmp/stav/statistika"},
      {nullptr, "/home/eva/.local/state/statistika"},
      {"", "/home/eva/.local/state/statistika"},
      // A relative path is no state folder at all.
      {"stav", "/home/eva/.local/state/statistika"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state == nullptr ? "(unset)" : row.state);
    const ScopedVariable state("XDG_STATE_HOME", row.state);
    EXPECT_EQ(RecoveryFolder(), QString::fromUtf8(row.folder));
  }
}

mode_t ModeOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
  return status.st_mode & 07777;
}

// The folders a first copy makes are the user's alone; the copy's lock lives beside it while the
// claim does, and the copy outlives the claim.
TEST(ClaimedCopy, MakesAPrivateFolderAndHoldsItsLock) {
  const QTemporaryDir state;
  const QString folder = state.filePath(QStringLiteral("nový/stav/statistika"));
  QString path;
  {
    QString reason;
    const ClaimedCopy claimed = ClaimedCopy::ClaimNew(folder, reason);
    ASSERT_TRUE(claimed) << reason.toStdString();
    EXPECT_EQ(reason, QString());
    for (const char* made : {"nový", "nový/stav", "nový/stav/statistika"}) {
      EXPECT_EQ(ModeOf(state.filePath(QString::fromUtf8(made))), 0700U) << made;
    }
    path = claimed.Path();
    EXPECT_TRUE(path.startsWith(folder + u'/'));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".obnova")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".lock")));
    EXPECT_EQ(claimed.Write(FullListCopy(3)), QString());
    // Held here, the copy is no one's left behind.
    EXPECT_TRUE(ClaimLeftCopies(folder).empty());
  }
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
  std::vector<ClaimedCopy> left = ClaimLeftCopies(folder);
  ASSERT_EQ(left.size(), 1U);
  EXPECT_EQ(left[0].Path(), path);
  EXPECT_EQ(left[0].Remove(), QString());
  EXPECT_FALSE(QFile::exists(path));
}

// The writer program, claiming a copy as a window does.
class ClaimingProgram {
 public:
  explicit ClaimingProgram(const QString& folder) {
    program_.start(QStringLiteral(RECOVERY_COPY_WRITER), {QStringLiteral("claim"), folder});
  }
  ~ClaimingProgram() {
    program_.kill();
    program_.waitForFinished();
  }
  ClaimingProgram(const ClaimingProgram&) = delete;
  ClaimingProgram& operator=(const ClaimingProgram&) = delete;

  // The copy's path, once it is written.
  QString WrittenCopy() {
    if (!program_.waitForReadyRead(30000)) return {};
    return QString::fromLocal8Bit(program_.readLine()).trimmed();
  }
  void KillHard() {
    program_.kill();
    program_.waitForFinished();
  }

 private:
  QProcess program_;
};

// Another program's window holds its copy while it runs; killed, it leaves the copy and a lock
// nobody holds, and the copy is taken for a gone window's.
TEST(ClaimLeftCopies, TakesAKilledProgramsCopyOnly) {
  const ScopedStateFolder state;
  ClaimingProgram program(state.Folder());
  const QString path = program.WrittenCopy();
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(ClaimLeftCopies(state.Folder()).empty());
  program.KillHard();
  const QString name = path.mid(state.Folder().size() + 1);
  EXPECT_EQ(state.Entries(), (QStringList{name, name + QStringLiteral(".lock")}));
  std::vector<ClaimedCopy> left = ClaimLeftCopies(state.Folder());
  ASSERT_EQ(left.size(), 1U);
  EXPECT_EQ(left[0].Path(), path);
  const LeftCopy read = ReadRecoveryCopy(path);
  ASSERT_EQ(read.outcome, LeftCopy::Outcome::Read);
  EXPECT_TRUE(core::SameItems(read.copy.items, FullListCopy(1).items));
  // Claimed, it is no one else's either.
  EXPECT_TRUE(ClaimLeftCopies(state.Folder()).empty());
}

// A lock whose window is gone and whose copy was removed is cleared away; a damaged copy set
// aside is looked at no more.
TEST(ClaimLeftCopies, ClearsLocksWithoutACopyAndPassesOverCopiesSetAside) {
  const ScopedStateFolder state;
  ClaimingProgram program(state.Folder());
  const QString removed = program.WrittenCopy();
  ASSERT_FALSE(removed.isEmpty());
  program.KillHard();
  ASSERT_TRUE(QFile::remove(removed));
  QString reason;
  const QString damaged = ClaimedCopy::ClaimNew(state.Folder(), reason).Path();
  ASSERT_TRUE(QFile(damaged).open(QIODevice::WriteOnly));

  std::vector<ClaimedCopy> left = ClaimLeftCopies(state.Folder());
  ASSERT_EQ(left.size(), 1U);
  EXPECT_EQ(left[0].Path(), damaged);
  const QString aside = left[0].SetAside(reason);
  EXPECT_EQ(aside, damaged + QStringLiteral(".poškozená"));
  left.clear();
  EXPECT_TRUE(ClaimLeftCopies(state.Folder()).empty());
  EXPECT_EQ(state.Entries(), QStringList{aside.mid(state.Folder().size() + 1)});
}

}  // namespace

}  // namespace statistika::files
