// SPDX-License-Identifier: MIT
// The keyboard: the buttons' Alt keys, the value field's arrow keys, and the arrow buttons that
// step on while held down.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

#include "ui/components.h"
#include "ui/layout.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

class KeyboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // A key as a person presses it: into the window, to whatever has the keyboard.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }

  std::vector<QPushButton*> Buttons() const {
    return {form_->Button1, form_->Button2, form_->Button3, form_->BitBtn1,
            form_->BitBtn2, form_->Button4, form_->Button5};
  }
};

struct Mnemonic {
  Qt::Key letter;
  const char* button;
  const char* caption;  // as it reads
};

const Mnemonic kMnemonics[] = {
    {Qt::Key_P, "Button1", "Přidat položku"},
    {Qt::Key_U, "Button2", "Uložit položku"},
    {Qt::Key_O, "Button3", "Odebrat položku"},
    {Qt::Key_N, "BitBtn1", "Nahoru"},
    {Qt::Key_D, "BitBtn2", "Dolů     "},
    {Qt::Key_Z, "Button4", "Zobrazit seznam položek"},
    {Qt::Key_R, "Button5", "Přepnout na histogram"},
};

// Each Alt key presses its button and no other, wherever the keyboard is; the captions read as
// designed.
TEST_F(KeyboardTest, AltKeysPressTheirButtons) {
  PasteValues({1, 2, 3});
  for (const Mnemonic& row : kMnemonics) {
    SCOPED_TRACE(row.button);
    auto* button = form_->findChild<QPushButton*>(QString::fromUtf8(row.button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(WithoutMnemonic(button->text()), QString::fromUtf8(row.caption));
    std::map<QPushButton*, std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* any : Buttons()) {
      clicks[any] = std::make_unique<QSignalSpy>(any, &QPushButton::clicked);
    }
    form_->Edit2->setFocus();
    Press(row.letter, Qt::AltModifier);
    // The press is shown for a moment before the click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks[button]->count() == 1; }, 2000));
    for (QPushButton* any : Buttons()) {
      EXPECT_EQ(clicks[any]->count(), any == button ? 1 : 0) << any->objectName().toStdString();
    }
  }
}

// No Alt key is one that Qt or the window already uses for something else, nor taken twice.
TEST_F(KeyboardTest, AltKeysCollideWithNoOtherKey) {
  QList<QKeySequence> taken;
  for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
    taken << QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key));
  }
  for (const QAction* action : form_->actions()) taken << action->shortcuts();
  for (const Mnemonic& row : kMnemonics) {
    const QKeySequence alt(Qt::ALT | row.letter);
    EXPECT_FALSE(taken.contains(alt)) << alt.toString().toStdString();
    taken << alt;
  }
}

// The keys in the value field, from item 3 of 5; each step selects the value, ready to be typed
// over.
TEST_F(KeyboardTest, ArrowKeysInTheValueFieldStepThroughTheList) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* position;
    const char* value;
  };
  const Step steps[] = {
      {Qt::Key_Up, Qt::NoModifier, "4 z 5", "40"},
      {Qt::Key_Up, Qt::NoModifier, "5 z 5", "50"},
      {Qt::Key_Up, Qt::NoModifier, "5 z 5", "50"},  // the last item stays
      {Qt::Key_Down, Qt::NoModifier, "4 z 5", "40"},
      {Qt::Key_Home, Qt::ControlModifier, "1 z 5", "10"},
      {Qt::Key_Down, Qt::NoModifier, "1 z 5", "10"},  // the first item stays
      {Qt::Key_Up, Qt::KeypadModifier, "2 z 5", "20"},
      {Qt::Key_End, Qt::ControlModifier, "5 z 5", "50"},
  };
  PasteValues({10, 20, 30, 40, 50});
  form_->Edit2ItemKey(ItemKey::First);
  form_->Edit2ItemKey(ItemKey::Up);
  form_->Edit2ItemKey(ItemKey::Up);
  ASSERT_EQ(form_->Edit1->text(), QStringLiteral("3 z 5"));
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(step.modifiers | step.key).toString().toStdString());
    form_->Edit2->setFocus();
    form_->Edit2->setCursorPosition(0);
    Press(step.key, step.modifiers);
    EXPECT_EQ(form_->Edit1->text(), QString::fromUtf8(step.position));
    EXPECT_EQ(form_->Edit2->text(), QString::fromUtf8(step.value));
    EXPECT_EQ(form_->Edit2->selectedText(), QString::fromUtf8(step.value));
  }
  // Home and End without Ctrl stay the field's own.
  form_->Edit2->setCursorPosition(1);
  Press(Qt::Key_Home);
  EXPECT_EQ(form_->Edit2->cursorPosition(), 0);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("5 z 5"));
}

// As the buttons do on an empty list.
TEST_F(KeyboardTest, ArrowKeysOnAnEmptyListFindNoItem) {
  for (const QKeyCombination key :
       {Qt::Key_Up | Qt::NoModifier, Qt::Key_Down | Qt::NoModifier,
        Qt::Key_Home | Qt::ControlModifier, Qt::Key_End | Qt::ControlModifier}) {
    form_->Edit2->setFocus();
    Press(key.key(), key.keyboardModifiers());
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("0 z 0"));
    EXPECT_EQ(form_->List().Current(), 0);
  }
}

// Held down, "Nahoru" and "Dolů" step on until they are let go, as a scroll bar's arrows do.
TEST_F(KeyboardTest, ArrowButtonsRepeatWhileHeld) {
  PasteValues(std::vector<int>(30, 7));
  struct Held {
    QPushButton* button;
    int from;
    bool upwards;
  };
  for (const Held& held : {Held{form_->BitBtn1, 1, true}, Held{form_->BitBtn2, 30, false}}) {
    SCOPED_TRACE(held.button->objectName().toStdString());
    form_->Edit2ItemKey(held.upwards ? ItemKey::First : ItemKey::Last);
    ASSERT_EQ(form_->List().Current(), held.from);
    QTest::mousePress(held.button, Qt::LeftButton);
    const int far = held.upwards ? held.from + 4 : held.from - 4;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return held.upwards ? form_->List().Current() >= far : form_->List().Current() <= far;
        },
        5000));
    QTest::mouseRelease(held.button, Qt::LeftButton);
    const int letGo = form_->List().Current();
    QTest::qWait(3 * held.button->autoRepeatInterval());
    EXPECT_EQ(form_->List().Current(), letGo);
    // Let go, the keyboard is on the value, as after a click.
    EXPECT_EQ(QApplication::focusWidget(), form_->Edit2);
    EXPECT_EQ(form_->Edit2->selectedText(), QStringLiteral("7"));
  }
}

}  // namespace

}  // namespace statistika::ui
