// SPDX-License-Identifier: MIT
// A program killed at any moment while it writes its recovery copy leaves the old copy or the
// new one, whole, and nothing the next start does not clear away.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "files/recovery_copy.h"
#include "files/recovery_folder.h"
#include "recovery_copies.h"

namespace statistika::files {

namespace {

// Enough kills to land in every part of a write: building the text, writing it, renaming it.
constexpr int kKills = 60;
// The kills fall within the time of this many writes after the first one is whole.
constexpr int kWritesWaited = 4;

// How long one write of the copy takes here: the least of a few, so that the kills spread over
// the writes however fast this build is.
std::chrono::microseconds WriteTime(const QString& path, const RecoveryCopy& copy) {
  auto least = std::chrono::microseconds::max();
  for (int k = 0; k < 5; ++k) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteRecoveryCopy(path, copy), QString());
    least = std::min(least, std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - start));
  }
  QFile::remove(path);
  return least;
}

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(KilledWhileWriting, LeavesTheOldCopyOrTheNewOneWhole) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("kopie.obnova"));
  const QByteArray copies[] = {QByteArray::fromStdString(RecoveryCopyText(FullListCopy(1))),
                               QByteArray::fromStdString(RecoveryCopyText(FullListCopy(2)))};
  const auto write = WriteTime(path, FullListCopy(1));
  std::mt19937 random(20240503);
  std::uniform_int_distribution<long long> waitUs(0, kWritesWaited * write.count());
  int found[2] = {0, 0};
  for (int kill = 0; kill < kKills; ++kill) {
    QProcess writer;
    writer.start(QStringLiteral(RECOVERY_COPY_WRITER), {QStringLiteral("loop"), path});
    ASSERT_TRUE(writer.waitForReadyRead(30000)) << writer.readAllStandardError().toStdString();
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs(random)));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

    const QByteArray left = Content(path);
    const bool first = left == copies[0];
    ASSERT_TRUE(first || left == copies[1]) << "kill " << kill << ": " << left.size() << " bytes";
    ++found[first ? 0 : 1];
    EXPECT_EQ(ReadRecoveryCopy(path).outcome, LeftCopy::Outcome::Read);
    // A temporary file the kill left is cleared away with the copy's claim at the next start.
    const QDir dir(folder.path());
    const auto entries = [&dir] {
      return dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDir::Name);
    };
    const std::vector<ClaimedCopy> claimed = ClaimLeftCopies(folder.path());
    EXPECT_EQ(claimed.size(), 1U);
    EXPECT_EQ(entries(), (QStringList{"kopie.obnova", "kopie.obnova.lock"}));
  }
  // The kills fell on both copies, not always at the same point of the loop.
  EXPECT_GT(found[0], 0);
  EXPECT_GT(found[1], 0);
}

}  // namespace

}  // namespace statistika::files
