// SPDX-License-Identifier: MIT
// A test that runs in an empty temporary folder as its working directory, where the program
// looks for "uvod.txt"; the working directory before it is back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace statistika {

class InWorkingFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previousDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
  }
  void TearDown() override { QDir::setCurrent(previousDir_); }

  // The path of a file in the folder.
  QString FilePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  QString previousDir_;
};

}  // namespace statistika
