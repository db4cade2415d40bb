// SPDX-License-Identifier: MIT
// The standard deviation and the variance beside the geometric mean, and every figure copied as
// a table.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "window_fixture.h"

namespace statistika::ui {

namespace {

class SpreadTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  // The keys go to the widget that has the focus, as a person's do.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Sm. odchylka, Rozptyl.
  QStringList Spread() const { return {form_->Edit10->text(), form_->Edit11->text()}; }
};

TEST_F(SpreadTest, FieldsStandBesideTheGeometricMean) {
  struct Row {
    QLabel* label;
    const char* caption;
    QLineEdit* field;
    int left;
    const char* hint;
  };
  const Row rows[] = {
      {form_->Label14, "Sm. odchylka:", form_->Edit10, 135,
       "Výběrová směrodatná odchylka s (součet čtverců odchylek od průměru dělený n − 1, "
       "odmocněný)"},
      {form_->Label15, "Rozptyl:", form_->Edit11, 250,
       "Výběrový rozptyl s² (součet čtverců odchylek od průměru dělený n − 1)"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.label->text(), QString::fromUtf8(row.caption));
    EXPECT_TRUE(row.label->font().bold());
    EXPECT_EQ(row.label->pos(), QPoint(row.left, 245));
    EXPECT_EQ(row.field->geometry(), QRect(row.left, 260, 100, 21));
    EXPECT_TRUE(row.field->isReadOnly());
    EXPECT_EQ(row.field->toolTip(), QString::fromUtf8(row.hint));
    EXPECT_EQ(row.field->text(), QStringLiteral("---"));
  }
}

// Every change of the list shows its spread: a command, undo and redo, a paste and a new list.
TEST_F(SpreadTest, FieldsFollowEveryChange) {
  AddItem(QStringLiteral("299,85"));
  EXPECT_EQ(Spread(), (QStringList{"nemá smysl", "nemá smysl"}));
  for (const char* reading : {"299,74", "299,9", "300,07"}) AddItem(QString::fromUtf8(reading));
  const QStringList fourReadings{"0,13735598518691", "0,0188666666666667"};
  EXPECT_EQ(Spread(), fourReadings);
  AddItem(QStringLiteral("299,93"));
  const QStringList fiveReadings{"0,120291313069565", "0,01447"};
  EXPECT_EQ(Spread(), fiveReadings);

  // The append and the store of the fifth reading, taken back and made again.
  Press(Qt::Key_Z, Qt::ControlModifier);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Spread(), fourReadings);
  Press(Qt::Key_Y, Qt::ControlModifier);
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Spread(), fiveReadings);
  Click(form_->Button3);
  EXPECT_EQ(Spread(), fourReadings);

  boxes_.AnswerWith(QMessageBox::Discard);  // the unsaved readings
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Spread(), (QStringList{"---", "---"}));
  PasteValues({1, 2, 4, 7, 8, 9, 10, 12});
  EXPECT_EQ(Spread(), (QStringList{"3,9256482631171", "15,4107142857143"}));
}

// A variance beyond the range of real numbers is shown as such, and the change is kept: the
// list may be that wide, and its deviation fits.
TEST_F(SpreadTest, VarianceBeyondTheRangeKeepsTheChange) {
  AddItem(QStringLiteral("1e200"));
  AddItem(QStringLiteral("-1e200"));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->List().Count(), 2);
  EXPECT_EQ(Spread(), (QStringList{"1,4142135623731E200", "mimo rozsah"}));
}

QAction* EntryOf(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// Kopírovat výsledky puts the nine figures of the window and those of the report on the
// clipboard, a line "name<Tab>text" each, from its key and from both context menus.
TEST_F(SpreadTest, CopiedResultsAreATableOfNamesAndTexts) {
  const QString entry = QStringLiteral("Kopírovat výsledky");
  {
    const std::unique_ptr<QMenu> menu(form_->CreateWindowMenu());
    EXPECT_FALSE(EntryOf(*menu, entry)->isEnabled());  // greyed for the empty list
  }
  AddItem(QStringLiteral("2"));
  AddItem(QStringLiteral("8"));
  const QString table = QStringLiteral(
      "Součet\t10\n"
      "Minimum\t2\n"
      "Maximum\t8\n"
      "Aritmetický průměr\t5\n"
      "Medián\t5\n"
      "Modus\t2,03±0,03\n"
      "Geometrický průměr\t4\n"
      "Směrodatná odchylka\t4,24264068711928\n"
      "Rozptyl\t18\n"
      "Počet položek\t2\n"
      "Rozpětí (max − min)\t6\n"
      "Výběrový rozptyl s² (n − 1)\t18\n"
      "Výběrová směrodatná odchylka s\t4,24264068711928\n"
      "Populační rozptyl σ² (n)\t9\n"
      "Populační směrodatná odchylka σ\t3\n"
      "Variační koeficient s / |průměr|\t84,8528137423857 %\n"
      "Dolní kvartil Q₁\t3,5\n"
      "Horní kvartil Q₃\t6,5\n"
      "Mezikvartilové rozpětí Q₃ − Q₁\t3\n"
      "Směrodatná chyba průměru\t3\n"
      "95% interval spolehlivosti průměru\tod -33,1186142085241 do 43,1186142085241\n"
      "Šikmost\tnemá smysl\n"
      "Špičatost\tnemá smysl\n"
      "Dolní decil P₁₀\t2,6\n"
      "Horní decil P₉₀\t7,4\n"
      "Nejčastější hodnota\tžádná hodnota se neopakuje\n"
      "Odlehlé hodnoty\tžádné\n");

  QClipboard& clipboard = *QGuiApplication::clipboard();
  clipboard.setText(QStringLiteral("dříve"));
  Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard.text(), table);

  clipboard.setText(QStringLiteral("dříve"));
  const std::unique_ptr<QMenu> panelMenu(form_->CreatePanelMenu(QPoint(5, 5)));
  QAction* fromPanel = EntryOf(*panelMenu, entry);
  ASSERT_NE(fromPanel, nullptr);
  EXPECT_TRUE(fromPanel->isEnabled());
  fromPanel->trigger();
  EXPECT_EQ(clipboard.text(), table);

  // A list that became empty has no figures to copy.
  boxes_.AnswerWith(QMessageBox::Discard);
  Press(Qt::Key_N, Qt::ControlModifier);
  clipboard.setText(QStringLiteral("dříve"));
  Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard.text(), QStringLiteral("dříve"));
  const std::unique_ptr<QMenu> windowMenu(form_->CreateWindowMenu());
  EXPECT_FALSE(EntryOf(*windowMenu, entry)->isEnabled());
}

}  // namespace

}  // namespace statistika::ui
