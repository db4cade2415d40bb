// SPDX-License-Identifier: MIT
// What the window offers beyond its commands: keyboard order, names for screen readers, the
// regional decimal separator, and the error box for whatever throws.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <stdexcept>
#include <vector>

#include "core/number_text.h"
#include "ui/components.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

// From the value field to the button that stores it, then the window as it is read: the item
// controls, the result fields row by row, the chart's toggle, the text panel and its button.
TEST_F(WindowTest, TabWalksTheControlsInReadingOrder) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  form_->Edit2->setFocus();
  QStringList walked{QApplication::focusWidget()->objectName()};
  for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(walked,
            (QStringList{"Edit2",  "Button2", "Button1", "BitBtn1", "BitBtn2", "Edit1", "Button3",
                         "Edit3",  "Edit6",   "Edit7",   "Edit4",   "Edit8",   "Edit9", "Edit5",
                         "Edit10", "Edit11",  "Button5", "Memo1",   "Button4", "Edit2"}));
}

// Tab and Space after typing a value store it; they never remove an item.
TEST_F(WindowTest, TabAndSpaceFromTheValueFieldStore) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  AddItem(QStringLiteral("7"));
  AddItem(QStringLiteral("8"));
  form_->Edit2->setFocus();
  form_->Edit2->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
  QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
  QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
  ASSERT_EQ(form_->List().Count(), 2);
  EXPECT_EQ(form_->List().Value(1), 7);
  EXPECT_EQ(form_->List().Value(2), 5);
}

// What the program wrote stays as it wrote it: typing, deleting, pasting and cutting change
// nothing, while selecting and copying work as in any field.
TEST_F(WindowTest, ShownFieldsTakeNoTyping) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  AddItem(QStringLiteral("2,5"));
  Click(form_->Button4);  // the item report in the text panel
  QWidget* const shown[] = {form_->Edit1,  form_->Edit3,  form_->Edit4, form_->Edit5,
                            form_->Edit6,  form_->Edit7,  form_->Edit8, form_->Edit9,
                            form_->Edit10, form_->Edit11, form_->Memo1};
  const auto textOf = [](QWidget* w) {
    if (auto* field = qobject_cast<QLineEdit*>(w)) return field->text();
    return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
  };
  for (QWidget* control : shown) {
    SCOPED_TRACE(control->objectName().toStdString());
    const QString before = textOf(control);
    QTest::mouseClick(control, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), control);
    QGuiApplication::clipboard()->setText(QStringLiteral("ahoj 999"));
    QTest::keyClick(form_->windowHandle(), Qt::Key_3);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) {
      QTest::keyClick(form_->windowHandle(), key);
    }
    QTest::keyClick(form_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form_->windowHandle(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(textOf(control), before);
    QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), before);
  }
  // The value field alone takes typing.
  QTest::mouseClick(form_->Edit2, Qt::LeftButton);
  QTest::keyClick(form_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(form_->windowHandle(), Qt::Key_3);
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("3"));
}

TEST_F(WindowTest, FieldsAreNamedAfterTheirLabels) {
  const std::pair<QLineEdit*, const char*> rows[] = {
      {form_->Edit1, "Položka číslo"},
      {form_->Edit2, "Hodnota položky"},
      {form_->Edit3, "Součet"},
      {form_->Edit4, "Aritmetický průměr"},
      {form_->Edit5, "Geometrický průměr"},
      {form_->Edit6, "Min"},
      {form_->Edit7, "Max"},
      {form_->Edit8, "Medián"},
      {form_->Edit9, "Modus"},
      {form_->Edit10, "Směrodatná odchylka"},  // its label abbreviates
      {form_->Edit11, "Rozptyl"},
  };
  for (const auto& [field, name] : rows) {
    EXPECT_EQ(field->accessibleName(), QString::fromUtf8(name))
        << field->objectName().toStdString();
  }
  EXPECT_EQ(form_->Label7->buddy(), form_->Edit3);
  EXPECT_EQ(form_->Label14->buddy(), form_->Edit10);
}

// The window opens with the keyboard in the value field, empty under its placeholder: a number
// typed at once and Enter make the first item.
TEST_F(WindowTest, OpensWithFocusOnFirstOfTabOrder) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  EXPECT_EQ(QApplication::focusWidget(), form_->Edit2);
  EXPECT_EQ(form_->Edit2->text(), QString());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1 234"));
  QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("1234"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("1234"));
}

TEST_F(WindowTest, ControlsWithoutLabelsHaveNames) {
  const std::pair<QWidget*, const char*> rows[] = {
      {form_->BitBtn1, "Nahoru"},
      {form_->BitBtn2, "Dolů"},  // the caption's trailing blanks are no part of it
      {form_->Image1, "Grafická vyjádření"},
      {form_->Memo1, "Úvodní text a seznam položek"},
  };
  for (const auto& [control, name] : rows) {
    EXPECT_EQ(control->accessibleName(), QString::fromUtf8(name))
        << control->objectName().toStdString();
  }
}

// What the chart shows, as a screen reader reads it through the accessibility interface.
TEST_F(WindowTest, ChartIsDescribedForScreenReaders) {
  const auto description = [this] {
    return QAccessible::queryAccessibleInterface(form_->Image1)->text(QAccessible::Description);
  };
  EXPECT_EQ(description(), QStringLiteral("Graf: seznam je prázdný"));
  PasteValues({5, 10, 15});
  EXPECT_EQ(description(),
            QStringLiteral("Graf hodnot: 3 položky, maximum 15, aritmetický průměr 10"));
  Store(QStringLiteral("12,5"));
  EXPECT_EQ(description(), QStringLiteral("Graf hodnot: 3 položky, maximum 12,5, aritmetický "
                                          "průměr 9,16666666666667"));
  Click(form_->Button5);
  EXPECT_EQ(description(), QStringLiteral("Histogram: 100 tříd od 5 do 12,5, nejvíce položek (1) "
                                          "ve třídě 5,0375±0,0375; krabicový graf: medián 10, "
                                          "dolní kvartil 7,5, horní kvartil 11,25"));
  form_->History().undo();  // 15 again
  EXPECT_EQ(description(), QStringLiteral("Histogram: 100 tříd od 5 do 15, nejvíce položek (1) "
                                          "ve třídě 5,05±0,05; krabicový graf: medián 10, dolní "
                                          "kvartil 7,5, horní kvartil 12,5"));
  for (int i = 0; i < 3; ++i) Click(form_->Button3);
  EXPECT_EQ(description(), QStringLiteral("Graf: seznam je prázdný"));
}

// The window keeps its designed size as its least: smaller, its controls would be cut off.
// Larger, they stay where they are.
TEST_F(WindowTest, WindowIsNeverSmallerThanDesigned) {
  EXPECT_EQ(form_->minimumSize(), QSize(792, 566));
  form_->resize(600, 400);
  EXPECT_EQ(form_->size(), QSize(792, 566));
  form_->resize(1000, 700);
  EXPECT_EQ(form_->size(), QSize(1000, 700));
  EXPECT_EQ(form_->Button5->geometry(), QRect(8, 520, 345, 33));
  EXPECT_EQ(form_->Button4->geometry(), QRect(656, 520, 128, 33));
  EXPECT_EQ(form_->Memo1->geometry(), QRect(360, 8, 424, 505));
}

// The tests run under Czech, English and Arabic regional settings (see CMakeLists).
class RegionalSeparator : public WindowTest {
 protected:
  // The text of 2.5 under the regional settings of this run; empty for settings not listed.
  static QString TwoAndAHalf() {
    QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.isEmpty()) locale = qEnvironmentVariable("LC_NUMERIC");
    if (locale.startsWith(QStringLiteral("cs_CZ"))) return QStringLiteral("2,5");
    if (locale.startsWith(QStringLiteral("en_US"))) return QStringLiteral("2.5");
    if (locale.startsWith(QStringLiteral("ar_EG"))) return QStringLiteral("2\u066B5");
    return {};
  }
};

// What the program writes under the regional settings it reads back: the value field stored
// untouched, and a saved list opened again. A list saved under any region opens under any other.
TEST_F(RegionalSeparator, WrittenNumbersReadBack) {
  const QString shown = TwoAndAHalf();
  if (shown.isEmpty()) GTEST_SKIP() << "regional settings without a known separator";
  AddItem(QStringLiteral("2,5"));
  ASSERT_EQ(form_->Edit2->text(), shown);
  const int steps = form_->History().count();
  form_->Edit2->setFocus();
  QTest::keyClick(form_->Edit2, Qt::Key_Return);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->History().count(), steps);
  EXPECT_EQ(form_->List().Value(1), 2.5);

  const QString saved = FilePath(QStringLiteral("uložený.txt"));
  ASSERT_TRUE(form_->SaveListFile(saved));
  form_->NewList();
  form_->OpenListFile(saved);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->List().Items().size(), 1U);
  EXPECT_EQ(form_->Edit2->text(), shown);

  const QString elsewhere = FilePath(QStringLiteral("odjinud.txt"));
  QFile file(elsewhere);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Hodnota\n2,5\n-1.25E-7\n2\xD9\xAB"
      "5\n");
  file.close();
  form_->OpenListFile(elsewhere);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(std::vector<double>(form_->List().Items().begin(), form_->List().Items().end()),
            (std::vector<double>{2.5, -1.25e-7, 2.5}));
}

TEST_F(RegionalSeparator, FiguresAreWrittenWithTheRegionalSeparator) {
  const QString shown = TwoAndAHalf();
  if (shown.isEmpty()) GTEST_SKIP() << "regional settings without a known separator";
  // Both readings are accepted whatever the settings; the display follows them.
  for (const char* typed : {"2,5", "2.5"}) {
    AddItem(QString::fromUtf8(typed));
    EXPECT_EQ(form_->Edit2->text(), shown) << typed;
  }
  EXPECT_EQ(form_->Edit4->text(), shown);
  Click(form_->Button4);
  EXPECT_EQ(ItemLines()[3], QStringLiteral("1.\t") + shown);
}

TEST_F(RegionalSeparator, LocaleChangeReadsTheSeparatorAgain) {
  const QString shown = TwoAndAHalf();
  if (shown.isEmpty()) GTEST_SKIP() << "regional settings without a known separator";
  core::SetDecimalSeparator(U'#');
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(form_.get(), &change);
  AddItem(QStringLiteral("2,5"));
  EXPECT_EQ(form_->Edit2->text(), shown);
}

TEST(ErrorBoxText, FullStopOnlyAfterCharactersBeyondIt) {
  const std::pair<const char*, const char*> rows[] = {
      {"Soubor chybí", "Soubor chybí."},  // a letter
      {"Soubor chybí.", "Soubor chybí."},
      {"Pozor!", "Pozor!"},
      {"(1)", "(1)"},
      {"a-", "a-"},   // "-" comes just before "."
      {"a/", "a/."},  // "/" just after
      {"", ""},
  };
  for (const auto& [message, shown] : rows) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
  }
}

// An exception from any event handler, not only the window's, ends in the error box and the
// program goes on.
TEST(ErrorBox, ExceptionFromAnyEventIsShown) {
  class Throwing : public QObject {
   public:
    bool event(QEvent*) override { throw std::runtime_error("Chyba při zpracování události"); }
  };
  BoxCloser boxes;
  Throwing receiver;
  QEvent event(QEvent::User);
  EXPECT_FALSE(QApplication::sendEvent(&receiver, &event));
  EXPECT_TRUE(
      boxes.ShowedOne(QMessageBox::Critical, QStringLiteral("Chyba při zpracování události.")));
}

}  // namespace

}  // namespace statistika::ui
