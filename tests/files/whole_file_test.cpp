// SPDX-License-Identifier: MIT
// Writing a file whole: through a temporary file renamed over the old one, and in place where the
// folder refuses new files. Permission bits do not bind root, so the writes that meet them run
// as "nobody" in a child process when the test runs as root.
#include "files/whole_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <ostream>

namespace statistika::files {

namespace {

constexpr mode_t kFolderRefusingNewFiles = 0555;
constexpr mode_t kWritableFolder = 0755;
constexpr int kCannotDropRights = 3;

// The file's inode: the same inode is the same file, written in place.
ino_t InodeOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
  return status.st_ino;
}

mode_t PermissionsOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
  return status.st_mode & 07777;
}

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // "nobody" reaches the folders through the temporary one.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), kWritableFolder), 0);
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    nobodyUser_ = nobody->pw_uid;
    nobodyGroup_ = nobody->pw_gid;
    // The folder is the writing user's own, who may take away its own right to add files.
    folder_ = dir_.filePath(QStringLiteral("sdílená"));
    ASSERT_TRUE(QDir().mkdir(folder_));
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(QFile::encodeName(folder_).constData(), nobodyUser_, nobodyGroup_), 0);
    }
  }
  void TearDown() override { SetFolderMode(kWritableFolder); }

  void SetFolderMode(mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), mode), 0);
  }
  // A file in the folder that the writing user owns, with these permissions.
  QString UsersFile(const char* name, const QByteArray& content, mode_t mode) {
    const QString path = folder_ + u'/' + QString::fromUtf8(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(content), content.size());
    file.close();
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    if (::geteuid() == 0) {
      EXPECT_EQ(::chown(QFile::encodeName(path).constData(), nobodyUser_, nobodyGroup_), 0);
    }
    return path;
  }

  // WriteWholeFile's answer as a user whom permissions bind, with files limited to sizeLimit
  // bytes (a full disk); nothing when the child process could not tell it.
  std::optional<QString> WriteAsUser(const QString& path, const QByteArray& bytes,
                                     rlim_t sizeLimit = RLIM_INFINITY) const {
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
      ::close(answer[0]);
      if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGroup_) != 0 ||
                               ::setuid(nobodyUser_) != 0)) {
        ::_exit(kCannotDropRights);
      }
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{sizeLimit, sizeLimit};
      if (sizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(1);
      const QByteArray reason = WriteWholeFile(path, bytes).toUtf8();
      const bool told = ::write(answer[1], reason.constData(),
                                static_cast<std::size_t>(reason.size())) == reason.size();
      ::_exit(told ? 0 : 1);
    }
    ::close(answer[1]);
    QByteArray reason;
    char piece[256];
    ssize_t got = 0;
    while ((got = ::read(answer[0], piece, sizeof piece)) > 0) reason.append(piece, got);
    ::close(answer[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ADD_FAILURE() << "the child ended with status " << status;
      return std::nullopt;
    }
    return QString::fromUtf8(reason);
  }

  QStringList FolderEntries() const {
    return QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
  QString folder_;
  uid_t nobodyUser_ = 0;
  gid_t nobodyGroup_ = 0;
};

// In a folder that takes new files, the new content goes to a new file, renamed over the old
// one: the old one is never half written. Its permissions stay.
TEST_F(WholeFileTest, WritableFolderReplacesTheFileWhole) {
  const QString path = UsersFile("seznam.txt", "1\n2\n3\n", 0640);
  const ino_t before = InodeOf(path);
  EXPECT_EQ(WriteAsUser(path, "4\n"), QString());
  EXPECT_EQ(Content(path), "4\n");
  EXPECT_NE(InodeOf(path), before);
  EXPECT_EQ(PermissionsOf(path), 0640U);
  EXPECT_EQ(FolderEntries(), QStringList{"seznam.txt"});
}

// A file the user may not write is left alone, although the folder would let a rename replace
// it.
TEST_F(WholeFileTest, ReadOnlyFileInAWritableFolderIsRefused) {
  const QString path = UsersFile("seznam.txt", "staré\n", 0444);
  EXPECT_EQ(WriteAsUser(path, "4\n"), QStringLiteral("přístup odepřen"));
  EXPECT_EQ(Content(path), "staré\n");
  EXPECT_EQ(FolderEntries(), QStringList{"seznam.txt"});
}

// A folder that refuses new files leaves no room for a temporary file: a file that the user may
// write is written in place, as the same file.
struct InPlaceCase {
  const char* name;
  mode_t fileMode;          // 0: no file under the name
  QByteArray content;       // the new content
  rlim_t sizeLimit;         // the largest file the user may write: a full disk
  const char* reason;       // the answer
  QByteArray contentAfter;  // null: no file
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }

const QByteArray kOldContent = "1\n2\n3\n4\n5\n";

class InPlace : public WholeFileTest, public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(InPlace, OnlyWhereNoTemporaryFileCanBeMade) {
  const InPlaceCase& c = GetParam();
  const QString path = c.fileMode == 0 ? folder_ + QStringLiteral("/seznam.txt")
                                       : UsersFile("seznam.txt", kOldContent, c.fileMode);
  const ino_t before = InodeOf(path);
  SetFolderMode(kFolderRefusingNewFiles);
  const std::optional<QString> reason = WriteAsUser(path, c.content, c.sizeLimit);
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(*reason, QString::fromUtf8(c.reason));
  if (c.contentAfter.isNull()) {
    EXPECT_FALSE(QFile::exists(path));
  } else {
    EXPECT_EQ(Content(path), c.contentAfter);
    EXPECT_EQ(InodeOf(path), before);
    EXPECT_EQ(PermissionsOf(path), c.fileMode);
  }
  EXPECT_EQ(FolderEntries(), c.fileMode == 0 ? QStringList() : QStringList{"seznam.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    ReadOnlyFolder, InPlace,
    ::testing::Values(
        // The old content's tail is cut off.
        InPlaceCase{"Shorter", 0644, "7\n", RLIM_INFINITY, "", "7\n"},
        InPlaceCase{"Longer", 0600, "10\n20\n30\n40\n50\n60\n", RLIM_INFINITY, "",
                    "10\n20\n30\n40\n50\n60\n"},
        InPlaceCase{"Empty", 0644, "", RLIM_INFINITY, "", ""},
        // The disk has no room for the new size: the old content stays whole, not cut short
        // and not overwritten in part.
        InPlaceCase{"LongerThanTheDiskTakes", 0644, QByteArray(4096, '9'), 100,
                    "soubor je příliš velký", kOldContent},
        InPlaceCase{"ReadOnlyFile", 0444, "7\n", RLIM_INFINITY, "přístup odepřen", kOldContent},
        InPlaceCase{"NoFileYet", 0, "7\n", RLIM_INFINITY, "přístup odepřen", QByteArray()}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace statistika::files
