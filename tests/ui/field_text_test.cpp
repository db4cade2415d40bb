// SPDX-License-Identifier: MIT
// A figure wider than its field is shown from its first character, as painted on the screen.
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace statistika::ui {

namespace {

// The field as painted, over its left part, beside a field of the same place and font that holds
// only the first characters of the text: where the text starts, both show the same pixels.
void ExpectPaintedFromItsStart(QLineEdit& field) {
  field.clearFocus();  // no cursor over the first glyph
  const QString text = field.text();
  const QFontMetrics metrics(field.font());
  ASSERT_GT(metrics.horizontalAdvance(text), field.contentsRect().width())
      << "«" << text.toStdString() << "» fits its field: nothing to show";

  QLineEdit start(field.parentWidget());
  start.setGeometry(field.geometry());
  start.setFont(field.font());
  start.setText(text.left(6));
  // The strip ends within the fifth character; margins only move it further left.
  const int strip = metrics.horizontalAdvance(text.left(5));
  const QImage painted = field.grab().toImage().copy(0, 0, strip, field.height());
  EXPECT_EQ(painted, start.grab().toImage().copy(0, 0, strip, field.height()))
      << "«" << text.toStdString() << "» does not show its start";

  start.clear();  // the strip is not blank in both
  EXPECT_NE(painted, start.grab().toImage().copy(0, 0, strip, field.height()));
}

struct LongText {
  const char* name;
  const char* field;               // the field's object name
  std::vector<const char*> items;  // none: a full list
  const char* shown;
};

class LongFigure : public WindowTest, public ::testing::WithParamInterface<LongText> {};

TEST_P(LongFigure, ShowsItsStart) {
  const LongText& c = GetParam();
  if (c.items.empty()) {
    FillUpTo(core::ItemList::kCapacity - 1);
    Click(form_->Button1);
  }
  for (const char* item : c.items) AddItem(QString::fromUtf8(item));
  QLineEdit& field = *form_->findChild<QLineEdit*>(QString::fromLatin1(c.field));
  ASSERT_EQ(field.text(), QString::fromUtf8(c.shown));
  EXPECT_EQ(field.cursorPosition(), 0);
  ExpectPaintedFromItsStart(field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LongFigure,
    ::testing::Values(
        LongText{"Position", "Edit1", {}, "10000 z 10000"},
        LongText{"Value", "Edit2", {"-0,123456789012345"}, "-0,123456789012345"},
        LongText{"Sum", "Edit3", {"-1,23456789012345e-100"}, "-1,23456789012345E-100"},
        LongText{"Mean", "Edit4", {"1e308", "1", "1"}, "3,33333333333333E307"},
        LongText{"GeometricMean", "Edit5", {"2e-300", "1", "1"}, "1,25992104989487E-100"},
        LongText{"Minimum", "Edit6", {"-0,123456789012345"}, "-0,123456789012345"},
        LongText{"Maximum", "Edit7", {"-0,123456789012345"}, "-0,123456789012345"},
        LongText{"Median", "Edit8", {"-0,123456789012345"}, "-0,123456789012345"},
        LongText{"Modus", "Edit9", {"-0,123456789012345"}, "-0,123456789012345±0"}),
    [](const auto& row) { return std::string(row.param.name); });

// Stepping to an item shows its value from the start too.
TEST_F(WindowTest, SteppedToValueShowsItsStart) {
  AddItem(QStringLiteral("-0,123456789012345"));
  AddItem(QStringLiteral("1"));
  Click(form_->BitBtn2);
  ASSERT_EQ(form_->Edit2->text(), QStringLiteral("-0,123456789012345"));
  ExpectPaintedFromItsStart(*form_->Edit2);
}

// What the user types stays as typed, with the cursor where typing left it.
TEST_F(WindowTest, TypedValueKeepsItsCursor) {
  Click(form_->Button1);
  const QString typed = QStringLiteral("-0,123456789012345678");
  TypeInto(form_->Edit2, typed);
  QTest::qWait(150);  // the blink that the change started
  EXPECT_EQ(form_->Edit2->text(), typed);
  EXPECT_EQ(form_->Edit2->cursorPosition(), typed.size());
}

}  // namespace

}  // namespace statistika::ui
