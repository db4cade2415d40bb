// SPDX-License-Identifier: MIT
// A window whose file dialogs choose the files a test names, driven by the keys of the list's
// commands.
#pragma once

#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "ui/list_dialogs.h"
#include "window_fixture.h"

namespace statistika::ui {

// Chooses the files a test names instead of asking a person, and notes where each dialog would
// have started.
class ChosenFiles final : public ListFileDialogs {
 public:
  QString FileToOpen(QWidget*, const QString& folder) override { return Next(folder); }
  QString FileToSave(QWidget*, const QString& suggested) override { return Next(suggested); }
  QString PdfFileToSave(QWidget*, const QString& suggested) override { return Next(suggested); }
  bool ChoosePrinter(QWidget*, QPrinter&, const PrintOffer&) override { return false; }

  QStringList next;      // the files the next dialogs choose, in turn; none or empty cancels
  QStringList startsIn;  // where each dialog started

 private:
  QString Next(const QString& start) {
    startsIn << start;
    return next.isEmpty() ? QString() : next.takeFirst();
  }
};

// "Uložit seznam jako…", whatever the desktop's keys.
inline const QKeySequence kSaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

class KeepListTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(files_.isValid());
    auto dialogs = std::make_unique<ChosenFiles>();
    dialogs_ = dialogs.get();
    form_->SetFileDialogs(std::move(dialogs));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // A key as a person presses it, with the keyboard on a button.
  void Press(const QKeySequence& key) {
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    form_->Button1->setFocus();
    QTest::keySequence(form_->Button1, key);
  }
  void PressChoosing(const QKeySequence& key, const QString& file) {
    dialogs_->next = QStringList{file};
    Press(key);
  }

  // Where the last dialog started; "(none)" when no dialog came.
  QString LastStart() {
    return dialogs_->startsIn.isEmpty() ? QStringLiteral("(none)") : dialogs_->startsIn.takeLast();
  }
  QString File(const QString& name) const { return files_.filePath(name); }
  static QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  std::vector<double> Items() const {
    const auto items = form_->List().Items();
    return {items.begin(), items.end()};
  }
  // A list of one item that went to "seznam.txt" and has changed since.
  void SaveThenChange() {
    AddItem(QStringLiteral("1"));
    ASSERT_TRUE(form_->SaveListFile(File(QStringLiteral("seznam.txt"))));
    AddItem(QStringLiteral("2"));
    ASSERT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));
    boxes_.Forget();
  }

  QTemporaryDir files_;
  ChosenFiles* dialogs_ = nullptr;
};

}  // namespace statistika::ui
