// SPDX-License-Identifier: MIT
// The program's one window, Form1, with its 38 components and their event handlers.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/item_list.h"
#include "core/statistics.h"
#include "files/intro_text.h"
#include "files/recovery_folder.h"
#include "files/recovery_writer.h"
#include "ui/credit_line.h"
#include "ui/list_dialogs.h"
#include "ui/list_document.h"
#include "ui/list_import.h"
#include "ui/list_steps.h"
#include "ui/value_edit.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QAction;
class QMenu;
class QTimer;
class QUndoStack;

namespace statistika::ui {
class TBlinkButton;
class TImage;
class TTimer;

// The timers' intervals: the save button blinks in steps of 100 ms until 500 ms after the
// blink's first step; the credit line writes a character every 100 ms.
inline constexpr int kBlinkStepMs = 100;
inline constexpr int kBlinkLengthMs = 500;
inline constexpr int kCreditStepMs = 100;
// A list with unsaved items is copied for recovery at most this long after a change.
inline constexpr int kRecoveryCopyMs = 2000;

// The window's title; a list kept in a file puts the file's name before it. A "*" marks changes
// since the list was last saved or opened.
inline constexpr char kProgramTitle[] = "Statistické výpočty";

// The captions of Button5, which names the chart a press switches to; Alt+R presses it.
inline constexpr char kShowHistogramCaption[] = "Přepnout na histog&ram";  // value chart shown
inline constexpr char kShowValuesCaption[] = "Přepnout na g&raf hodnot";   // histogram shown

class TForm1 : public QWidget {
 public:
  // Builds the window from its layout and runs FormCreate. A new window starts from an empty
  // list, fresh statistics and the credit line's first position. Where the working directory
  // has no introductory text, the first of sampleIntroPaths that exists is shown.
  explicit TForm1(QStringList sampleIntroPaths = files::SampleIntroPaths());
  ~TForm1() override;

  // Components, in creation order.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  TImage* Image1;  // the chart surface
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;             // "Sm. odchylka:"
  QLabel* Label15;             // "Rozptyl:"
  QPlainTextEdit* Memo1;       // the text panel
  QLineEdit* Edit1;            // position
  QPushButton* Button1;        // "Přidat položku"
  TBlinkButton* Button2;       // "Uložit položku"
  TValueEdit* Edit2;           // value
  QPushButton* Button3;        // "Odebrat položku"
  QPushButton* BitBtn1;        // "Nahoru"
  QPushButton* BitBtn2;        // "Dolů"
  QLineEdit* Edit3;            // sum
  QLineEdit* Edit4;            // arithmetic mean
  QLineEdit* Edit5;            // geometric mean
  QPushButton* Button4;        // "Zobrazit seznam položek"
  QLineEdit* Edit6;            // minimum
  QLineEdit* Edit7;            // maximum
  QLineEdit* Edit8;            // median
  QLineEdit* Edit9;            // modus
  QLineEdit* Edit10;           // sample standard deviation
  QLineEdit* Edit11;           // sample variance
  QPushButton* Button5;        // chart toggle
  TTimer* Timer1;              // blink of Button2
  TTimer* Timer2;              // end of the blink
  TTimer* Timer3;              // credit line
  QTimer* RecoveryTimer;       // the recovery copy, kRecoveryCopyMs after a change
  QAction* UndoAction;         // "Zpět", Ctrl+Z
  QAction* RedoAction;         // "Znovu", Ctrl+Shift+Z and Ctrl+Y
  QAction* NewAction;          // "Nový seznam", Ctrl+N
  QAction* OpenAction;         // "Otevřít seznam…", Ctrl+O
  QAction* SaveAction;         // "Uložit seznam", Ctrl+S
  QAction* SaveAsAction;       // "Uložit seznam jako…", Ctrl+Shift+S
  QAction* CopyResultsAction;  // "Kopírovat výsledky", Ctrl+Shift+C
  QAction* PrintAction;        // "Tisk…", Ctrl+P
  QAction* SavePdfAction;      // "Uložit jako PDF…", Ctrl+Shift+P

  // Start-up (Unit1.cpp).
  void FormCreate();
  void LoadIntroText();

  // Commands (commands.cpp).
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void Button5Click();
  // Up and Down step as BitBtn1 and BitBtn2 do; Ctrl+Home and Ctrl+End go to the first and the
  // last item.
  void Edit2ItemKey(ItemKey key);

  // Lists pasted into Edit2 or dropped onto the window (list_paste.cpp): every number becomes
  // an item, or none does; of a table or a workbook the column the person chooses.
  void PasteList(const QString& text);
  void DropListFile(const QString& path);

  // The items replace the list, the last one current, and the document the list's file, as one
  // step of the history; no items give the empty list, with the window as at start.
  void ReplaceList(std::vector<double> items, ListDocument document = {});
  // Every change of the list, to be taken back and made again.
  QUndoStack& History() { return *history_; }

  // The list kept in a file (list_keeping.cpp). The title names the file and marks changes
  // since it was last saved or opened. Nový and Otevřít first ask whether to save a list with
  // such changes (AskToKeepChanges).
  void NewList();
  void OpenList();
  // False when the list was not saved: the dialog was cancelled or the file not written.
  bool SaveList();
  bool SaveListAs();
  // The file's numbers replace the list, as a dropped file's are read; asks nothing first. Of a
  // table or a workbook, the column chosen; saving it then asks for a text file of its own.
  void OpenListFile(const QString& path);
  // The file given on the command line, opened as OpenListFile does and shown in the error box
  // when it cannot be; the list it brings is where the history starts.
  void StartWithListFile(const QString& path);
  // Writes the list to the file, or shows why it cannot and changes nothing.
  bool SaveListFile(const QString& path);
  // The file the list came from or went to last; empty for a list that never did.
  const QString& ListFile() const { return document_.file; }
  // Whether the list has changed since it was last opened or saved, or its file has since been
  // written with another list. A list that never went to a file has nothing to save while it is
  // empty.
  bool HasUnsavedChanges() const;
  void SetFileDialogs(std::unique_ptr<ListFileDialogs> dialogs) { dialogs_ = std::move(dialogs); }
  // The context menus: the list's commands, the history's and Kopírovat výsledky; the text
  // panel's adds its own Kopírovat and Vybrat vše. at is a point of the panel's viewport.
  QMenu* CreateWindowMenu();
  QMenu* CreatePanelMenu(const QPoint& at);

  // The list's description on paper and as a PDF (print_commands.cpp). Neither changes the list,
  // its history or its file. False when nothing was printed or saved.
  bool PrintList();
  bool SaveListPdf();
  // Writes the PDF to the file, or shows why it cannot.
  bool SaveListPdfFile(const QString& path);

  // The item report (item_report.cpp): the further figures and the items.
  void Button4Click();
  // Every figure of the window and of the report onto the clipboard, a line "name<Tab>text"
  // each (results_copy.cpp); nothing for an empty list.
  void CopyResults();

  // The recovery copy of a list with unsaved items (recovery_keeping.cpp): written within
  // kRecoveryCopyMs of a change, removed as soon as nothing is unsaved (saved, a new list, the
  // changes discarded) and when the window closes; a logout writes it at once and keeps it.
  void RecoveryTimerTimer();
  // Returns once the copy is as the window last asked: written in a thread of its own, it may
  // still be on its way.
  void WaitForRecoveryCopy();
  // The list of a copy a gone window left (recovery_start.h), as that window showed it: its
  // items, heading, position and file, marked as changed since it was last saved; the window's
  // history starts from it. The window takes over the copy and its claim.
  void RestoreList(files::RecoveryCopy copy, files::ClaimedCopy claimed);

  // Timed effects (timed_effects.cpp).
  void Edit2Change();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();

  // The window's data, for reading.
  const core::ItemList& List() const { return list_; }
  const core::Statistics& Stats() const { return stats_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateComponents();
  // The glyph buttons' captions are black, as designed, on a button face where black reads,
  // and in the palette's button text on a dark one.
  void ColourGlyphCaptions();
  void CreateHistory();
  void CreateListActions();
  void CreateResultsAction();
  void AddListCommands(QMenu& menu, QAction* before);
  void CreatePrintActions();
  // The commands that need the list's figures (copy, print, PDF), greyed while it is empty.
  void EnableFigureCommands(bool enabled);
  // The list is the file's from now on: the title names it and shows no changes.
  void KeepListIn(const QString& path);
  // Before a command that puts the list away: a list with unsaved items asks whether to save
  // them. True when the command may go on: nothing to save, saved, or discarded; false when the
  // person cancels, or the save is cancelled or fails.
  bool AskToKeepChanges();
  void ShowTitle();
  QString StartFolder() const;
  // The PDF that printing to a file and Uložit jako PDF… suggest: the list's name with ".pdf" in
  // the folder of its file; "seznam.pdf" in the folder of the lists for a list without one.
  QString SuggestedPdfFile() const;
  void WireEvents();
  void WireListInput();
  void AddListText(std::string_view utf8);
  // The list taken in is added at the end as one step, and its note shown; nothing for none.
  void AppendList(const std::optional<ImportedList>& list);

  void ShowCurrentItem();
  // A value typed into an empty list becomes its first item.
  void StoreFirstItem(double value);
  // After a command that brings up an item the keyboard goes to its value, the whole text
  // selected, so that what the person types replaces it.
  void FocusValueField();
  // After a step of the history: the fields, the figures and the chart of the list as it is; an
  // empty list as at start.
  void ShowList();
  // The result fields and the chart as at start, for a list that has become empty.
  void ShowEmptyList();
  // Records a change that is already made and shown as the newest step of the history.
  void Record(ListStep* step);
  // The state the history is in, and the one the next recorded step will lead to.
  HistoryState CurrentState() const;
  HistoryState NextState() const { return lastState_ + 1; }
  ListStep::Refresh Refresher();
  // The position and value fields of an empty list as at start: "---", in the value field as
  // its placeholder.
  void ShowNoItem();
  // The current item, or none for an empty list.
  void ShowCurrentOrNoItem();
  // Runs a change of the list, computes its figures, records the step (null: the change is no
  // step) and shows the figures. When a figure of the changed list does not fit a double, the
  // change is taken back before it is recorded: the list and its figures are as before, Edit1
  // and Edit2 show the current item again, and a FigureOverflow is thrown that tells what was
  // not done, e.g. "Součet položek přesahuje rozsah reálných čísel, položka nebyla uložena".
  // notDone is that clause, in UTF-8, without the comma and the full stop.
  void ChangeList(std::string_view notDone, const std::function<void()>& change,
                  std::unique_ptr<ListStep> step);
  void Recalculate();
  void ComputeFigures();
  // The nine result fields, the chart and the introductory text of the figures just computed.
  void ShowFigures();
  void DrawValueChart();
  void DrawHistogramChart();
  void StepCreditMarquee();
  void CreateRecoveryCopy();
  bool HasUnsavedItems() const;
  // After a change: the copy removed when nothing is unsaved, otherwise written when the
  // interval that the first change since the last copy started is over.
  void UpdateRecoveryCopy();
  void WriteRecoveryCopy();
  void RemoveRecoveryCopy();
  // From the writer's thread, after each copy: the window tells a failure once.
  void CopyWritten(const QString& failure);
  void TellCopyFailure(const QString& failure);
  // The window closes: the copy stays at a logout, written as the list is now; else it goes.
  void EndRecoveryCopy();

  // The window's state from start to close. The chart mode is not here: it is the caption of
  // Button5.
  core::ItemList list_;         // the items the user builds
  core::Statistics stats_;      // the figures of the last recalculation
  CreditMarquee credit_;        // the credit line and its position
  files::IntroTextFile intro_;  // the introductory text, read again only when its file changed
  QUndoStack* history_;
  ListDocument document_;                 // the list's file
  HistoryState lastState_ = kStartState;  // the state the newest step recorded leads to
  QString lastFolder_;       // the folder of the file last opened or saved; empty before the first
  FileWrite lastWrite_ = 0;  // the window's writes of list files so far
  QHash<QString, FileWrite> fileWrites_;  // the last write into each file, by its absolute path
  std::unique_ptr<ListFileDialogs> dialogs_ = std::make_unique<DesktopListFileDialogs>();
  files::ClaimedCopy recoveryCopy_;  // claimed at the first copy written
  QDateTime lastChange_;             // of the list, for its copy
  bool copyFailureShown_ = false;    // until a copy is written again
  // After the claim, so that it ends first: what it was asked is done while the copy is claimed.
  files::RecoveryCopyWriter recoveryWriter_{
      [this](const QString& failure) { CopyWritten(failure); }};
};

}  // namespace statistika::ui
