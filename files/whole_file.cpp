// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "files/descriptor.h"
#include "files/system_error_text.h"

namespace statistika::files {

namespace {

// The temporary file's name, beside the file it replaces: hidden, the file's own name, "-" and
// random letters (TemporaryNamePattern); for a name too long for that, this prefix in its place.
constexpr char kLongNamePrefix[] = ".statistika";
constexpr int kRandomLetters = 8;
// The longest name of a file the system takes.
constexpr qsizetype kLongestName = NAME_MAX;
// Names already taken are passed over; this many in a row mean something else is wrong.
constexpr int kTemporaryAttempts = 100;
// A new file's permissions before the umask, as any program creates a document.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

// Writes all bytes to the descriptor from its start; the system's error number, or 0.
int WriteAll(int descriptor, QByteArrayView bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::pwrite(descriptor, bytes.data() + done,
                                     static_cast<std::size_t>(bytes.size() - done), done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    done += written;
  }
  return 0;
}

// What lies under the name: nothing, or a regular file with its real path (links followed).
struct Target {
  QByteArray path;
  bool exists = false;
  struct stat status {};
};

// The target, or the reason it cannot be written to.
QString FindTarget(const QByteArray& name, Target& target) {
  if (::stat(name.constData(), &target.status) != 0) {
    if (errno != ENOENT) return SystemErrorText(errno);
    target.path = name;
    return {};
  }
  if (S_ISDIR(target.status.st_mode)) return SystemErrorText(EISDIR);
  if (!S_ISREG(target.status.st_mode)) return QString::fromUtf8(kNotRegularFile);
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(name.constData(), nullptr),
                                                         &std::free);
  if (!real) return SystemErrorText(errno);
  target.path = real.get();
  // A file the user may not write stays as it is, although its folder would let the rename
  // replace it.
  if (::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0) {
    return SystemErrorText(errno);
  }
  target.exists = true;
  return {};
}

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

QByteArray RandomLetters() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray letters;
  for (int i = 0; i < kRandomLetters; ++i) {
    letters += kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters - 1})];
  }
  return letters;
}

// The temporary file's name up to its random letters: "/.mereni.txt-".
QByteArray TemporaryPrefix(const QByteArray& target) {
  const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
  const bool fits = 1 + name.size() + 1 + kRandomLetters <= kLongestName;
  return "/" + (fits ? "." + name : QByteArray(kLongNamePrefix)) + "-";
}

// A new file of a name not yet taken in the target's folder, open for writing; -1 with errno set
// when none can be made.
int CreateTemporary(const QByteArray& target, mode_t mode, QByteArray& path) {
  const QByteArray folder = FolderOf(target);
  const QByteArray prefix = TemporaryPrefix(target);
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    path = folder + prefix + RandomLetters();
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes through a temporary file renamed over the target. The system's error number, or 0;
// noRoom tells that no temporary file could be made for want of permission.
int WriteThroughTemporary(const Target& target, QByteArrayView bytes, bool& noRoom) {
  QByteArray temporary;
  const mode_t mode = target.exists ? (target.status.st_mode & kPermissionBits) : kNewFileMode;
  Descriptor file(CreateTemporary(target.path, mode, temporary));
  if (file.get() < 0) {
    noRoom = errno == EACCES || errno == EPERM;
    return errno;
  }
  // The umask has taken bits away from the old file's permissions; they are given back. A file
  // system that keeps no permissions (a memory stick's) refuses, and its files have none to
  // keep.
  if (target.exists && ::fchmod(file.get(), mode) != 0) {
    // Written all the same, with the permissions the file system gives.
  }
  int error = WriteAll(file.get(), bytes);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  if (const int closed = file.Close(); error == 0) error = closed;
  if (error == 0 && ::rename(temporary.constData(), target.path.constData()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.constData());
  return error;
}

// Writes over the target's content in place. The system's error number, or 0.
int WriteInPlace(const Target& target, QByteArrayView bytes) {
  Descriptor file(::open(target.path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return errno;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return errno;
  // Something else put under the name since it was looked at: not written to.
  if (!S_ISREG(status.st_mode)) return EINVAL;
  const off_t oldSize = status.st_size;
  const auto newSize = static_cast<off_t>(bytes.size());
  if (newSize > oldSize) {
    // A file system that cannot reserve (an old network disk) is written without it.
    const int reserved = ::posix_fallocate(file.get(), 0, newSize);
    if (reserved != 0 && reserved != EOPNOTSUPP) {
      // What the reservation added is taken away again; the old content was not touched.
      if (::ftruncate(file.get(), oldSize) != 0) {
        // The reservation's failure is the reason to tell.
      }
      return reserved;
    }
  }
  if (const int error = WriteAll(file.get(), bytes); error != 0) return error;
  if (newSize < oldSize && ::ftruncate(file.get(), newSize) != 0) return errno;
  if (::fsync(file.get()) != 0) return errno;
  return file.Close();
}

}  // namespace

QString WriteWholeFile(const QString& path, QByteArrayView bytes) {
  Target target;
  if (const QString refusal = FindTarget(QFile::encodeName(path), target); !refusal.isEmpty()) {
    return refusal;
  }
  bool noRoom = false;
  int error = WriteThroughTemporary(target, bytes, noRoom);
  if (error != 0 && noRoom && target.exists) error = WriteInPlace(target, bytes);
  return error == 0 ? QString() : SystemErrorText(error);
}

bool IsUnfinishedWriteOf(const QString& name, const QString& fileName) {
  const QString prefix = QFile::decodeName(TemporaryPrefix(QFile::encodeName(fileName))).mid(1);
  if (name.size() != prefix.size() + kRandomLetters || !name.startsWith(prefix)) return false;
  return std::all_of(name.begin() + prefix.size(), name.end(),
                     [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); });
}

}  // namespace statistika::files
