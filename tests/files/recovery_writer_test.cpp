// SPDX-License-Identifier: MIT
// The writer's thread does what it was asked in order, the newest request last, and what is
// still to do when it goes.
#include "files/recovery_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <mutex>
#include <vector>

#include "recovery_copies.h"

namespace statistika::files {

namespace {

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QByteArray TextOf(const RecoveryCopy& copy) {
  return QByteArray::fromStdString(RecoveryCopyText(copy));
}

TEST(RecoveryCopyWriter, DoesTheNewestRequestLast) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("statistika/kopie.obnova"));
  QFile blocker(dir.filePath(QStringLiteral("soubor")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  std::mutex mutex;
  std::vector<QString> told;
  {
    RecoveryCopyWriter writer([&](const QString& failure) {
      const std::lock_guard lock(mutex);
      told.push_back(failure);
    });
    writer.Write(path, FullListCopy(1));
    writer.Remove(path);
    writer.Finish();
    EXPECT_FALSE(QFile::exists(path));
    writer.Write(path, FullListCopy(1));
    writer.Write(path, FullListCopy(2));
    writer.Finish();
    EXPECT_EQ(Content(path), TextOf(FullListCopy(2)));
    // No folder where a file is.
    writer.Write(blocker.fileName() + QStringLiteral("/kopie.obnova"), FullListCopy(1));
    writer.Finish();
    const std::lock_guard lock(mutex);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), QStringLiteral("část cesty není složka"));
    told.pop_back();
    for (const QString& failure : told) EXPECT_EQ(failure, QString());
    // Left to the writer's end.
    writer.Write(path, FullListCopy(3));
  }
  EXPECT_EQ(Content(path), TextOf(FullListCopy(3)));
}

}  // namespace

}  // namespace statistika::files
