// SPDX-License-Identifier: MIT
// The list kept in a file: a new list, an opened one, saving it, the title that names its file,
// the question before a list with unsaved changes is put away, and the context menus that offer
// these commands.
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <string>

#include "core/list_text.h"
#include "files/whole_file.h"
#include "process/termination_signal.h"
#include "ui/Unit1.h"
#include "ui/chart_menu.h"
#include "ui/components.h"
#include "ui/list_reading_boxes.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

// Qt's names for the text panel's own entries that its menu keeps.
constexpr char kCopyActionName[] = "edit-copy";
constexpr char kSelectAllActionName[] = "select-all";

// The platform's keys for the command; Ctrl+Shift+S saves as on desktops that name no key for it.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey key) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty() && key == QKeySequence::SaveAs)
    keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  return keys;
}

QAction* ListAction(QWidget* form, const QString& text, QKeySequence::StandardKey key) {
  auto* action = new QAction(text, form);
  action->setShortcuts(KeysOf(key));
  // Its shortcut works in the whole window, not only in a menu that shows the action.
  form->addAction(action);
  return action;
}

}  // namespace

void TForm1::CreateListActions() {
  NewAction = ListAction(this, QStringLiteral("Nový seznam"), QKeySequence::New);
  OpenAction = ListAction(this, QStringLiteral("Otevřít seznam…"), QKeySequence::Open);
  SaveAction = ListAction(this, QStringLiteral("Uložit seznam"), QKeySequence::Save);
  SaveAsAction = ListAction(this, QStringLiteral("Uložit seznam jako…"), QKeySequence::SaveAs);
  connect(NewAction, &QAction::triggered, this, [this] { RunGuarded([this] { NewList(); }); });
  connect(OpenAction, &QAction::triggered, this, [this] { RunGuarded([this] { OpenList(); }); });
  connect(SaveAction, &QAction::triggered, this, [this] { RunGuarded([this] { SaveList(); }); });
  connect(SaveAsAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { SaveListAs(); }); });
  connect(history_, &QUndoStack::indexChanged, this, [this] { ShowTitle(); });
  // The chart is saved where the lists are.
  Image1->SetFileQuestion([this](QWidget& parent) { return AskChartFile(parent, StartFolder()); });
  CreatePrintActions();

  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const std::unique_ptr<QMenu> menu(CreatePanelMenu(at));
    menu->exec(Memo1->viewport()->mapToGlobal(at));
  });
}

void TForm1::NewList() {
  if (!AskToKeepChanges()) return;
  ReplaceList({});
  FocusValueField();
}

void TForm1::OpenList() {
  if (!AskToKeepChanges()) return;
  const QString path = dialogs_->FileToOpen(this, StartFolder());
  if (!path.isEmpty()) OpenListFile(path);
}

void TForm1::OpenListFile(const QString& path) {
  const std::optional<QByteArray> text = ReadListFileOrTell(path, files::kListNotOpened);
  if (!text) return;
  std::optional<files::ListText> read =
      ReadListTextOrWarn(std::string_view(text->constData(), text->size()),
                         core::ItemList::kCapacity, files::kListNotOpened);
  if (!read) return;
  const QFileInfo file(path);
  lastFolder_ = file.absolutePath();
  ReplaceList(std::move(read->values), {file.absoluteFilePath(), std::move(read->heading)});
}

void TForm1::StartWithListFile(const QString& path) {
  RunGuarded([&] { OpenListFile(path); });
  // Ctrl+Z would otherwise take the window back to an empty list it never showed. The list
  // shown is the file's as it was opened, in the history's first state.
  history_->clear();
  document_.saved = CurrentState();
  ShowTitle();
}

bool TForm1::SaveList() {
  if (document_.file.isEmpty()) return SaveListAs();
  return SaveListFile(document_.file);
}

bool TForm1::SaveListAs() {
  const QString suggested =
      document_.file.isEmpty() ? QDir(StartFolder()).filePath(QString::fromUtf8(kSuggestedListName))
                               : document_.file;
  const QString path = dialogs_->FileToSave(this, suggested);
  if (path.isEmpty()) return false;
  return SaveListFile(path);
}

bool TForm1::SaveListFile(const QString& path) {
  const std::string text = core::ListFileText(list_.Items(), document_.heading);
  const QString reason = files::WriteWholeFile(path, QByteArrayView(text.data(), std::ssize(text)));
  if (!reason.isEmpty()) {
    ShowErrorBox(QStringLiteral("Seznam nelze uložit do „%1“ (%2).")
                     .arg(QDir::toNativeSeparators(path), reason));
    return false;
  }
  KeepListIn(path);
  return true;
}

void TForm1::KeepListIn(const QString& path) {
  const QFileInfo file(path);
  document_.file = file.absoluteFilePath();
  document_.saved = CurrentState();
  // Any other state of the history that belonged to this file is no longer what it holds.
  document_.write = ++lastWrite_;
  fileWrites_.insert(document_.file, lastWrite_);
  lastFolder_ = file.absolutePath();
  ShowTitle();
  UpdateRecoveryCopy();
}

bool TForm1::HasUnsavedChanges() const {
  const bool fileHoldsIt =
      document_.file.isEmpty() || fileWrites_.value(document_.file) == document_.write;
  if (CurrentState() == document_.saved && fileHoldsIt) return false;
  return !document_.file.isEmpty() || list_.Count() > 0;
}

bool TForm1::AskToKeepChanges() {
  // An emptied list leaves nothing that a question could keep.
  if (!HasUnsavedChanges() || list_.Count() == 0) return true;
  const QString name = document_.file.isEmpty() ? QString() : QFileInfo(document_.file).fileName();
  switch (AskToSaveChanges(name)) {
    case SaveAnswer::Save:
      return SaveList();
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

void TForm1::ShowTitle() {
  const QString program = QString::fromUtf8(kProgramTitle);
  if (document_.file.isEmpty()) {
    setWindowTitle(program + QStringLiteral("[*]"));
  } else {
    // "[*]" in a file's name is doubled, which the title shows as it is.
    QString name = QFileInfo(document_.file).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] – ") + program);
  }
  setWindowModified(HasUnsavedChanges());
}

QString TForm1::StartFolder() const {
  return lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
}

void TForm1::AddListCommands(QMenu& menu, QAction* before) {
  menu.insertActions(before, {NewAction, OpenAction, SaveAction, SaveAsAction});
  menu.insertSeparator(before);
  menu.insertActions(before, {PrintAction, SavePdfAction});
  menu.insertSeparator(before);
  menu.insertActions(before, {UndoAction, RedoAction});
  menu.insertSeparator(before);
  menu.insertAction(before, CopyResultsAction);
}

QMenu* TForm1::CreateWindowMenu() {
  auto* menu = new QMenu(this);
  AddListCommands(*menu, nullptr);
  return menu;
}

QMenu* TForm1::CreatePanelMenu(const QPoint& at) {
  QMenu* menu = Memo1->createStandardContextMenu(at);
  // The panel shows text to read: of its own entries it keeps only those that read.
  QAction* firstKept = nullptr;
  for (QAction* action : menu->actions()) {
    const QString name = action->objectName();
    if (name == QLatin1String(kCopyActionName) || name == QLatin1String(kSelectAllActionName)) {
      if (firstKept == nullptr) firstKept = action;
    } else {
      menu->removeAction(action);
    }
  }
  AddListCommands(*menu, firstKept);
  menu->insertSeparator(firstKept);
  return menu;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(CreateWindowMenu());
  menu->exec(event->globalPos());
  event->accept();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A logout does not wait for an answer.
  if (process::TerminationRequested()) {
    EndRecoveryCopy();
    event->accept();
    return;
  }
  const bool closes = AskToKeepChanges();
  // A logout while the question waited closes the question first, and then the window.
  if (closes || process::TerminationRequested()) {
    EndRecoveryCopy();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace statistika::ui
