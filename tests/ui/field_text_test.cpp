// SPDX-License-Identifier: MIT
// A figure wider than its field is shown from its first character, as painted on the screen.
#include "ui/field_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtMath>
#include <algorithm>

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

// The columns between the first and the last dark pixel inside the field's frame: how wide its
// text is painted.
int InkWidth(QLineEdit& field) {
  field.clearFocus();  // no cursor among the glyphs
  const QImage image = field.grab().toImage();
  constexpr int kInside = 3;
  int first = image.width();
  int last = -1;
  for (int x = kInside; x < image.width() - kInside; ++x) {
    for (int y = kInside; y < image.height() - kInside; ++y) {
      if (image.pixelColor(x, y).lightness() < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return last < first ? 0 : last - first + 1;
}

struct LongText {
  const char* name;
  const char* field;               // the field's object name
  std::vector<const char*> items;  // none: a full list
  const char* shown;
};

class LongFigure : public WindowTest, public ::testing::WithParamInterface<LongText> {
 protected:
  QLineEdit& Shown() {
    const LongText& c = GetParam();
    if (c.items.empty()) {
      FillUpTo(core::ItemList::kCapacity - 1);
      Click(form_->Button1);
    }
    for (const char* item : c.items) AddItem(QString::fromUtf8(item));
    QLineEdit& field = *form_->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    EXPECT_EQ(field.text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(field.cursorPosition(), 0);
    return field;
  }
};

// A field narrows its face for a text wider than the field: the whole text is painted, as wide as
// in a field with room to spare.
::testing::AssertionResult PaintedWhole(QLineEdit& field) {
  QLineEdit roomy(field.parentWidget());
  roomy.setGeometry(field.x(), field.y(), 3 * field.width(), field.height());
  roomy.setFont(field.font());
  roomy.setAlignment(field.alignment());
  roomy.setText(field.text());
  const int painted = InkWidth(field);
  const int whole = InkWidth(roomy);
  if (painted == whole) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "«" << field.text().toStdString() << "» is painted "
                                       << painted << " pixels wide, whole it is " << whole;
}

using WholeFigure = LongFigure;

TEST_P(WholeFigure, IsPaintedWhole) {
  QLineEdit& field = Shown();
  EXPECT_LT(field.font().stretch(), 100);
  EXPECT_TRUE(PaintedWhole(field));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WholeFigure,
    ::testing::Values(
        LongText{"Position", "Edit1", {}, "10000 z 10000"},
        LongText{"Value", "Edit2", {"-0,123456789012345"}, "-0,123456789012345"},
        LongText{
            "ValueWithExponent", "Edit2", {"-6,60611525400732E-300"}, "-6,60611525400732E-300"},
        LongText{"LongestValue", "Edit2", {"-2,2250738585072014E-308"}, "-2,2250738585072014E-308"},
        LongText{"Sum", "Edit3", {"-1,23456789012345e-100"}, "-1,23456789012345E-100"},
        LongText{"Mean", "Edit4", {"1e308", "1", "1"}, "3,33333333333333E307"},
        LongText{"GeometricMean", "Edit5", {"2e-300", "1", "1"}, "1,25992104989487E-100"},
        LongText{"Minimum", "Edit6", {"-0,123456789012345"}, "-0,123456789012345"},
        LongText{"Maximum", "Edit7", {"-1,23456789012345e-100"}, "-1,23456789012345E-100"},
        LongText{"Median", "Edit8", {"-0,123456789012345"}, "-0,123456789012345"},
        LongText{"Modus", "Edit9", {"-0,123456789012345"}, "-0,123456789012345±0"},
        LongText{"ModusWithItsHalfBin",
                 "Edit9",
                 {"-49964,9964195932", "-49964,99"},
                 "-49964,9963874952±3,2097966E-5"},
        LongText{"LongestModus",
                 "Edit9",
                 {"-1,23456789012345e-100", "1e-90"},
                 "4,9999998771605E-93±5,00000000061728E-93"},
        LongText{"Deviation", "Edit10", {"1e200", "-1e200"}, "1,4142135623731E200"},
        LongText{"Variance", "Edit11", {"0,1", "0,2", "0,4"}, "0,0233333333333333"}),
    [](const auto& row) { return std::string(row.param.name); });

// The value field of an empty list shows its greyed "---" whether it has the keyboard or not;
// with the keyboard, just after the cursor.
TEST_F(WindowTest, PlaceholderIsPaintedWithTheKeyboardToo) {
  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  QLineEdit& field = *form_->Edit2;
  ASSERT_TRUE(field.text().isEmpty());
  field.clearFocus();
  const QImage without = field.grab().toImage();
  field.setFocus();
  ASSERT_TRUE(field.hasFocus());
  const QImage with = field.grab().toImage();
  ASSERT_EQ(with.size(), without.size());

  // The placeholder's pixels inside the frame: those unlike the field's face, without the
  // cursor's columns where the cursor is.
  const qreal ratio = with.devicePixelRatio();
  const QRect cursor = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int cursorLeft = qFloor(cursor.left() * ratio);
  const int cursorRight = qCeil((cursor.right() + 1) * ratio);
  const int inside = qRound(3 * ratio);
  struct Ink {
    int count = 0;
    int left = 0;
  };
  const auto inkOf = [&](const QImage& image, bool withCursor) {
    const QRgb face = image.pixel(inside, inside);
    Ink ink{0, image.width()};
    for (int x = inside; x < image.width() - inside; ++x) {
      if (withCursor && x >= cursorLeft && x < cursorRight) continue;
      for (int y = inside; y < image.height() - inside; ++y) {
        if (image.pixel(x, y) != face) {
          ++ink.count;
          ink.left = std::min(ink.left, x);
        }
      }
    }
    return ink;
  };
  const Ink unfocused = inkOf(without, false);
  const Ink focused = inkOf(with, true);
  EXPECT_GT(unfocused.count, 0);
  EXPECT_EQ(focused.count, unfocused.count);
  EXPECT_GE(focused.left, cursorRight);
}

// A text wider than the smallest face keeps the field's own face and shows its start.
TEST_F(WindowTest, TextWiderThanTheSmallestFaceShowsItsStart) {
  SetFieldText(*form_->Edit3, QStringLiteral("-1,23456789012345E-100±-1,23456789012345E-100±"
                                             "-1,23456789012345E-100"));
  EXPECT_EQ(form_->Edit3->font().stretch(), QFont::Unstretched);
  ExpectPaintedFromItsStart(*form_->Edit3);
}

// Stepping to an item shows its value whole, however long the value before it was.
TEST_F(WindowTest, SteppedToValueIsShownWhole) {
  AddItem(QStringLiteral("-0,123456789012345"));
  AddItem(QStringLiteral("1"));
  EXPECT_EQ(form_->Edit2->font().stretch(), QFont::Unstretched);
  Click(form_->BitBtn2);
  ASSERT_EQ(form_->Edit2->text(), QStringLiteral("-0,123456789012345"));
  EXPECT_TRUE(PaintedWhole(*form_->Edit2));
  Click(form_->BitBtn1);
  EXPECT_EQ(form_->Edit2->font().stretch(), QFont::Unstretched);
}

// What the user types stays as typed, in a face that narrows as it grows, with the cursor where
// typing left it; the cursor and the selection go on working in the narrower face.
TEST_F(WindowTest, TypedValueNarrowsAndKeepsItsCursor) {
  Click(form_->Button1);
  const QString typed = QStringLiteral("-0,123456789012345678");
  TypeInto(form_->Edit2, typed);
  QTest::qWait(150);  // the blink that the change started
  EXPECT_EQ(form_->Edit2->text(), typed);
  EXPECT_EQ(form_->Edit2->cursorPosition(), typed.size());
  EXPECT_LT(form_->Edit2->font().stretch(), 100);
  EXPECT_TRUE(PaintedWhole(*form_->Edit2));

  // The cursor reaches both ends inside the field.
  QLineEdit& field = *form_->Edit2;
  field.setFocus();
  QTest::keyClick(&field, Qt::Key_Home);
  const int start = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  QTest::keyClick(&field, Qt::Key_End);
  const int end = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  EXPECT_GT(start, 0);
  EXPECT_LT(end, field.width());
  EXPECT_GT(end - start, QFontMetrics(field.font()).horizontalAdvance(typed) - 2);
  // Shift+Home selects it all; what is typed then replaces it, and the face widens again.
  QTest::keyClick(&field, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(field.selectedText(), typed);
  QTest::keyClick(&field, Qt::Key_7);
  EXPECT_EQ(field.text(), QStringLiteral("7"));
  EXPECT_EQ(field.font().stretch(), QFont::Unstretched);
}

}  // namespace

}  // namespace statistika::ui
