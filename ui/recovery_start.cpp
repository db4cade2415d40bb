// SPDX-License-Identifier: MIT
#include "ui/recovery_start.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "core/number_text.h"
#include "files/recovery_folder.h"
#include "process/termination_signal.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

// Offers the lists left in recovery copies back to the user at start. The copies are claimed and
// read first, with unusable ones reported on the way, then sorted and asked about one by one. A
// copy's content and its claim travel together, from reading through the question into the window
// that restores the list. A termination request is looked for between the boxes, so that a logout
// does not lead to a copy being discarded or to further questions.
enum class RestoreAnswer { Restore, Discard, Later };

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Adds standard buttons with the program's own captions, so the result of exec can be compared
// with the StandardButton values whatever the captions say. The default and escape buttons must be
// among those given.
int AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
           const std::vector<std::pair<QMessageBox::StandardButton, QString>>& buttons,
           QMessageBox::StandardButton byDefault, QMessageBox::StandardButton escape) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::NoButton, parent);
  for (const auto& [button, caption] : buttons) box.addButton(button)->setText(caption);
  box.setDefaultButton(byDefault);
  box.setEscapeButton(escape);
  return box.exec();
}

// «Zahodit» asks once more; its «Zpět» returns to the question.
// Over the window, which at start need not be active yet.
RestoreAnswer AskToRestore(const files::RecoveryCopy& copy, QWidget* window) {
  const QString question = RestoreQuestionText(copy);
  const QString sure =
      QStringLiteral("Opravdu zahodit neuložený seznam (%1)? Potom už ho nepůjde obnovit.")
          .arg(QString::fromStdString(core::ItemCountText(std::ssize(copy.items))));
  // Comes round again only when the second question is not confirmed: the break below leaves the
  // switch, not the loop.
  for (;;) {
    switch (AskBox(window, QMessageBox::Question, question,
                   {{QMessageBox::Open, QStringLiteral("Obnovit")},
                    {QMessageBox::Discard, QStringLiteral("Zahodit")},
                    {QMessageBox::Ignore, QStringLiteral("Později")}},
                   QMessageBox::Open, QMessageBox::Ignore)) {
      case QMessageBox::Open:
        return RestoreAnswer::Restore;
      case QMessageBox::Discard:
        // A logout may have come while the box was open, and then even a Discard answer keeps the
        // copy for later.
        if (process::TerminationRequested()) return RestoreAnswer::Later;
        if (AskBox(window, QMessageBox::Warning, sure,
                   {{QMessageBox::Discard, QStringLiteral("Zahodit")},
                    {QMessageBox::Cancel, QStringLiteral("Zpět")}},
                   QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Discard) {
          return RestoreAnswer::Discard;
        }
        // Without this second look, a logout during the confirmation would bring the first
        // question up again.
        if (process::TerminationRequested()) return RestoreAnswer::Later;
        break;
      default:
        return RestoreAnswer::Later;
    }
  }
}

void TellDamaged(const files::ClaimedCopy& copy, const QString& damage) {
  const QString told =
      QStringLiteral("Obnovovací kopie „%1“ je poškozená (%2), nelze z ní nic obnovit.")
          .arg(Native(copy.Path()), damage);
  QString reason;
  // An empty path means that setting aside failed, with the cause in reason; the message then says
  // that the copy stays where it is.
  const QString aside = copy.SetAside(reason);
  if (aside.isEmpty()) {
    ShowErrorBox(told +
                 QStringLiteral(" Odložit ji nešlo (%1), zůstává na svém místě.").arg(reason));
  } else {
    ShowErrorBox(told +
                 QStringLiteral(" Byla odložena jako „%1“.").arg(QFileInfo(aside).fileName()));
  }
}

void TellUnreadable(const files::ClaimedCopy& copy, const QString& reason) {
  ShowErrorBox(QStringLiteral("Obnovovací kopii neuloženého seznamu „%1“ nelze přečíst (%2). "
                              "Zůstává na svém místě a program ji nabídne při příštím spuštění.")
                   .arg(Native(copy.Path()), reason));
}

// Keeps the content with the claim on its file, so that the window restoring the list can take
// over both.
struct Offer {
  files::RecoveryCopy copy;
  files::ClaimedCopy claimed;
};

// The copies that can be offered; the others told about on the way.
std::vector<Offer> ReadLeftCopies() {
  std::vector<Offer> offers;
  for (files::ClaimedCopy& claimed : files::ClaimLeftCopies(files::RecoveryFolder())) {
    files::LeftCopy left = files::ReadRecoveryCopy(claimed.Path());
    switch (left.outcome) {
      case files::LeftCopy::Outcome::Read:
        // Only a copy that was read hands its claim on; the other outcomes just use it for their
        // message.
        offers.push_back({std::move(left.copy), std::move(claimed)});
        break;
      case files::LeftCopy::Outcome::Damaged:
        TellDamaged(claimed, left.reason);
        break;
      case files::LeftCopy::Outcome::Unreadable:
        TellUnreadable(claimed, left.reason);
        break;
    }
  }
  // Newest change first: a list changed at 14:32 is offered before one changed at 14:05. Copies
  // with equal times keep the order in which they were claimed.
  std::stable_sort(offers.begin(), offers.end(),
                   [](const Offer& a, const Offer& b) { return a.copy.changed > b.copy.changed; });
  return offers;
}

}  // namespace

QString RestoreQuestionText(const files::RecoveryCopy& copy) {
  const QString file = copy.file.isEmpty() ? QStringLiteral("neuložený seznam") : Native(copy.file);
  // The three texts go in by one arg call, which fills the places in a single pass: a "%2" inside
  // a file's name stays as it is. With chained calls it would be taken for a place to fill.
  return QStringLiteral(
             "Statistika nebyla minule řádně ukončena. Obnovit neuložený seznam?\n\n"
             "Soubor: %1\nPočet položek: %2\nPoslední změna: %3")
      .arg(file, QString::fromStdString(core::IntToStr(std::ssize(copy.items))),
           copy.changed.toLocalTime().toString(QStringLiteral("d. M. yyyy 'v' H:mm")));
}

std::vector<std::unique_ptr<TForm1>> OfferLeftLists(TForm1& first, bool firstIsFree) {
  std::vector<std::unique_ptr<TForm1>> opened;
  // Starts as true when the first window is already in use, so that even the first list restored
  // gets a new one. With a free first window and two lists restored, the newer goes into it and
  // the older into a new window.
  bool firstTaken = !firstIsFree;
  // The copies are all read before the first question, so messages about damaged or unreadable
  // ones come ahead of it.
  for (Offer& offer : ReadLeftCopies()) {
    // Stands before the switch, so it leaves the loop: the remaining copies are neither asked
    // about nor removed.
    if (process::TerminationRequested()) break;
    switch (AskToRestore(offer.copy, &first)) {
      case RestoreAnswer::Restore: {
        TForm1* window = &first;
        if (firstTaken) {
          opened.push_back(std::make_unique<TForm1>());
          // The pointer stays valid when the vector grows, since the vector holds only the owners
          // and the windows themselves do not move.
          window = opened.back().get();
          window->show();
        }
        // Set before the restoring, so that a window whose restoring threw halfway is not used for
        // the next list.
        firstTaken = true;
        // An exception is shown in the error box and ends here, so the next copies are still
        // offered.
        RunGuarded([&] { window->RestoreList(std::move(offer.copy), std::move(offer.claimed)); });
        break;
      }
      case RestoreAnswer::Discard:
        // An empty reason means the copy was removed; a failure is told and the loop goes on to
        // the next copy.
        if (const QString reason = offer.claimed.Remove(); !reason.isEmpty()) {
          ShowErrorBox(QStringLiteral("Obnovovací kopii „%1“ nelze odstranit (%2).")
                           .arg(Native(offer.claimed.Path()), reason));
        }
        break;
      case RestoreAnswer::Later:
        break;
    }
  }
  return opened;
}

}  // namespace statistika::ui
