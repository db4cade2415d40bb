// SPDX-License-Identifier: MIT
// The program's one window, Form1, with its 34 components and their event handlers.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "core/item_list.h"
#include "core/statistics.h"
#include "ui/credit_line.h"
#include "ui/value_edit.h"

// The window speaks of the item list, the number text and the statistics by their short names.
namespace core = statistika::core;

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TImage;
class TTimer;

// The unit's state, beside the window from start to exit. The chart mode is not here: it is the
// caption of Button5.
namespace Unit1 {
extern core::ItemList List;     // the items the user builds
extern core::Statistics Stats;  // the figures of the last recalculation
extern CreditMarquee Credit;    // the credit line and its position
}  // namespace Unit1

// The timers' intervals: the save button blinks in steps of 100 ms until 500 ms after the
// blink's first step; the credit line writes a character every 100 ms.
inline constexpr int kBlinkStepMs = 100;
inline constexpr int kBlinkLengthMs = 500;
inline constexpr int kCreditStepMs = 100;

// The captions of Button5, which names the chart a press switches to.
inline constexpr char kShowHistogramCaption[] = "Přepnout na histogram";  // value chart shown
inline constexpr char kShowValuesCaption[] = "Přepnout na graf hodnot";   // histogram shown

class TForm1 : public QWidget {
 public:
  // Builds the window from its layout and runs FormCreate. A new window starts from an empty
  // list, fresh statistics and the credit line's first position.
  explicit TForm1(QWidget* parent = nullptr);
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
  QPlainTextEdit* Memo1;  // the text panel
  QLineEdit* Edit1;       // position
  QPushButton* Button1;   // "Přidat položku"
  QPushButton* Button2;   // "Uložit položku"
  TValueEdit* Edit2;      // value
  QPushButton* Button3;   // "Odebrat položku"
  QPushButton* BitBtn1;   // "Nahoru"
  QPushButton* BitBtn2;   // "Dolu"
  QLineEdit* Edit3;       // sum
  QLineEdit* Edit4;       // arithmetic mean
  QLineEdit* Edit5;       // geometric mean
  QPushButton* Button4;   // "Zobrazit seznam položek"
  QLineEdit* Edit6;       // minimum
  QLineEdit* Edit7;       // maximum
  QLineEdit* Edit8;       // median
  QLineEdit* Edit9;       // modus
  QPushButton* Button5;   // chart toggle
  TTimer* Timer1;         // blink of Button2
  TTimer* Timer2;         // end of the blink
  TTimer* Timer3;         // credit line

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

  // Lists pasted into Edit2 or dropped onto the window (list_paste.cpp): every number becomes
  // an item, or none does.
  void PasteList(const QString& text);
  void DropListFile(const QString& path);

  // The item report (item_report.cpp).
  void Button4Click();

  // Timed effects (timed_effects.cpp).
  void Edit2Change();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateComponents();
  void WireEvents();
  void SetHint(std::string_view control);
  void WireListInput();
  void AddListText(std::string_view utf8);

  void ShowCurrentItem();
  // Runs a change of the list together with its recalculation. When a figure of the changed
  // list does not fit a double, the change is undone: the list and its figures are as before,
  // Edit1 and Edit2 show the current item again, and a FigureOverflow is thrown that tells what
  // was not done, e.g. "Součet položek přesahuje rozsah reálných čísel, položka nebyla
  // uložena". notDone is that clause, in UTF-8, without the comma and the full stop.
  void UndoOnOverflow(std::string_view notDone, const std::function<void()>& change);
  void Recalculate();
  void DrawValueChart();
  void DrawHistogramChart();
  void StepCreditMarquee();
};
