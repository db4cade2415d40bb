// SPDX-License-Identifier: MIT
// The start after a program that did not end normally: the lists it left unsaved offered back,
// restored as they were, discarded only when the person is sure, or kept for later; what is no
// copy told about and never lost.
#include "ui/recovery_start.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <cerrno>
#include <cstring>

#include "keep_list_fixture.h"
#include "state_folder.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

// 3 May 2024 at 14:32:05 in the local time zone, as the question shows it.
QDateTime LocalTime(int day, int minute) {
  return QDateTime(QDate(2024, 5, day), QTime(14, minute, 5), Qt::LocalTime).toUTC();
}

class RecoveryStartTest : public WindowTest {
 protected:
  // A copy a window left at a logout: without its lock.
  QString Leave(const files::RecoveryCopy& copy, const QString& name = QStringLiteral("a")) {
    EXPECT_TRUE(QDir().mkpath(state_.Folder()));
    const QString path = state_.PathOf(name + QStringLiteral(".obnova"));
    EXPECT_EQ(files::WriteRecoveryCopy(path, copy), QString());
    return path;
  }
  // The list of "výšky.csv" with a heading, the second item selected.
  files::RecoveryCopy Heights() const {
    return {FilePath(QStringLiteral("výšky.csv")),
            "Výška [cm]",
            2,
            LocalTime(3, 32),
            {0.1, 1e-320, -7.25}};
  }
  std::vector<double> ItemsOf(const TForm1& window) const {
    const auto items = window.List().Items();
    return {items.begin(), items.end()};
  }
  static QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }

  ScopedStateFolder state_;
};

TEST_F(RecoveryStartTest, RestoredListIsAsItWasAndUnsaved) {
  const QString copy = Leave(Heights());
  boxes_.Forget();
  boxes_.AnswerWith(QMessageBox::Open);
  EXPECT_TRUE(OfferLeftLists(*form_, true).empty());

  ASSERT_EQ(boxes_.Seen().size(), 1U);
  const SeenBox& question = boxes_.Seen().front();
  EXPECT_EQ(question.text,
            QStringLiteral("Statistika nebyla minule řádně ukončena. Obnovit neuložený seznam?\n\n"
                           "Soubor: %1\nPočet položek: 3\nPoslední změna: 3. 5. 2024 v 14:32")
                .arg(FilePath(QStringLiteral("výšky.csv"))));
  EXPECT_EQ(question.icon, QMessageBox::Question);
  EXPECT_EQ(question.buttonTexts.size(), 3);
  for (const char* button : {"Obnovit", "Zahodit", "Později"}) {
    EXPECT_TRUE(question.buttonTexts.contains(QString::fromUtf8(button))) << button;
  }

  EXPECT_TRUE(core::SameItems(form_->List().Items(), std::vector<double>{0.1, 1e-320, -7.25}));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("2 z 3"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("1E-320"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("výšky.csv* – Statistické výpočty"));
  EXPECT_EQ(form_->ListFile(), FilePath(QStringLiteral("výšky.csv")));
  EXPECT_FALSE(form_->UndoAction->isEnabled());
  // The window took over the copy, which stays until the list is saved.
  EXPECT_EQ(state_.Entries(), (QStringList{"a.obnova", "a.obnova.lock"}));

  ASSERT_TRUE(form_->SaveList());
  form_->WaitForRecoveryCopy();
  EXPECT_EQ(Content(FilePath(QStringLiteral("výšky.csv"))), "Výška [cm]\n0,1\n1E-320\n-7,25\n");
  EXPECT_EQ(ShownTitle(), QStringLiteral("výšky.csv – Statistické výpočty"));
  EXPECT_EQ(state_.Entries(), QStringList{"a.obnova.lock"});
  // A change after the save is copied again, under the same name.
  form_->Button1Click();
  form_->RecoveryTimerTimer();
  form_->WaitForRecoveryCopy();
  EXPECT_EQ(files::ReadRecoveryCopy(copy).copy.items.size(), 4U);
}

// A column of a workbook comes back as such: Ctrl+S asks for a text file of its own and never
// writes the list over the workbook.
TEST_F(RecoveryStartTest, RestoredColumnOfAWorkbookIsNeverSavedOverIt) {
  const QString workbook = FilePath(QStringLiteral("třída.xlsx"));
  {
    QFile file(workbook);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\3\4 the workbook");
  }
  files::RecoveryCopy column = Heights();
  column.file = workbook;
  column.fromTable = true;
  Leave(column);
  auto dialogs = std::make_unique<ChosenFiles>();
  ChosenFiles& chosen = *dialogs;
  form_->SetFileDialogs(std::move(dialogs));
  boxes_.AnswerWith(QMessageBox::Open);
  EXPECT_TRUE(OfferLeftLists(*form_, true).empty());
  ASSERT_EQ(form_->List().Count(), 3);
  EXPECT_EQ(ShownTitle(), QStringLiteral("třída.xlsx* – Statistické výpočty"));

  EXPECT_FALSE(form_->SaveList()) << "the dialog was cancelled";
  EXPECT_EQ(chosen.startsIn, QStringList{FilePath(QStringLiteral("třída.txt"))});
  EXPECT_EQ(Content(workbook), QByteArray("PK\3\4 the workbook"));
}

TEST(RestoreQuestionText, NamesTheListsFileOrNone) {
  const QDateTime changed = LocalTime(13, 5);
  EXPECT_EQ(RestoreQuestionText({{}, {}, 1, changed, {5}}),
            QStringLiteral("Statistika nebyla minule řádně ukončena. Obnovit neuložený seznam?\n\n"
                           "Soubor: neuložený seznam\nPočet položek: 1\n"
                           "Poslední změna: 13. 5. 2024 v 14:05"));
}

struct AnswerCase {
  const char* name;
  std::vector<QMessageBox::StandardButton> answers;  // NoButton: Escape
  int boxes;
  bool kept;      // the copy is still there, for the next start
  bool restored;  // the window shows the list
};

class RestoreAnswer : public RecoveryStartTest, public ::testing::WithParamInterface<AnswerCase> {};

// «Zahodit» asks whether the person is sure, and «Zpět» there asks the first question again.
TEST_P(RestoreAnswer, DecidesTheCopysFate) {
  Leave(Heights());
  boxes_.Forget();
  boxes_.AnswerInTurn(GetParam().answers);
  EXPECT_TRUE(OfferLeftLists(*form_, true).empty());
  ASSERT_EQ(boxes_.Seen().size(), static_cast<std::size_t>(GetParam().boxes));
  if (GetParam().boxes > 1) {
    const SeenBox& sure = boxes_.Seen()[1];
    EXPECT_EQ(sure.text, QStringLiteral("Opravdu zahodit neuložený seznam (3 položky)? Potom už ho "
                                        "nepůjde obnovit."));
    QStringList buttons = sure.buttonTexts;
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Zahodit", "Zpět"}));
  }
  EXPECT_EQ(form_->List().Count(), GetParam().restored ? 3 : 0);
  QStringList left{"a.obnova"};
  if (GetParam().restored) left << "a.obnova.lock";
  EXPECT_EQ(state_.Entries(), GetParam().kept ? left : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RestoreAnswer,
    ::testing::Values(
        AnswerCase{"Later", {QMessageBox::Ignore}, 1, true, false},
        AnswerCase{"Escape", {QMessageBox::NoButton}, 1, true, false},
        AnswerCase{"DiscardSure", {QMessageBox::Discard, QMessageBox::Discard}, 2, false, false},
        AnswerCase{"DiscardThenBackThenLater",
                   {QMessageBox::Discard, QMessageBox::Cancel, QMessageBox::Ignore},
                   3,
                   true,
                   false},
        AnswerCase{"DiscardThenBackThenRestore",
                   {QMessageBox::Discard, QMessageBox::NoButton, QMessageBox::Open},
                   3,
                   true,
                   true}),
    [](const auto& row) { return std::string(row.param.name); });

// Several windows died: their lists come one after another, the newest change first, each
// restored into a window of its own.
TEST_F(RecoveryStartTest, SeveralCopiesComeOneAfterAnother) {
  Leave({{}, {}, 1, LocalTime(2, 0), {1}}, QStringLiteral("starší"));
  Leave(Heights(), QStringLiteral("novější"));
  boxes_.Forget();
  boxes_.AnswerWith(QMessageBox::Open);
  const std::vector<std::unique_ptr<TForm1>> opened = OfferLeftLists(*form_, true);
  ASSERT_EQ(boxes_.Seen().size(), 2U);
  EXPECT_TRUE(boxes_.Seen()[0].text.endsWith(QStringLiteral("3. 5. 2024 v 14:32")));
  EXPECT_TRUE(boxes_.Seen()[1].text.endsWith(QStringLiteral("2. 5. 2024 v 14:00")));
  EXPECT_EQ(ItemsOf(*form_), (std::vector<double>{0.1, 1e-320, -7.25}));
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_TRUE(opened[0]->isVisible());
  EXPECT_EQ(ItemsOf(*opened[0]), std::vector<double>{1});
  EXPECT_TRUE(opened[0]->isWindowModified());
}

// A list given on the command line opens after the question, in its own window.
TEST_F(RecoveryStartTest, ListOfTheCommandLineStillOpens) {
  Leave(Heights());
  const QString given = FilePath(QStringLiteral("jiný.txt"));
  QFile file(given);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("8\n9\n");
  file.close();
  boxes_.Forget();
  boxes_.AnswerWith(QMessageBox::Open);
  const std::vector<std::unique_ptr<TForm1>> opened = OfferLeftLists(*form_, false);
  form_->StartWithListFile(given);
  EXPECT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_EQ(ItemsOf(*form_), (std::vector<double>{8, 9}));
  EXPECT_EQ(ShownTitle(), QStringLiteral("jiný.txt – Statistické výpočty"));
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(ItemsOf(*opened[0]), (std::vector<double>{0.1, 1e-320, -7.25}));
  EXPECT_EQ(opened[0]->ListFile(), FilePath(QStringLiteral("výšky.csv")));
}

struct UnusableCase {
  const char* name;
  QByteArray bytes;  // null: a link to itself, which cannot be opened
  QString message;   // "%1": the copy's path
  QStringList left;  // in the folder afterwards
};

class UnusableCopy : public RecoveryStartTest,
                     public ::testing::WithParamInterface<UnusableCase> {};

// What is no copy is set aside, renamed, and what cannot be read stays: nothing is removed
// unasked. A good copy beside it is offered all the same.
TEST_P(UnusableCopy, IsToldAboutAndKept) {
  const QString path = state_.PathOf(QStringLiteral("a.obnova"));
  ASSERT_TRUE(QDir().mkpath(state_.Folder()));
  if (GetParam().bytes.isNull()) {
    ASSERT_TRUE(QFile::link(path, path));
  } else {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
  }
  Leave(Heights(), QStringLiteral("b"));
  boxes_.Forget();
  boxes_.AnswerWith(QMessageBox::Ignore);
  EXPECT_TRUE(OfferLeftLists(*form_, true).empty());
  ASSERT_EQ(boxes_.Seen().size(), 2U);
  EXPECT_EQ(boxes_.Seen()[0].text, GetParam().message.arg(path));
  EXPECT_EQ(boxes_.Seen()[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_.Seen()[1].text.startsWith(QStringLiteral("Statistika nebyla minule")));
  EXPECT_EQ(form_->List().Count(), 0);
  EXPECT_EQ(state_.Entries(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableCopy,
    ::testing::Values(
        UnusableCase{"Foreign",
                     "Hello\n",
                     "Obnovovací kopie „%1“ je poškozená (neznámý formát), nelze z ní nic "
                     "obnovit. Byla odložena jako „a.obnova.poškozená“.",
                     {"a.obnova.poškozená", "b.obnova"}},
        UnusableCase{"Damaged",
                     "Statistika – obnovovací kopie seznamu, verze 1\nsoubor \nnadpis \n"
                     "pozice 1\nzměna 2024-05-03T12:32:05.123Z\npoložky 1\n1,5\n",
                     "Obnovovací kopie „%1“ je poškozená (řádek 7 je poškozený), nelze z ní nic "
                     "obnovit. Byla odložena jako „a.obnova.poškozená“.",
                     {"a.obnova.poškozená", "b.obnova"}},
        UnusableCase{"Unreadable",
                     QByteArray(),
                     QStringLiteral("Obnovovací kopii neuloženého seznamu „%1“ nelze přečíst "
                                    "(%2). Zůstává na svém místě a program ji nabídne při "
                                    "příštím spuštění.")
                         .arg(QStringLiteral("%1"),
                              QStringLiteral("příliš mnoho symbolických odkazů za sebou")),
                     {"a.obnova", "b.obnova"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace statistika::ui
