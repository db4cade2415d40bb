// SPDX-License-Identifier: MIT
// Ctrl+Z and Ctrl+Y take back and make again every change of the list, pressed as a person
// presses them.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <string>
#include <vector>

#include "core/item_list.h"
#include "ui/components.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

enum class Op { Add, Store, Remove, Down, Paste, Undo, Redo, RedoCtrlY };

struct Command {
  Op op;
  const char* text = "";
};

struct HistoryCase {
  const char* name;
  std::vector<Command> commands;
  std::vector<double> items;
  const char* position;
  const char* value;
  const char* sum;
};

class HistoryTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // The keys go to the widget that has the focus, as a person's do.
  void Press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A message box just closed hands the activation back to the window.
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    focus->setFocus();
    QTest::keyClick(focus, key, modifiers);
  }
  void Undo(QWidget* focus) { Press(focus, Qt::Key_Z, Qt::ControlModifier); }
  void Redo(QWidget* focus) { Press(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

  void Run(const Command& c) {
    switch (c.op) {
      case Op::Add:
        Click(form_->Button1);
        break;
      case Op::Store:
        Store(QString::fromUtf8(c.text));
        break;
      case Op::Remove:
        Click(form_->Button3);
        break;
      case Op::Down:
        Click(form_->BitBtn2);
        break;
      case Op::Paste:
        form_->PasteList(QString::fromUtf8(c.text));
        break;
      case Op::Undo:
        Undo(form_->Button1);
        break;
      case Op::Redo:
        Redo(form_->Button1);
        break;
      case Op::RedoCtrlY:
        Press(form_->Button1, Qt::Key_Y, Qt::ControlModifier);
        break;
    }
  }

  std::vector<double> Items() const {
    return {form_->List().Items().begin(), form_->List().Items().end()};
  }
};

class History : public HistoryTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(History, BringsBackTheListAndItsFields) {
  const HistoryCase& c = GetParam();
  for (const Command& command : c.commands) Run(command);
  EXPECT_EQ(Items(), c.items);
  EXPECT_EQ(form_->Edit1->text(), QString::fromUtf8(c.position));
  EXPECT_EQ(form_->Edit2->text(), QString::fromUtf8(c.value));
  EXPECT_EQ(form_->Edit3->text(), QString::fromUtf8(c.sum));
}

const HistoryCase kHistoryCases[] = {
    // An empty list is shown as at start, the value field empty under its placeholder.
    {"AppendUndone", {{Op::Add}, {Op::Undo}}, {}, "---", "", "---"},
    {"StoreUndone",
     {{Op::Add}, {Op::Store, "5"}, {Op::Store, "7"}, {Op::Undo}},
     {5},
     "1 z 1",
     "5",
     "5"},
    {"StoreRedone",
     {{Op::Add}, {Op::Store, "5"}, {Op::Store, "7"}, {Op::Undo}, {Op::Redo}},
     {7},
     "1 z 1",
     "7",
     "7"},
    {"RedoByCtrlY",
     {{Op::Add}, {Op::Store, "5"}, {Op::Undo}, {Op::RedoCtrlY}},
     {5},
     "1 z 1",
     "5",
     "5"},
    // A store moves the current item back to where it was stored.
    {"StoreUndoneAtItsPosition",
     {{Op::Add},
      {Op::Store, "1"},
      {Op::Add},
      {Op::Store, "2"},
      {Op::Down},
      {Op::Store, "9"},
      {Op::Add},
      {Op::Undo},
      {Op::Undo}},
     {1, 2},
     "1 z 2",
     "1",
     "3"},
    {"RefusedStoreIsNoStep",
     {{Op::Add}, {Op::Store, "5"}, {Op::Store, "abc"}, {Op::Undo}},
     {0},
     "1 z 1",
     "0",
     "0"},
    {"SameValueIsNoStep",
     {{Op::Add}, {Op::Store, "5"}, {Op::Store, "5,0"}, {Op::Undo}},
     {0},
     "1 z 1",
     "0",
     "0"},
    {"NewChangeDropsTheRedo",
     {{Op::Add}, {Op::Store, "5"}, {Op::Undo}, {Op::Store, "8"}, {Op::Redo}},
     {8},
     "1 z 1",
     "8",
     "8"},
    {"RemovalUndoneInItsPlace",
     {{Op::Paste, "1\n2\n3\n"}, {Op::Down}, {Op::Remove}, {Op::Undo}},
     {1, 2, 3},
     "2 z 3",
     "2",
     "6"},
    {"RemovalRedone",
     {{Op::Paste, "1\n2\n3\n"}, {Op::Down}, {Op::Remove}, {Op::Undo}, {Op::Redo}},
     {1, 3},
     "2 z 2",
     "3",
     "4"},
    {"PasteUndoneAsOneStep",
     {{Op::Add}, {Op::Store, "1"}, {Op::Paste, "2\n3\n4\n"}, {Op::Undo}},
     {1},
     "1 z 1",
     "1",
     "1"},
    {"UndoEmptiesTheList",
     {{Op::Add}, {Op::Store, "4"}, {Op::Undo}, {Op::Undo}},
     {},
     "---",
     "",
     "---"},
    {"RedoRefillsTheList",
     {{Op::Add}, {Op::Store, "4"}, {Op::Undo}, {Op::Undo}, {Op::Redo}, {Op::Redo}},
     {4},
     "1 z 1",
     "4",
     "4"},
    {"RemovalOfTheLastItemUndone",
     {{Op::Add}, {Op::Store, "2,5"}, {Op::Remove}, {Op::Undo}},
     {2.5},
     "1 z 1",
     "2,5",
     "2,5"},
    // The store whose sum would overflow is taken back at once and leaves no step: the undo
    // takes back the append before it.
    {"OverflowIsNoStep",
     {{Op::Add}, {Op::Store, "1e308"}, {Op::Add}, {Op::Store, "1e308"}, {Op::Undo}},
     {1e308},
     "1 z 1",
     "1E308",
     "1E308"},
    {"NothingToUndo", {{Op::Undo}, {Op::Redo}}, {}, "---", "", "---"},
};

INSTANTIATE_TEST_SUITE_P(Steps, History, ::testing::ValuesIn(kHistoryCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HistoryTest, UndoOfAFullPasteEmptiesTheWindowAndRedoRefillsIt) {
  const QImage startChart = *form_->Image1->Picture();
  FillUpTo(core::ItemList::kCapacity);
  const QString sum = form_->Edit3->text();
  const QImage fullChart = *form_->Image1->Picture();
  ASSERT_EQ(form_->Edit1->text(), QStringLiteral("10000 z 10000"));

  Undo(form_->Button1);
  EXPECT_EQ(form_->List().Count(), 0);
  EXPECT_EQ(Results(), std::vector<QString>(7, QStringLiteral("---")));
  EXPECT_TRUE(*form_->Image1->Picture() == startChart);

  Redo(form_->Button1);
  EXPECT_EQ(form_->List().Count(), core::ItemList::kCapacity);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("10000 z 10000"));
  EXPECT_EQ(form_->Edit3->text(), sum);
  EXPECT_TRUE(*form_->Image1->Picture() == fullChart);
  EXPECT_TRUE(boxes_.Seen().empty());
}

// In the value field Ctrl+Z first takes back the typing there, as a line edit does; with no
// typing left it takes back the list's last step. Redo follows the same rule.
TEST_F(HistoryTest, ValueFieldTakesBackItsTypingFirst) {
  AddItem(QStringLiteral("5"));
  QLineEdit* field = form_->Edit2;
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_9);
  ASSERT_EQ(field->text(), QStringLiteral("9"));

  Undo(field);
  EXPECT_EQ(field->text(), QStringLiteral("5"));
  EXPECT_EQ(Items(), std::vector<double>{5});
  Redo(field);
  EXPECT_EQ(field->text(), QStringLiteral("9"));
  Press(field, Qt::Key_Z, Qt::ControlModifier);
  Press(field, Qt::Key_Y, Qt::ControlModifier);  // Ctrl+Y redoes the typing as well
  EXPECT_EQ(field->text(), QStringLiteral("9"));
  EXPECT_EQ(Items(), std::vector<double>{5});

  Undo(field);  // the typing
  Undo(field);  // the store of 5
  EXPECT_EQ(Items(), std::vector<double>{0});
  EXPECT_EQ(field->text(), QStringLiteral("0"));
  Redo(field);
  EXPECT_EQ(Items(), std::vector<double>{5});
  EXPECT_EQ(field->text(), QStringLiteral("5"));
}

// The keys take back and make again from every control that can have the keyboard.
TEST_F(HistoryTest, KeysWorkWhereverTheFocusIs) {
  for (const char* name : {"Memo1", "Edit1", "Button1", "Button2", "Edit3", "Edit9", "Button5"}) {
    AddItem(QStringLiteral("6"));
    QWidget* focus = form_->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(focus, nullptr) << name;
    Undo(focus);
    EXPECT_EQ(Items(), std::vector<double>{0}) << name;
    Redo(focus);
    EXPECT_EQ(Items(), std::vector<double>{6}) << name;
    Press(focus, Qt::Key_Y, Qt::ControlModifier);  // nothing left to make again
    Undo(focus);
    Undo(focus);
    EXPECT_EQ(Items(), std::vector<double>{}) << name;
    EXPECT_EQ(form_->Edit3->text(), QStringLiteral("---")) << name;
  }
}

// The menus' entries are greyed while there is nothing to take back or make again.
TEST_F(HistoryTest, ActionsFollowWhatCanBeDone) {
  EXPECT_EQ(form_->UndoAction->text(), QStringLiteral("Zpět"));
  EXPECT_EQ(form_->RedoAction->text(), QStringLiteral("Znovu"));
  EXPECT_FALSE(form_->UndoAction->isEnabled());
  EXPECT_FALSE(form_->RedoAction->isEnabled());
  AddItem(QStringLiteral("3"));
  EXPECT_TRUE(form_->UndoAction->isEnabled());
  EXPECT_FALSE(form_->RedoAction->isEnabled());
  form_->UndoAction->trigger();
  EXPECT_TRUE(form_->RedoAction->isEnabled());
  form_->UndoAction->trigger();
  EXPECT_FALSE(form_->UndoAction->isEnabled());
  EXPECT_EQ(form_->List().Count(), 0);
}

// At least the last 1,000 steps can be taken back.
TEST_F(HistoryTest, KeepsAThousandSteps) {
  Click(form_->Button1);
  for (int k = 1; k <= 1000; ++k) {
    form_->Edit2->setText(QString::number(k));
    form_->Button2Click();
  }
  EXPECT_EQ(form_->History().count(), 1000);
  for (int k = 0; k < 999; ++k) form_->History().undo();
  EXPECT_EQ(Items(), std::vector<double>{1});
}

}  // namespace

}  // namespace statistika::ui
