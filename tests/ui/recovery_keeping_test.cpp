// SPDX-License-Identifier: MIT
// The window's recovery copy: written within the interval of a change, holding the list as the
// window shows it, removed once nothing is unsaved, kept at a logout, and never taken for a gone
// window's while its window lives.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "files/recovery_copy.h"
#include "keep_list_fixture.h"
#include "process/termination_signal.h"
#include "state_folder.h"
#include "ui/recovery_start.h"

namespace statistika::ui {

namespace {

class RecoveryTest : public KeepListTest {
 protected:
  QStringList Copies() const {
    return state_.Entries().filter(QRegularExpression(QStringLiteral("\\.obnova$")));
  }
  // The one copy in the folder, read back.
  files::RecoveryCopy OnlyCopy() const {
    const QStringList copies = Copies();
    EXPECT_EQ(copies.size(), 1);
    if (copies.size() != 1) return {};
    const files::LeftCopy left = files::ReadRecoveryCopy(state_.PathOf(copies.front()));
    EXPECT_EQ(left.outcome, files::LeftCopy::Outcome::Read) << left.reason.toStdString();
    return left.copy;
  }
  // The items of the one copy, or none.
  std::vector<double> CopiedItems() const {
    const QStringList copies = Copies();
    if (copies.size() != 1) return {};
    return files::ReadRecoveryCopy(state_.PathOf(copies.front())).copy.items;
  }

  ScopedStateFolder state_;
};

// Not at once, but within the interval of the first change, however the changes go on: a
// person who keeps typing is copied every couple of seconds all the same.
TEST_F(RecoveryTest, ChangesAreCopiedWithinTheInterval) {
  AddItem(QStringLiteral("1,5"));
  EXPECT_TRUE(Copies().isEmpty());
  EXPECT_TRUE(form_->RecoveryTimer->isActive());
  constexpr int kChangeEveryMs = 250;
  constexpr int kChanges = 2 * kRecoveryCopyMs / kChangeEveryMs;
  int copiedDuringTheStream = 0;
  for (int k = 1; k <= kChanges; ++k) {
    QTest::qWait(kChangeEveryMs);
    Store(QString::number(k));
    if (!Copies().isEmpty()) ++copiedDuringTheStream;
  }
  // The first copy came with the change after the interval, while the stream went on.
  EXPECT_GE(copiedDuringTheStream, kChanges - kRecoveryCopyMs / kChangeEveryMs - 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return CopiedItems() == std::vector<double>{kChanges}; },
                              kRecoveryCopyMs + 1000));
}

// The copy holds what the window shows: the items bit for bit, the heading and the file they
// came from, the selected item, and the time of the last change of the list.
TEST_F(RecoveryTest, CopyHoldsTheListAsShown) {
  const QString list = File(QStringLiteral("výšky.csv"));
  Write(list, "Výška [cm]\n0,1\n1e-320\n-7,25\n");
  form_->OpenListFile(list);
  const QDateTime before = QDateTime::currentDateTimeUtc();
  AddItem(QStringLiteral("0,30000000000000004"));
  const QDateTime after = QDateTime::currentDateTimeUtc();
  QTest::qWait(20);
  form_->Edit2ItemKey(ItemKey::Down);
  ASSERT_EQ(form_->Edit1->text(), QStringLiteral("3 z 4"));
  form_->RecoveryTimerTimer();
  form_->WaitForRecoveryCopy();

  const files::RecoveryCopy copy = OnlyCopy();
  EXPECT_EQ(copy.file, list);
  EXPECT_EQ(copy.heading, "Výška [cm]");
  EXPECT_EQ(copy.position, 3);
  EXPECT_TRUE(
      core::SameItems(copy.items, std::vector<double>{0.1, 1e-320, -7.25, 0.30000000000000004}));
  EXPECT_GE(copy.changed, before);
  EXPECT_LE(copy.changed, after);
  // The window holds its lock while it lives.
  EXPECT_EQ(state_.Entries(), (QStringList{Copies().front(), Copies().front() + ".lock"}));
}

enum class PutAway {
  Saved,
  NewListDiscarded,
  OpenDiscarded,
  OpenDiscardedButCancelled,
  EveryItemRemoved,
  TakenBackToTheStart,
  ClosedDiscarded,
  ClosedSaved,
  CloseCancelled,
};

struct PutAwayCase {
  const char* name;
  PutAway how;
  bool kept;    // the copy is still there
  bool closed;  // the window is gone, and its lock with it
};

class CopyWhenPutAway : public RecoveryTest, public ::testing::WithParamInterface<PutAwayCase> {
 protected:
  void PutAwayAs(PutAway how) {
    const QString other = File(QStringLiteral("jiný.txt"));
    Write(other, "8\n");
    switch (how) {
      case PutAway::Saved:
        PressChoosing(QKeySequence::Save, File(QStringLiteral("seznam.txt")));
        break;
      case PutAway::NewListDiscarded:
        boxes_.AnswerWith(QMessageBox::Discard);
        Press(QKeySequence::New);
        break;
      case PutAway::OpenDiscarded:
        boxes_.AnswerWith(QMessageBox::Discard);
        PressChoosing(QKeySequence::Open, other);
        break;
      case PutAway::OpenDiscardedButCancelled:
        boxes_.AnswerWith(QMessageBox::Discard);
        PressChoosing(QKeySequence::Open, QString());
        break;
      case PutAway::EveryItemRemoved:
        Click(form_->Button3);
        break;
      case PutAway::TakenBackToTheStart:
        Press(QKeySequence::Undo);
        Press(QKeySequence::Undo);
        break;
      case PutAway::ClosedDiscarded:
        boxes_.AnswerWith(QMessageBox::Discard);
        form_->close();
        break;
      case PutAway::ClosedSaved:
        boxes_.AnswerWith(QMessageBox::Save);
        dialogs_->next = QStringList{File(QStringLiteral("seznam.txt"))};
        form_->close();
        break;
      case PutAway::CloseCancelled:
        boxes_.AnswerWith(QMessageBox::Cancel);
        form_->close();
        break;
    }
  }
};

// Saved, discarded, emptied, taken back or closed normally, the list leaves no copy; where it is
// still there unsaved, its copy stays.
TEST_P(CopyWhenPutAway, GoesOnceNothingIsUnsaved) {
  AddItem(QStringLiteral("7"));
  form_->RecoveryTimerTimer();
  form_->WaitForRecoveryCopy();
  ASSERT_EQ(Copies().size(), 1);
  PutAwayAs(GetParam().how);
  form_->WaitForRecoveryCopy();
  EXPECT_EQ(Copies().size(), GetParam().kept ? 1 : 0);
  EXPECT_EQ(form_->isVisible(), !GetParam().closed);
  if (GetParam().closed) {
    EXPECT_TRUE(state_.Entries().isEmpty());
  }
  // Nor does a copy come back later.
  if (!GetParam().kept) {
    EXPECT_FALSE(form_->RecoveryTimer->isActive());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CopyWhenPutAway,
    ::testing::Values(
        PutAwayCase{"Saved", PutAway::Saved, false, false},
        PutAwayCase{"NewListDiscarded", PutAway::NewListDiscarded, false, false},
        PutAwayCase{"OpenDiscarded", PutAway::OpenDiscarded, false, false},
        PutAwayCase{"OpenDiscardedButCancelled", PutAway::OpenDiscardedButCancelled, true, false},
        PutAwayCase{"EveryItemRemoved", PutAway::EveryItemRemoved, false, false},
        PutAwayCase{"TakenBackToTheStart", PutAway::TakenBackToTheStart, false, false},
        PutAwayCase{"ClosedDiscarded", PutAway::ClosedDiscarded, false, true},
        PutAwayCase{"ClosedSaved", PutAway::ClosedSaved, false, true},
        PutAwayCase{"CloseCancelled", PutAway::CloseCancelled, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A logout does not wait for the interval: the list as it is goes to the copy, which stays
// without a lock, as a gone window's.
TEST_F(RecoveryTest, LogoutKeepsTheCopyAsTheListIsNow) {
  process::TerminationSignal closeOnTerminate(&QApplication::closeAllWindows);
  AddItem(QStringLiteral("7"));
  AddItem(QStringLiteral("8"));
  ASSERT_TRUE(Copies().isEmpty());
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, [] { QApplication::exit(-1); });
  bound.start(10'000);
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(core::SameItems(OnlyCopy().items, std::vector<double>{7, 8}));
  EXPECT_EQ(state_.Entries(), Copies());
}

// A copy that cannot be written is told once, not at every change, and again only after one
// was written since: where the folder cannot be made, and where the copy cannot be replaced.
TEST_F(RecoveryTest, FailureIsToldOnce) {
  const QString told = QStringLiteral(
      "Obnovovací kopii seznamu pro případ pádu programu nelze zapsat do „%1“ (%2). Uložte "
      "seznam, aby se neztratil.");
  QFile blocker(state_.Folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  boxes_.Forget();
  for (const char* value : {"7", "8"}) {
    AddItem(QString::fromUtf8(value));
    form_->RecoveryTimerTimer();
    form_->WaitForRecoveryCopy();
  }
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_EQ(boxes_.Seen().front().text,
            told.arg(state_.Folder(), QStringLiteral("část cesty není složka")));

  ASSERT_TRUE(blocker.remove());
  form_->RecoveryTimerTimer();
  form_->WaitForRecoveryCopy();
  ASSERT_EQ(Copies().size(), 1);
  QTest::qWait(50);
  EXPECT_EQ(boxes_.Seen().size(), 1U);
  const QString copy = state_.PathOf(Copies().front());
  ASSERT_TRUE(QFile::remove(copy));
  ASSERT_TRUE(QDir().mkdir(copy));
  form_->RecoveryTimerTimer();
  form_->WaitForRecoveryCopy();
  EXPECT_TRUE(QTest::qWaitFor([&] { return boxes_.Seen().size() == 2; }, 5000));
  EXPECT_TRUE(boxes_.Seen().back().text.startsWith(told.arg(state_.Folder(), QString()).left(80)));
}

// While its window lives, a copy is no one's left behind, not even for a window of the same
// program; once the window is gone without removing it, it is offered.
TEST_F(RecoveryTest, AnotherWindowsCopyIsNotTakenForAGoneOnes) {
  AddItem(QStringLiteral("7"));
  form_->RecoveryTimerTimer();
  form_->WaitForRecoveryCopy();
  ASSERT_EQ(Copies().size(), 1);
  const QStringList entries = state_.Entries();
  TForm1 second;
  second.show();
  boxes_.Forget();
  boxes_.AnswerWith(QMessageBox::Ignore);
  EXPECT_TRUE(OfferLeftLists(second, true).empty());
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(state_.Entries(), entries);

  form_.reset();
  EXPECT_TRUE(OfferLeftLists(second, true).empty());
  ASSERT_EQ(boxes_.Seen().size(), 1U);
  EXPECT_TRUE(boxes_.Seen().front().text.contains(QStringLiteral("Počet položek: 1\n")));
  EXPECT_EQ(state_.Entries(), Copies());
}

}  // namespace

}  // namespace statistika::ui
