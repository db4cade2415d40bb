// SPDX-License-Identifier: MIT
// A test's own state folder: while the object lives, XDG_STATE_HOME names a fresh temporary
// folder, so that no recovery copy is written to or read from a real home; the variable as it
// was is back afterwards.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace statistika {

class ScopedStateFolder {
 public:
  ScopedStateFolder()
      : wasSet_(qEnvironmentVariableIsSet("XDG_STATE_HOME")), previous_(qgetenv("XDG_STATE_HOME")) {
    qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
  }
  ~ScopedStateFolder() {
    if (wasSet_) {
      qputenv("XDG_STATE_HOME", previous_);
    } else {
      qunsetenv("XDG_STATE_HOME");
    }
  }
  ScopedStateFolder(const ScopedStateFolder&) = delete;
  ScopedStateFolder& operator=(const ScopedStateFolder&) = delete;

  // The program's folder in it, where the copies go.
  QString Folder() const { return state_.filePath(QStringLiteral("statistika")); }
  QString PathOf(const QString& name) const { return Folder() + u'/' + name; }
  // Every entry of the program's folder by name, odd ones too.
  QStringList Entries() const {
    return QDir(Folder()).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

 private:
  QTemporaryDir state_;
  bool wasSet_;
  QByteArray previous_;
};

}  // namespace statistika
