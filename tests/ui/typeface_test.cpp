// SPDX-License-Identifier: MIT
// The window in the typeface it is designed for: every caption whole and inside its control.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/layout.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

class DesignedTypeface : public WindowTest {
 protected:
  void SetUp() override {
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")) &&
        !QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
      GTEST_SKIP() << "neither an installed Tahoma nor the one of fonts-wine";
    }
    WindowTest::SetUp();
  }
};

TEST_F(DesignedTypeface, WindowHeadingsAndChartWriteInTahoma) {
  const std::pair<QFont, bool> rows[] = {
      {form_->font(), false},
      {form_->Label4->font(), true},  // a heading
      {form_->Label6->font(), true},  // a field's caption
      {QApplication::font(), false},  // the chart surface's
  };
  for (const auto& [font, bold] : rows) {
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(info.bold(), bold) << info.family().toStdString();
  }
}

// How much a text darkens white paper, in fully black pixels.
int InkOf(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage paper(metrics.horizontalAdvance(text) + metrics.height(), metrics.height(),
               QImage::Format_RGB32);
  paper.fill(Qt::white);
  QPainter painter(&paper);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(0, metrics.ascent(), text);
  painter.end();
  long darkness = 0;
  for (int y = 0; y < paper.height(); ++y) {
    for (int x = 0; x < paper.width(); ++x) darkness += 255 - qGray(paper.pixel(x, y));
  }
  return static_cast<int>(darkness / 255);
}

// A bold face that is bold in name only sets its text wider but no darker than the regular one.
TEST_F(DesignedTypeface, HeadingsAndFieldCaptionsDrawInHeavierStrokes) {
  for (const QLabel* label : {form_->Label4, form_->Label6}) {
    QFont regular = label->font();
    regular.setBold(false);
    const int bold = InkOf(label->text(), label->font());
    const int plain = InkOf(label->text(), regular);
    EXPECT_GT(bold, plain * 13 / 10)
        << label->text().toStdString() << " at " << label->font().pixelSize() << " px: " << bold
        << " against " << plain;
  }
}

// Labels grow to show their whole text (see ApplyLayout); in Tahoma its rounding of widths to
// pixels is all they need.
TEST_F(DesignedTypeface, LabelsKeepTheirDesignedPlaces) {
  for (QLabel* label : form_->findChildren<QLabel*>()) {
    const ControlLayout& designed = LayoutOf(label->objectName().toStdString());
    EXPECT_EQ(label->pos(), QPoint(designed.left, designed.top));
    EXPECT_LE(label->width(), designed.width + 2) << label->objectName().toStdString();
    EXPECT_EQ(label->height(), designed.height) << label->objectName().toStdString();
  }
}

// A caption, and the glyph beside it, within the button's frame of 3 pixels a side.
TEST_F(DesignedTypeface, CaptionsFitTheirButtons) {
  for (QPushButton* button : form_->findChildren<QPushButton*>()) {
    const QString caption = WithoutMnemonic(button->text()).trimmed();
    int needed = button->fontMetrics().horizontalAdvance(caption) + 2 * 3;
    if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
    EXPECT_LE(needed, button->width()) << button->text().toStdString();
  }
}

}  // namespace

}  // namespace statistika::ui
