// SPDX-License-Identifier: MIT
// The window at the screen's device pixel ratio: the chart drawn at the ratio's size, and the bold
// captions still bold. ctest runs these under QT_SCALE_FACTOR=2 (test ui_scale_2); at a ratio of
// 1 they have nothing to show and skip.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "ui/components.h"
#include "window_fixture.h"

namespace statistika::ui {
namespace {

class AtScreenRatio : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ratio_ = form_->Image1->devicePixelRatioF();
    if (ratio_ == 1) GTEST_SKIP() << "a device pixel ratio of 1: run with QT_SCALE_FACTOR=2";
  }

  int Scaled(double x) const { return static_cast<int>(std::floor(x * ratio_)); }

  qreal ratio_ = 1;
};

TEST_F(AtScreenRatio, ChartFillsTheRatiosPixelsAndIsShownAsDrawn) {
  AddItem(QStringLiteral("4"));
  AddItem(QStringLiteral("2"));
  const QImage* picture = form_->Image1->Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->devicePixelRatio(), ratio_);
  EXPECT_EQ(picture->size(), QSize(static_cast<int>(std::ceil(342 * ratio_)),
                                   static_cast<int>(std::ceil(184 * ratio_))));
  // The first bar's fill (x = 34, y = 60) and the axis's row 150, ratio times over.
  EXPECT_EQ(picture->pixelColor(Scaled(34.5), Scaled(60)), kChartGreen);
  EXPECT_EQ(picture->pixelColor(Scaled(100), Scaled(150.5)), kBlack);
  EXPECT_EQ(picture->pixelColor(Scaled(100), Scaled(149.5) - 1), kWhite);

  // The control shows that picture pixel for pixel.
  const QImage shown = form_->Image1->grab().toImage();
  EXPECT_EQ(shown.size(), picture->size());
  EXPECT_EQ(shown.pixelColor(Scaled(34.5), Scaled(60)), kChartGreen);
  EXPECT_EQ(shown.pixelColor(Scaled(100), Scaled(150.5)), kBlack);
}

// Pixels darker than middle grey.
int Ink(const QImage& image) {
  constexpr int kMiddleGrey = 128;
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < kMiddleGrey ? 1 : 0;
  }
  return ink;
}

// A heading and a field caption, bold as the window shows them, hold clearly more ink than the
// same text in a bold face as the font engine alone draws it at this ratio.
TEST_F(AtScreenRatio, BoldCaptionsStayBold) {
  for (QLabel* label : {form_->Label5, form_->Label6}) {
    const int shown = Ink(label->grab().toImage());
    QImage plain(label->size() * ratio_, QImage::Format_RGB32);
    plain.setDevicePixelRatio(ratio_);
    plain.fill(label->palette().window().color());
    QPainter painter(&plain);
    painter.setFont(label->font());
    painter.drawText(label->contentsRect(), Qt::AlignLeft | Qt::AlignTop, label->text());
    painter.end();
    EXPECT_GT(shown, Ink(plain) * 11 / 10) << label->text().toStdString();
  }
}

}  // namespace
}  // namespace statistika::ui
