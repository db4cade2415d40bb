// SPDX-License-Identifier: MIT
// A window in a working directory of its own, driven as a person would, with every message box
// it opens recorded and closed.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <deque>
#include <memory>
#include <ostream>
#include <vector>

#include "ui/Unit1.h"
#include "working_folder.h"

class QAbstractButton;
class QLineEdit;

namespace statistika::ui {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  int buttons;
  QStringList buttonTexts;  // in the order the box shows them
};

// Watches for modal message boxes and answers each with its OK button, or with Escape where it
// has none, so that no test is ever left waiting on one.
class BoxCloser {
 public:
  BoxCloser();
  const std::vector<SeenBox>& Seen() const { return seen_; }
  void Forget() { seen_.clear(); }
  // The boxes from now on are answered with this button where they have it.
  void AnswerWith(QMessageBox::StandardButton button) { answer_ = button; }
  // The next boxes are answered with these buttons in turn, and the later ones as AnswerWith says.
  void AnswerInTurn(std::vector<QMessageBox::StandardButton> buttons) {
    inTurn_.assign(buttons.begin(), buttons.end());
  }

  // Succeeds when exactly one box was seen since the last Forget(): with this icon and text,
  // one OK button and the application title as caption.
  ::testing::AssertionResult ShowedOne(QMessageBox::Icon icon, const QString& text) const;

 private:
  void CloseOpenBox();

  QTimer timer_;
  std::vector<SeenBox> seen_;
  QMessageBox::StandardButton answer_ = QMessageBox::Ok;
  std::deque<QMessageBox::StandardButton> inTurn_;
};

// The introductory text most tests start with: UTF-8 with a byte-order mark.
extern const QByteArray kSampleIntro;
extern const QString kSampleIntroText;

class WindowFixture : public InWorkingFolder {
 protected:
  void TearDown() override;

  // Writes "uvod.txt" into the window's working directory.
  void WriteIntro(const QByteArray& bytes);
  QString IntroPath() const;
  // Creates the window and shows it. Its credit line is stopped, so that the tests that look
  // at it can step it themselves.
  TForm1& Open();

  void Click(QAbstractButton* button);
  // Selects the field's text and types over it.
  void TypeInto(QLineEdit* field, const QString& text);
  // Types a value into Edit2 and presses "Uložit položku".
  void Store(const QString& text);
  // Presses "Přidat položku" and stores a value into the new item.
  void AddItem(const QString& text);
  // Pastes the values as one column into the value field: the quick way to a long list.
  void PasteValues(const std::vector<int>& values);
  // Pastes zeros until the list holds count items.
  void FillUpTo(int count);

  QColor ChartPixel(int x, int y) const;
  // The seven result fields in the order Součet, Aritmetický průměr, Geometrický průměr, Min,
  // Max, Medián, Modus.
  std::vector<QString> Results() const;
  QStringList PanelLines() const;
  // The window's title as the title bar shows it: the placeholder "[*]" as "*" where the window
  // is marked modified and as nothing elsewhere, a doubled "[*][*]" as "[*]".
  QString ShownTitle() const;
  // The item report's lists: the panel's lines from "Seznam jednotlivých položek" on, after the
  // section of further figures.
  QStringList ItemLines() const;

  BoxCloser boxes_;
  // Where the window looks for a sample introductory text: nowhere, unless a test says so.
  QStringList sampleIntroPaths_;
  std::unique_ptr<TForm1> form_;
  bool creditWasRunning_ = false;
};

// The window opened on the sample introductory text.
class WindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    WriteIntro(kSampleIntro);
    Open();
  }
};

// Colours of the charts.
inline const QColor kChartGreen(0, 128, 0);
inline const QColor kChartRed(255, 0, 0);
inline const QColor kChartBlue(0, 0, 255);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

}  // namespace statistika::ui

// Readable failure messages, found by GoogleTest beside the Qt types they print.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);
