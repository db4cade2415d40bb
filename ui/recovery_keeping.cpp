// SPDX-License-Identifier: MIT
// The window's recovery copy: while the list has items that are not saved, a copy of it is kept
// in the state folder, so that nothing typed is lost when the program does not get to ask about
// them. The copy follows the list within kRecoveryCopyMs of every change, is removed as soon as
// nothing is unsaved, and goes with a normal close; at a logout it stays for the next start.
#include <QDir>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>
#include <QUndoStack>
#include <utility>

#include "process/termination_signal.h"
#include "ui/Unit1.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

void TForm1::CreateRecoveryCopy() {
  RecoveryTimer = new QTimer(this);
  RecoveryTimer->setSingleShot(true);
  RecoveryTimer->setInterval(kRecoveryCopyMs);
  connect(RecoveryTimer, &QTimer::timeout, this,
          [this] { RunGuarded([this] { RecoveryTimerTimer(); }); });
  connect(history_, &QUndoStack::indexChanged, this, [this] {
    lastChange_ = QDateTime::currentDateTimeUtc();
    UpdateRecoveryCopy();
  });
  // The copy keeps the selected item too.
  connect(Edit1, &QLineEdit::textChanged, this, [this] { UpdateRecoveryCopy(); });
}

bool TForm1::HasUnsavedItems() const { return HasUnsavedChanges() && list_.Count() > 0; }

void TForm1::UpdateRecoveryCopy() {
  if (!HasUnsavedItems()) {
    RemoveRecoveryCopy();
    return;
  }
  // The interval runs from the first change after the last copy: a stream of changes never puts
  // the copy off for longer.
  if (!RecoveryTimer->isActive()) RecoveryTimer->start();
}

void TForm1::RecoveryTimerTimer() {
  if (HasUnsavedItems()) {
    WriteRecoveryCopy();
  } else {
    RemoveRecoveryCopy();
  }
}

void TForm1::WriteRecoveryCopy() {
  RecoveryTimer->stop();
  if (!recoveryCopy_) {
    QString reason;
    recoveryCopy_ = files::ClaimedCopy::ClaimNew(files::RecoveryFolder(), reason);
    if (!recoveryCopy_) {
      TellCopyFailure(reason);
      return;
    }
  }
  const std::span<const double> items = list_.Items();
  recoveryWriter_.Write(recoveryCopy_.Path(),
                        {document_.file, document_.heading, list_.Current(), lastChange_,
                         std::vector<double>(items.begin(), items.end()), document_.fromTable});
}

void TForm1::CopyWritten(const QString& failure) {
  QMetaObject::invokeMethod(
      this, [this, failure] { RunGuarded([&] { TellCopyFailure(failure); }); },
      Qt::QueuedConnection);
}

void TForm1::TellCopyFailure(const QString& failure) {
  if (failure.isEmpty()) {
    copyFailureShown_ = false;
    return;
  }
  // Said once, not at every change: the person can still save the list.
  if (copyFailureShown_) return;
  copyFailureShown_ = true;
  ShowErrorBox(QStringLiteral("Obnovovací kopii seznamu pro případ pádu programu nelze zapsat do "
                              "„%1“ (%2). Uložte seznam, aby se neztratil.")
                   .arg(QDir::toNativeSeparators(files::RecoveryFolder()), failure));
}

void TForm1::WaitForRecoveryCopy() { recoveryWriter_.Finish(); }

void TForm1::RemoveRecoveryCopy() {
  RecoveryTimer->stop();
  if (recoveryCopy_) recoveryWriter_.Remove(recoveryCopy_.Path());
}

void TForm1::EndRecoveryCopy() {
  if (process::TerminationRequested() && HasUnsavedItems()) {
    WriteRecoveryCopy();
  } else {
    RemoveRecoveryCopy();
  }
  // The lock goes with the window's claim once the copy is as it should be, so that the next
  // start knows the copy's window gone.
  WaitForRecoveryCopy();
  recoveryCopy_ = files::ClaimedCopy();
}

void TForm1::RestoreList(files::RecoveryCopy copy, files::ClaimedCopy claimed) {
  ReplaceList(std::move(copy.items), {copy.file, std::move(copy.heading), copy.fromTable});
  // As a list given on the command line, the list restored is where the history starts. It was
  // never saved in this window: its saved state is the one of the step that brought it, which
  // no later step leads to again.
  history_->clear();
  document_.saved = lastState_;
  list_.SetCurrent(copy.position);
  ShowCurrentItem();
  FocusValueField();
  ShowTitle();
  RemoveRecoveryCopy();
  WaitForRecoveryCopy();
  recoveryCopy_ = std::move(claimed);
  lastChange_ = copy.changed;
  UpdateRecoveryCopy();
}

}  // namespace statistika::ui
