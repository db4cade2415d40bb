// SPDX-License-Identifier: MIT
// The blink of the save button and the credit line.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <map>
#include <set>

#include "ui/components.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

TEST(TTimerTest, SwitchingOnARunningTimerKeepsItsInterval) {
  TTimer timer(100, true, nullptr);
  QTest::qSleep(40);  // no event is processed, so the timer cannot fire meanwhile
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.isActive());
  EXPECT_LE(timer.remainingTime(), 65);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.isActive());
}

bool BlinkOver(const TForm1& form) {
  return !form.Timer1->isActive() && !form.Timer2->isActive() && !form.Button2->Greyed();
}

TEST_F(WindowTest, ChangeOfValueFieldBlinksSaveButton) {
  TypeInto(form_->Edit2, QStringLiteral("1"));
  EXPECT_TRUE(form_->Timer1->isActive());
  EXPECT_FALSE(form_->Timer2->isActive());
  // The first tick greys the caption and starts the blink's end.
  ASSERT_TRUE(QTest::qWaitFor([this] { return form_->Button2->Greyed(); }, 2000));
  EXPECT_TRUE(form_->Timer2->isActive());
  EXPECT_TRUE(form_->Button2->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([this] { return BlinkOver(*form_); }, 3000));
}

// A person types a value and clicks at once: every click stores, whatever the blink shows.
TEST_F(WindowTest, ClickDuringTheBlinkStores) {
  Click(form_->Button1);
  for (const int value : {99, 98, 97, 96, 95, 94, 93, 92}) {
    TypeInto(form_->Edit2, QString::number(value));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form_->Button2->Greyed(); }, 2000));
    Click(form_->Button2);
    EXPECT_EQ(form_->List().Value(1), value);
    EXPECT_EQ(form_->Edit3->text(), QString::number(value));
  }
}

// The keyboard reaches the button in its blink, and Space presses it.
TEST_F(WindowTest, BlinkingButtonKeepsTheFocus) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  Click(form_->Button1);
  TypeInto(form_->Edit2, QStringLiteral("42"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return form_->Button2->Greyed(); }, 2000));
  QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form_->Button2);
  EXPECT_TRUE(form_->Button2->Greyed());
  QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
  EXPECT_EQ(form_->List().Value(1), 42);
}

// Greyed, the enabled button is drawn exactly as the disabled one; its caption is then another
// colour than in its ordinary look.
TEST_F(WindowTest, GreyedCaptionLooksLikeADisabledButton) {
  TBlinkButton* button = form_->Button2;
  const QImage ordinary = button->grab().toImage();
  button->SetGreyed(true);
  const QImage greyed = button->grab().toImage();
  button->SetGreyed(false);
  button->setEnabled(false);
  const QImage disabled = button->grab().toImage();
  EXPECT_EQ(greyed, disabled);
  EXPECT_NE(greyed, ordinary);
}

// Storing puts back the value's normal form: the same text is no change and starts no blink,
// «5,0» becoming «5» is one.
TEST_F(WindowTest, OnlyAChangedTextStartsTheBlink) {
  AddItem(QStringLiteral("5"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return BlinkOver(*form_); }, 3000));
  Click(form_->Button2);
  EXPECT_FALSE(form_->Timer1->isActive());

  TypeInto(form_->Edit2, QStringLiteral("5,0"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return BlinkOver(*form_); }, 3000));
  Click(form_->Button2);
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("5"));
  EXPECT_TRUE(form_->Timer1->isActive());
}

// The colours found in each 14-pixel cell of the credit line, apart from the window's own.
// The cells start 1 pixel down: their top row lies under Button5's bottom edge.
class CreditLineTest : public WindowTest {
 protected:
  std::map<int, std::set<QRgb>> InkByPosition(QPoint firstCell) {
    const QImage shot = form_->grab().toImage();
    const QRgb ground = form_->palette().color(QPalette::Window).rgb();
    std::map<int, std::set<QRgb>> ink;
    for (int position = 1; position <= kCreditLength; ++position) {
      const int left = firstCell.x() + 14 * (position - 1);
      for (int x = left; x < left + 14 && x < shot.width(); ++x) {
        for (int y = firstCell.y() + 1; y < firstCell.y() + 14 && y < shot.height(); ++y) {
          const QRgb pixel = shot.pixel(x, y) | 0xFF000000u;
          if (pixel != ground) ink[position].insert(pixel);
        }
      }
    }
    return ink;
  }

  void Step(int times) {
    for (int i = 0; i < times; ++i) form_->Timer3Timer();
  }

  static bool Blank(int position) {
    return kCreditText[static_cast<std::size_t>(position - 1)] == u' ';
  }
};

TEST_F(CreditLineTest, CharactersAppearOneByOneInTheTextColour) {
  const QPoint first(264, 552);  // (800 div 2) − 150 + 14, 600 − 48
  const QRgb text = form_->palette().color(QPalette::WindowText).rgb();
  Step(3);
  auto ink = InkByPosition(first);
  EXPECT_EQ(ink.size(), 2u);  // "©", the blank, "t"
  EXPECT_EQ(ink[1], std::set<QRgb>{text});
  EXPECT_EQ(ink[3], std::set<QRgb>{text});

  Step(17);
  ink = InkByPosition(first);
  for (int position = 1; position <= kCreditLength; ++position) {
    if (Blank(position)) {
      EXPECT_EQ(ink.count(position), 0u) << position;
    } else {
      EXPECT_EQ(ink[position], std::set<QRgb>{text}) << position;
    }
  }

  // The second pass begins in a shade of red, the rest of the line as it was.
  Step(1);
  ink = InkByPosition(first);
  ASSERT_EQ(ink[1].size(), 1u);
  const QColor shade(*ink[1].begin());
  EXPECT_EQ(shade.green(), 0);
  EXPECT_EQ(shade.blue(), 0);
  EXPECT_EQ(ink[3], std::set<QRgb>{text});
}

TEST_F(CreditLineTest, ResizingMovesTheLine) {
  Step(3);
  form_->resize(900, 700);
  Step(1);
  EXPECT_TRUE(InkByPosition({264, 552}).empty());
  // Position 4 of a line that now starts at (908 div 2) − 150 + 14, 734 − 48.
  auto ink = InkByPosition({318, 686});
  EXPECT_EQ(ink.size(), 1u);
  EXPECT_EQ(ink.count(4), 1u);
}

}  // namespace

}  // namespace statistika::ui
