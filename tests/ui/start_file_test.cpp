// SPDX-License-Identifier: MIT
// The window that starts with the list file the command line gave it.
#include <QFile>
#include <QLineEdit>

#include "process/command_line.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

class StartFileTest : public WindowTest {
 protected:
  // The file's path, given to the window as main() gives it: read from the command line.
  QString Given(const QString& name, const QByteArray& bytes) {
    const QString path = FilePath(name);
    if (!bytes.isNull()) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    const process::CommandLine command =
        process::ReadCommandLine({QStringLiteral("statistika"), path});
    EXPECT_EQ(command.action, process::CommandLine::Action::Start);
    EXPECT_EQ(command.file, path);
    return command.file;
  }
};

TEST_F(StartFileTest, WindowStartsWithTheList) {
  form_->StartWithListFile(Given(QStringLiteral("míry.csv"), "1,5\n2\n-3\n"));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("míry.csv[*] – Statistické výpočty"));
  EXPECT_FALSE(form_->isWindowModified());
  EXPECT_EQ(form_->ListFile(), FilePath(QStringLiteral("míry.csv")));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("3 z 3"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("-3"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("0,5"));
  // The list the window starts with is no change to take back.
  EXPECT_FALSE(form_->UndoAction->isEnabled());
}

// An empty file is an empty list of that file, with no box.
TEST_F(StartFileTest, EmptyFileStartsAsAnEmptyListOfIt) {
  form_->StartWithListFile(Given(QStringLiteral("nový.txt"), ""));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->List().Count(), 0);
  EXPECT_EQ(form_->ListFile(), FilePath(QStringLiteral("nový.txt")));
  EXPECT_EQ(ShownTitle(), QStringLiteral("nový.txt – Statistické výpočty"));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
}

struct RefusedStart {
  const char* name;
  QByteArray bytes;  // null: no file
  QMessageBox::Icon icon;
  QString (*message)(const QString& path);
};

class RefusedStartTest : public StartFileTest,
                         public ::testing::WithParamInterface<RefusedStart> {};

// The box Ctrl+O shows for the same file, and the window as it starts without one.
TEST_P(RefusedStartTest, WindowStartsEmpty) {
  const QString path = Given(QStringLiteral("seznam.txt"), GetParam().bytes);
  boxes_.Forget();
  form_->StartWithListFile(path);
  EXPECT_TRUE(boxes_.ShowedOne(GetParam().icon, GetParam().message(path)));
  EXPECT_EQ(form_->List().Count(), 0);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));
  EXPECT_TRUE(form_->ListFile().isEmpty());
  EXPECT_FALSE(form_->UndoAction->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedStartTest,
    ::testing::Values(
        RefusedStart{"Missing", QByteArray(), QMessageBox::Critical,
                     [](const QString& path) {
                       return QStringLiteral(
                                  "Soubor „%1“ nelze přečíst (soubor nebo složka neexistuje), "
                                  "seznam nebyl otevřen.")
                           .arg(path);
                     }},
        RefusedStart{"NoList", "1\nabc\n", QMessageBox::NoIcon,
                     [](const QString&) {
                       return QStringLiteral(
                           "POZOR, řádek 2 („abc“) není reálné číslo, seznam nebyl otevřen.");
                     }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace statistika::ui
