// SPDX-License-Identifier: MIT
// The chart at the screen's device pixel ratio. ctest runs these under QT_SCALE_FACTOR=2 (test
// ui_scale_2); at a ratio of 1 they have nothing to show and skip.
#include <QImage>
#include <QPixmap>
#include <cmath>

#include "ui/components.h"
#include "window_fixture.h"

namespace statistika::ui {
namespace {

class ChartScale : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ratio_ = form_->Image1->devicePixelRatioF();
    if (ratio_ == 1) GTEST_SKIP() << "a device pixel ratio of 1: run with QT_SCALE_FACTOR=2";
  }

  int Scaled(double x) const { return static_cast<int>(std::floor(x * ratio_)); }

  qreal ratio_ = 1;
};

TEST_F(ChartScale, ChartFillsTheRatiosPixelsAndIsShownAsDrawn) {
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

}  // namespace
}  // namespace statistika::ui
