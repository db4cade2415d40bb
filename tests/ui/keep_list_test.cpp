// SPDX-License-Identifier: MIT
// The list kept in a file: save, open and new with their keys and menus, the title's marks, save
// errors that change nothing, the file that undo and redo bring back with the list, and the
// question before a list with unsaved changes is put away.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <bit>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/item_list.h"
#include "files/list_warnings.h"
#include "keep_list_fixture.h"
#include "ui/list_dialogs.h"

namespace statistika::ui {

namespace {

const QString kNoSuchFile = QStringLiteral("soubor nebo složka neexistuje");

TEST_F(KeepListTest, KeysSaveOpenAndStartAfreshAndTheTitleFollows) {
  const QString list = File(QStringLiteral("seznam.txt"));
  const QString copy = File(QStringLiteral("kopie.csv"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));
  // A list that never went to a file is marked once it holds an item.
  AddItem(QStringLiteral("2,5"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty*"));

  // A list without a file asks for one, in the home folder at first.
  PressChoosing(QKeySequence::Save, list);
  EXPECT_EQ(LastStart(), QDir::home().filePath(QStringLiteral("seznam.txt")));
  EXPECT_EQ(Content(list), "2,5\n");
  EXPECT_EQ(form_->ListFile(), list);
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt – Statistické výpočty"));

  // Changes since the save are marked, and no longer once they are taken back.
  AddItem(QStringLiteral("-1e-300"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));
  Press(QKeySequence::Undo);
  Press(QKeySequence::Undo);
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt – Statistické výpočty"));
  Press(QKeySequence::Redo);
  Press(QKeySequence::Redo);
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));

  // A list with a file is saved there without a dialog.
  Press(QKeySequence::Save);
  EXPECT_TRUE(dialogs_->startsIn.isEmpty());
  EXPECT_EQ(Content(list), "2,5\n-1E-300\n");
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt – Statistické výpočty"));

  // A new list looks as at start.
  Press(QKeySequence::New);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
  EXPECT_EQ(form_->Edit2->text(), QString());
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("---"));
  EXPECT_TRUE(form_->ListFile().isEmpty());
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));

  // The open dialog starts in the folder of the last file; the items come back bit for bit,
  // the last one selected.
  PressChoosing(QKeySequence::Open, list);
  EXPECT_EQ(LastStart(), files_.path());
  ASSERT_EQ(Items().size(), 2U);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(Items()[1]), std::bit_cast<std::uint64_t>(-1e-300));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("2 z 2"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("2,5"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt – Statistické výpočty"));

  // "Uložit seznam jako…" suggests the list's own file.
  PressChoosing(kSaveAs, copy);
  EXPECT_EQ(LastStart(), list);
  EXPECT_EQ(Content(copy), "2,5\n-1E-300\n");
  EXPECT_EQ(ShownTitle(), QStringLiteral("kopie.csv – Statistické výpočty"));

  // The open is one step: taking it back brings the new list as it was, with no file.
  Press(QKeySequence::Undo);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
  EXPECT_TRUE(form_->ListFile().isEmpty());
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(KeepListTest, CancelledDialogsChangeNothing) {
  AddItem(QStringLiteral("3"));
  Press(QKeySequence::Save);
  boxes_.AnswerWith(QMessageBox::Discard);
  Press(QKeySequence::Open);
  EXPECT_EQ(dialogs_->startsIn.size(), 2);
  EXPECT_EQ(Items(), std::vector<double>{3});
  EXPECT_TRUE(form_->ListFile().isEmpty());
  EXPECT_TRUE(QDir(files_.path()).isEmpty());
}

// The reader of a dropped file, with its messages; nothing in the window changes.
struct RefusedOpen {
  const char* name;
  QByteArray bytes;  // written as "seznam.txt"; null: no file
  QMessageBox::Icon icon;
  std::function<QString(const QString& path)> message;
};

class RefusedOpenTest : public KeepListTest, public ::testing::WithParamInterface<RefusedOpen> {};

TEST_P(RefusedOpenTest, LeavesTheWindowAsItWas) {
  AddItem(QStringLiteral("7"));
  const int steps = form_->History().count();
  const QString path = File(QStringLiteral("seznam.txt"));
  if (!GetParam().bytes.isNull()) Write(path, GetParam().bytes);
  // The unsaved item is discarded when asked, and stays all the same.
  boxes_.AnswerWith(QMessageBox::Discard);
  boxes_.Forget();
  PressChoosing(QKeySequence::Open, path);
  ASSERT_EQ(boxes_.Seen().size(), 2U);
  EXPECT_EQ(boxes_.Seen()[1].text, GetParam().message(path));
  EXPECT_EQ(boxes_.Seen()[1].icon, GetParam().icon);
  EXPECT_EQ(Items(), std::vector<double>{7});
  EXPECT_EQ(form_->History().count(), steps);
  EXPECT_TRUE(form_->ListFile().isEmpty());
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty*"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedOpenTest,
    ::testing::Values(
        RefusedOpen{"BadPiece", "1\nabc\n", QMessageBox::NoIcon,
                    [](const QString&) {
                      return QStringLiteral(
                          "POZOR, řádek 2 („abc“) není reálné číslo, seznam nebyl otevřen.");
                    }},
        RefusedOpen{"TooMany", QByteArray(core::ItemList::kCapacity + 1, '\n').replace("\n", "1\n"),
                    QMessageBox::NoIcon,
                    [](const QString&) {
                      return QStringLiteral(
                          "POZOR, seznam pojme už jen 10000 položek, vkládá se jich 10001, "
                          "seznam nebyl otevřen.");
                    }},
        RefusedOpen{"NotUtf8", "1\n2,5\xE9\n", QMessageBox::NoIcon,
                    [](const QString& path) {
                      return QStringLiteral(
                                 "POZOR, soubor „%1“ není text v kódování UTF-8, seznam nebyl "
                                 "otevřen.")
                          .arg(path);
                    }},
        RefusedOpen{"Missing", QByteArray(), QMessageBox::Critical,
                    [](const QString& path) {
                      return QStringLiteral("Soubor „%1“ nelze přečíst (%2), seznam nebyl otevřen.")
                          .arg(path, kNoSuchFile);
                    }}),
    [](const auto& row) { return std::string(row.param.name); });

// A save that fails shows why, and the window, its title and any old file stay as they were.
struct FailedSave {
  const char* name;
  // Puts something in the way and returns the path to save to.
  std::function<QString(const QString& folder)> prepare;
  std::function<QString()> reason;
};

class FailedSaveTest : public KeepListTest, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(FailedSaveTest, ChangesNothing) {
  SaveThenChange();
  const QString path = GetParam().prepare(files_.path());
  QFileInfo before(path);
  PressChoosing(kSaveAs, path);
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::Critical,
      QStringLiteral("Seznam nelze uložit do „%1“ (%2).").arg(path, GetParam().reason())));
  EXPECT_EQ(form_->ListFile(), File(QStringLiteral("seznam.txt")));
  EXPECT_EQ(ShownTitle(), QStringLiteral("seznam.txt* – Statistické výpočty"));
  EXPECT_EQ(Items(), (std::vector<double>{1, 2}));
  EXPECT_EQ(Content(File(QStringLiteral("seznam.txt"))), "1\n");
  // What stood in the way is still there, of the same kind.
  const QFileInfo after(path);
  EXPECT_EQ(after.exists(), before.exists());
  EXPECT_EQ(after.isDir(), before.isDir());
  EXPECT_EQ(after.isSymLink(), before.isSymLink());
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISLNK(status.st_mode)) {
    EXPECT_FALSE(S_ISREG(status.st_mode));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FailedSaveTest,
    ::testing::Values(
        FailedSave{"MissingFolder",
                   [](const QString& folder) { return folder + QStringLiteral("/chybí/s.txt"); },
                   [] { return kNoSuchFile; }},
        FailedSave{"Folder",
                   [](const QString& folder) {
                     const QString path = folder + QStringLiteral("/složka");
                     EXPECT_TRUE(QDir().mkdir(path));
                     return path;
                   },
                   [] { return QStringLiteral("je to složka"); }},
        FailedSave{
            "InsideAFile",
            [](const QString& folder) { return folder + QStringLiteral("/seznam.txt/s.txt"); },
            [] { return QStringLiteral("část cesty není složka"); }},
        FailedSave{"Pipe",
                   [](const QString& folder) {
                     const QString path = folder + QStringLiteral("/roura");
                     EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                     return path;
                   },
                   [] { return QStringLiteral("není obyčejný soubor"); }},
        // The link would be followed, and the rename would put a file in the pipe's place.
        FailedSave{"LinkToAPipe",
                   [](const QString& folder) {
                     const QString pipe = folder + QStringLiteral("/roura");
                     EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
                     const QString link = folder + QStringLiteral("/odkaz");
                     EXPECT_TRUE(QFile::link(pipe, link));
                     return link;
                   },
                   [] { return QStringLiteral("není obyčejný soubor"); }}),
    [](const auto& row) { return std::string(row.param.name); });

// The file size limit stands in for a full disk: the write fails half way through.
TEST_F(KeepListTest, WriteFailingHalfWayLeavesTheOldFileWhole) {
  const QString path = File(QStringLiteral("seznam.txt"));
  Write(path, "staré\n");
  FillUpTo(core::ItemList::kCapacity);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  boxes_.Forget();
  const bool saved = form_->SaveListFile(path);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::Critical,
                               QStringLiteral("Seznam nelze uložit do „%1“ (%2).")
                                   .arg(path, QStringLiteral("soubor je příliš velký"))));
  EXPECT_EQ(Content(path), QStringLiteral("staré\n").toUtf8());
  EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files), QStringList{"seznam.txt"});
  EXPECT_TRUE(form_->ListFile().isEmpty());
}

// A folder that takes no new files still lets a file the user may write be saved, in place; one
// the user may not write is refused and stays as it was. (files_tests check this as a user
// without root's override, whoever runs the tests.)
TEST_F(KeepListTest, FolderWithoutWritePermissionSavesOnlyAWritableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const QString path = File(QStringLiteral("seznam.txt"));
  const QString readOnly = File(QStringLiteral("jen_pro_cteni.txt"));
  Write(path, "staré\n");
  Write(readOnly, "staré\n");
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(files_.path(), QFile::ReadOwner | QFile::ExeOwner));
  AddItem(QStringLiteral("1"));
  boxes_.Forget();
  EXPECT_TRUE(form_->SaveListFile(path));
  EXPECT_FALSE(form_->SaveListFile(readOnly));
  QFile::setPermissions(files_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(Content(path), "1\n");
  EXPECT_EQ(Content(readOnly), QStringLiteral("staré\n").toUtf8());
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::Critical,
      QStringLiteral("Seznam nelze uložit do „%1“ (přístup odepřen).").arg(readOnly)));
}

// The question before a list with unsaved changes closes, and what each answer does.
struct CloseAnswer {
  const char* name;
  QMessageBox::StandardButton button;  // Escape where the box has no such button
  bool closes;
  QByteArray fileAfter;
};

class CloseQuestion : public KeepListTest, public ::testing::WithParamInterface<CloseAnswer> {};

TEST_P(CloseQuestion, AnswerDecides) {
  SaveThenChange();
  boxes_.AnswerWith(GetParam().button);
  EXPECT_EQ(form_->close(), GetParam().closes);
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  const SeenBox& box = boxes_.Seen().front();
  EXPECT_EQ(box.text, QStringLiteral("Seznam „seznam.txt“ obsahuje neuložené změny. Uložit je?"));
  EXPECT_EQ(box.title, QStringLiteral("ui_tests"));
  QStringList buttons = box.buttonTexts;
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Uložit", "Zahodit", "Zrušit"}));
  EXPECT_EQ(form_->isVisible(), !GetParam().closes);
  EXPECT_EQ(Content(File(QStringLiteral("seznam.txt"))), GetParam().fileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestion,
    ::testing::Values(CloseAnswer{"Save", QMessageBox::Save, true, "1\n2\n"},
                      CloseAnswer{"Discard", QMessageBox::Discard, true, "1\n"},
                      CloseAnswer{"Cancel", QMessageBox::Cancel, false, "1\n"},
                      CloseAnswer{"Escape", QMessageBox::NoButton, false, "1\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// An answer "Uložit" whose save fails keeps the window open.
TEST_F(KeepListTest, CloseStaysOpenWhenTheSaveFails) {
  SaveThenChange();
  ASSERT_TRUE(QFile::remove(File(QStringLiteral("seznam.txt"))));
  ASSERT_TRUE(QDir().mkdir(File(QStringLiteral("seznam.txt"))));
  boxes_.AnswerWith(QMessageBox::Save);
  EXPECT_FALSE(form_->close());
  ASSERT_EQ(boxes_.Seen().size(), 2U);
  EXPECT_TRUE(boxes_.Seen()[1].text.startsWith(QStringLiteral("Seznam nelze uložit do")));
  EXPECT_TRUE(form_->isVisible());
}

// A list that never went to a file asks as well, and its "Uložit" asks for a file: the window
// closes once the list is saved there, and stays open when that dialog is cancelled.
TEST_F(KeepListTest, CloseAsksForAFileForAListNeverSaved) {
  const QString path = File(QStringLiteral("nový.txt"));
  AddItem(QStringLiteral("1 234"));
  boxes_.AnswerWith(QMessageBox::Save);
  boxes_.Forget();
  EXPECT_FALSE(form_->close());
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_EQ(boxes_.Seen().front().text,
            QStringLiteral("Seznam obsahuje neuložené změny. Uložit je?"));
  EXPECT_EQ(dialogs_->startsIn.size(), 1);
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(QFile::exists(path));

  dialogs_->next = QStringList{path};
  EXPECT_TRUE(form_->close());
  EXPECT_EQ(Content(path), "1234\n");
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(KeepListTest, ListsWithNothingToSaveCloseAtOnce) {
  const QString file = File(QStringLiteral("a.txt"));
  Write(file, "1\n2\n");
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"empty", [] {}},
      {"emptied",
       [&] {
         AddItem(QStringLiteral("1"));
         Click(form_->Button3);
       }},
      {"saved",
       [&] {
         AddItem(QStringLiteral("1"));
         form_->SaveListFile(file);
       }},
      {"changed back",
       [&] {
         AddItem(QStringLiteral("1"));
         form_->SaveListFile(file);
         AddItem(QStringLiteral("2"));
         form_->History().undo();
         form_->History().undo();
       }},
      {"opened", [&] { form_->OpenListFile(file); }},
      {"new after a save",
       [&] {
         AddItem(QStringLiteral("1"));
         form_->SaveListFile(file);
         form_->NewList();
       }},
  };
  for (const auto& [name, steps] : cases) {
    Open();
    steps();
    boxes_.Forget();
    EXPECT_TRUE(form_->close()) << name;
    EXPECT_TRUE(boxes_.Seen().empty()) << name;
  }
}

struct MenuEntry {
  QString text;
  QKeySequence keys;
  bool operator==(const MenuEntry&) const = default;
};

std::vector<MenuEntry> Entries(const QMenu& menu) {
  std::vector<MenuEntry> entries;
  for (const QAction* action : menu.actions()) {
    entries.push_back(action->isSeparator() ? MenuEntry{QStringLiteral("—"), {}}
                                            : MenuEntry{action->text(), action->shortcut()});
  }
  return entries;
}

void PrintTo(const MenuEntry& entry, std::ostream* out) {
  *out << entry.text.toStdString() << " " << entry.keys.toString().toStdString();
}

// Key bindings come from the platform: only once the application exists.
std::vector<MenuEntry> ListCommands() {
  return {
      {QStringLiteral("Nový seznam"), QKeySequence::New},
      {QStringLiteral("Otevřít seznam…"), QKeySequence::Open},
      {QStringLiteral("Uložit seznam"), QKeySequence::Save},
      {QStringLiteral("Uložit seznam jako…"), kSaveAs},
      {QStringLiteral("—"), {}},
      {QStringLiteral("Tisk…"), QKeySequence(Qt::CTRL | Qt::Key_P)},
      {QStringLiteral("Uložit jako PDF…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
      {QStringLiteral("—"), {}},
      {QStringLiteral("Zpět"), QKeySequence::Undo},
      {QStringLiteral("Znovu"), QKeySequence::Redo},
      {QStringLiteral("—"), {}},
      {QStringLiteral("Kopírovat výsledky"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
  };
}

TEST_F(KeepListTest, ContextMenusOfferTheListsCommands) {
  const std::unique_ptr<QMenu> window(form_->CreateWindowMenu());
  EXPECT_EQ(Entries(*window), ListCommands());

  const std::unique_ptr<QMenu> panel(form_->CreatePanelMenu(QPoint(5, 5)));
  std::vector<MenuEntry> panelEntries = ListCommands();
  panelEntries.push_back({QStringLiteral("—"), {}});
  panelEntries.push_back({QStringLiteral("&Kopírovat\tCtrl+C"), {}});
  panelEntries.push_back({QStringLiteral("Vybrat vše\tCtrl+A"), {}});
  EXPECT_EQ(Entries(*panel), panelEntries);

  // Zpět and Znovu are greyed while there is nothing to take back or make again.
  EXPECT_FALSE(form_->UndoAction->isEnabled());
  EXPECT_FALSE(form_->RedoAction->isEnabled());
  AddItem(QStringLiteral("4"));
  EXPECT_TRUE(form_->UndoAction->isEnabled());

  // The entries are the window's commands.
  boxes_.AnswerWith(QMessageBox::Discard);
  panel->actions().front()->trigger();
  EXPECT_TRUE(Items().empty());
}

// The program's own dialogs, as a person sees them where the desktop has none of its own.
class DesktopDialogsTest : public KeepListTest {
 protected:
  // Runs f on the file dialog once it is open.
  void WhenDialogOpens(std::function<void(QFileDialog&)> f) {
    QTimer::singleShot(50, [f = std::move(f)] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      f(*dialog);
    });
  }
};

TEST_F(DesktopDialogsTest, SaveDialogSuggestsTheNameAndAsksBeforeReplacing) {
  const QString existing = File(QStringLiteral("seznam.txt"));
  Write(existing, "staré\n");
  DesktopListFileDialogs dialogs;
  WhenDialogOpens([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Uložit seznam jako"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.directory().absolutePath(), files_.path());
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{"Textové soubory (*.txt *.csv)", "Všechny soubory (*)"}));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    static_cast<QDialog&>(dialog).accept();  // as its Uložit button does
  });
  boxes_.AnswerWith(QMessageBox::Yes);
  EXPECT_EQ(dialogs.FileToSave(form_.get(), existing), existing);
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_EQ(boxes_.Seen().front().text,
            QStringLiteral("Soubor seznam.txt již existuje.\nChcete jej nahradit?"));
}

TEST_F(DesktopDialogsTest, OpenDialogStartsInTheFolder) {
  DesktopListFileDialogs dialogs;
  WhenDialogOpens([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Otevřít seznam"));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.directory().absolutePath(), files_.path());
    // Tables and workbooks open too; the list is saved as text only.
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{"Seznamy, tabulky a sešity (*.txt *.csv *.ods *.xlsx)",
                           "Textové soubory (*.txt *.csv)", "Sešity (*.ods *.xlsx)",
                           "Všechny soubory (*)"}));
    dialog.reject();
  });
  EXPECT_EQ(dialogs.FileToOpen(form_.get(), files_.path()), QString());
}

}  // namespace

}  // namespace statistika::ui
