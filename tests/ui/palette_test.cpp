// SPDX-License-Identifier: MIT
// The window on a dark palette as well as on its designed light one: every text keeps its
// contrast, measured on the painted pixels, and the chart keeps its own white surface. ctest runs
// the window's cases once more at a device pixel ratio of 2 (test ui_scale_2).
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <set>
#include <vector>

#include "ui/components.h"
#include "ui/contrast.h"
#include "ui/credit_line.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

struct ContrastRow {
  QColor a, b;
  double ratio;
};

TEST(ContrastRatio, MeasuresAsWcagDoes) {
  const ContrastRow rows[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::black, 21.0},
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.478},  // the lightest grey for text on white
      {Qt::red, Qt::white, 3.998},
      {Qt::red, QColor(0xEF, 0xEF, 0xEF), 3.477},  // the brightest credit shade on the face
      {QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35), 1.0},
  };
  for (const ContrastRow& row : rows) {
    EXPECT_NEAR(ContrastRatio(row.a, row.b), row.ratio, 0.001)
        << row.a.name().toStdString() << " on " << row.b.name().toStdString();
  }
}

struct ShadeRow {
  QColor window;
  int shade;
  QColor color;
};

TEST(CreditShadeColor, RunsTowardsBlackOnLightAndTowardsLightOnDark) {
  const QColor face(0xEF, 0xEF, 0xEF);  // the designed window colour
  const ShadeRow rows[] = {
      // The designed face keeps the designed shades, black to full red.
      {face, 0, QColor(0, 0, 0)},
      {face, 128, QColor(128, 0, 0)},
      {face, 255, QColor(255, 0, 0)},
      // A dark window: full red to a light red.
      {QColor(0x35, 0x35, 0x35), 0, QColor(255, 0, 0)},
      {QColor(0x35, 0x35, 0x35), 51, QColor(255, 34, 34)},
      {QColor(0x35, 0x35, 0x35), 255, QColor(255, 170, 170)},
      // Windows on which the designed ends fall short of 3 : 1 narrow the range.
      {QColor(0x50, 0x50, 0x50), 0, QColor(255, 113, 113)},
      {QColor(0x50, 0x50, 0x50), 255, QColor(255, 170, 170)},
      {QColor(0xC0, 0xC0, 0xC0), 128, QColor(106, 0, 0)},
      {QColor(0xC0, 0xC0, 0xC0), 255, QColor(213, 0, 0)},
  };
  for (const ShadeRow& row : rows) {
    EXPECT_EQ(CreditShadeColor(row.shade, row.window), row.color)
        << row.shade << " on " << row.window.name().toStdString();
  }
}

TEST(CreditShadeColor, EveryShadeKeepsThreeToOneOnAnyWindow) {
  std::vector<QColor> windows{QColor(0x1E, 0x1E, 0x3C), QColor(0x3C, 0x1E, 0x1E),
                              QColor(0xFF, 0xFF, 0xE0), QColor(0x80, 0x00, 0x00)};
  for (int grey = 0; grey <= 255; grey += 5) windows.emplace_back(grey, grey, grey);
  for (const QColor& window : windows) {
    for (int shade = kDarkestShade; shade <= kLightestShade; ++shade) {
      const QColor color = CreditShadeColor(shade, window);
      ASSERT_GE(ContrastRatio(color, window), kDecorationContrast)
          << shade << " on " << window.name().toStdString() << ": " << color.name().toStdString();
      // A shade of red all the same.
      ASSERT_EQ(color.green(), color.blue());
      ASSERT_TRUE(color.red() == 255 || color.green() == 0) << color.name().toStdString();
    }
  }
}

// A dark palette as a desktop's dark theme gives it (the colours of a common dark theme).
QPalette DarkPalette() {
  const QColor face(0x35, 0x35, 0x35);
  const QColor light(0xEE, 0xEE, 0xEC);
  QPalette dark(face, face);
  dark.setColor(QPalette::WindowText, light);
  dark.setColor(QPalette::ButtonText, light);
  dark.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
  dark.setColor(QPalette::Text, light);
  dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

enum class Palette { Designed, DarkFromStart, DarkAfterStart };

class PaletteTest : public WindowFixture, public ::testing::WithParamInterface<Palette> {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    designed_ = QApplication::palette();
    WriteIntro(kSampleIntro);
    if (GetParam() == Palette::DarkFromStart) SetPalette(DarkPalette());
    Open();
    if (GetParam() == Palette::DarkAfterStart) SetPalette(DarkPalette());
  }
  void TearDown() override {
    WindowFixture::TearDown();
    QApplication::setPalette(designed_);
  }

  // As the desktop changes it: the window learns of it from the event loop.
  static void SetPalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
  }

  // The window as the screen shows it, in device pixels.
  QImage Shot() const { return form_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QRect DevicePixels(const QRect& area) const {
    const qreal ratio = form_->devicePixelRatioF();
    return {static_cast<int>(std::floor(area.x() * ratio)),
            static_cast<int>(std::floor(area.y() * ratio)),
            static_cast<int>(std::ceil(area.width() * ratio)),
            static_cast<int>(std::ceil(area.height() * ratio))};
  }

  QPalette designed_;
};

struct Ink {
  int pixels = 0;
  double contrast = 0;
};

// The text's pixels are those where the window with its texts differs from the window without
// them; the text's contrast is that of the most contrasting of them with the same pixel without
// text, its colour where a stroke covers the pixel whole.
Ink InkOf(const QImage& with, const QImage& without, const QRect& area) {
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb text = with.pixel(x, y);
      const QRgb ground = without.pixel(x, y);
      if (text == ground) continue;
      ++ink.pixels;
      ink.contrast = std::max(ink.contrast, ContrastRatio(QColor(text), QColor(ground)));
    }
  }
  return ink;
}

// Every caption, field, heading and the text panel, the arrow buttons' captions among them.
TEST_P(PaletteTest, EveryTextKeepsItsContrast) {
  AddItem(QStringLiteral("12,5"));
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  // The glyphs are no text: the arrow buttons' captions are measured without them.
  for (QPushButton* glyphButton : {form_->BitBtn1, form_->BitBtn2}) glyphButton->setIcon({});
  std::vector<QWidget*> texts;
  for (QLabel* label : form_->findChildren<QLabel*>()) texts.push_back(label);
  for (QLineEdit* field : form_->findChildren<QLineEdit*>()) texts.push_back(field);
  for (QPushButton* button : form_->findChildren<QPushButton*>()) texts.push_back(button);
  texts.push_back(form_->Memo1);
  const QImage with = Shot();

  for (QLabel* label : form_->findChildren<QLabel*>()) label->setText({});
  for (QLineEdit* field : form_->findChildren<QLineEdit*>()) field->setText({});
  for (QPushButton* button : form_->findChildren<QPushButton*>()) button->setText({});
  form_->Memo1->setPlainText({});
  const QImage without = Shot();

  for (QWidget* control : texts) {
    SCOPED_TRACE(control->objectName().toStdString());
    const Ink ink = InkOf(with, without, DevicePixels(control->geometry()));
    EXPECT_GT(ink.pixels, 0);
    EXPECT_GE(ink.contrast, kTextContrast);
  }
}

// On the designed palette the arrow buttons' captions are black, as designed.
TEST_P(PaletteTest, ArrowButtonCaptionsAreBlackWhereBlackReads) {
  const bool dark = GetParam() != Palette::Designed;
  for (QPushButton* glyphButton : {form_->BitBtn1, form_->BitBtn2}) {
    const QColor caption = glyphButton->palette().color(QPalette::ButtonText);
    if (dark) {
      EXPECT_EQ(caption, QColor(0xEE, 0xEE, 0xEC));
    } else {
      EXPECT_EQ(caption, kBlack);
    }
  }
}

// Each pass of the credit line after the first is in one shade, at least 3 : 1 from the window;
// on a dark window it runs from full red towards light.
TEST_P(PaletteTest, CreditLineKeepsItsContrast) {
  const bool dark = GetParam() != Palette::Designed;
  const qreal ratio = form_->devicePixelRatioF();
  // The first character's cell, 1 pixel down: its top row lies under Button5's bottom edge.
  const QRect cell = DevicePixels(QRect(264, 553, 14, 13));
  for (int pass = 1; pass <= 12; ++pass) {
    SCOPED_TRACE(pass);
    for (int step = 0; step < (pass == 1 ? 1 : kCreditLength); ++step) form_->Timer3Timer();
    const QImage shot = Shot();
    const QRgb ground = shot.pixel(cell.topLeft());
    std::set<QRgb> ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      for (int x = cell.left(); x <= cell.right(); ++x) {
        if (shot.pixel(x, y) != ground) ink.insert(shot.pixel(x, y));
      }
    }
    ASSERT_EQ(ink.size(), 1u) << "at a ratio of " << ratio;
    const QColor color(*ink.begin());
    EXPECT_GE(ContrastRatio(color, QColor(ground)), pass == 1 ? kTextContrast : kDecorationContrast)
        << color.name().toStdString();
    if (pass > 1 && dark) {
      EXPECT_EQ(color.red(), 255) << color.name().toStdString();
      EXPECT_EQ(color.green(), color.blue()) << color.name().toStdString();
    } else if (pass > 1) {
      EXPECT_EQ(color.green(), 0) << color.name().toStdString();
      EXPECT_EQ(color.blue(), 0) << color.name().toStdString();
    }
  }
}

// The chart is the same picture on any palette, and the control shows it as it is.
TEST_P(PaletteTest, ChartKeepsItsWhiteSurfaceAndColours) {
  SetPalette(designed_);
  AddItem(QStringLiteral("4"));
  AddItem(QStringLiteral("2"));
  const QImage designed = form_->Image1->Picture()->copy();
  if (GetParam() != Palette::Designed) SetPalette(DarkPalette());
  AddItem(QStringLiteral("4"));
  Click(form_->Button3);  // the same two items again, drawn anew
  const QImage* picture = form_->Image1->Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, designed);
  // A point of the surface between the bars and the axis.
  const qreal ratio = picture->devicePixelRatio();
  EXPECT_EQ(picture->pixelColor(qRound(100 * ratio), qRound(140 * ratio)), kWhite);
  EXPECT_EQ(form_->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32),
            picture->convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTest,
                         ::testing::Values(Palette::Designed, Palette::DarkFromStart,
                                           Palette::DarkAfterStart),
                         [](const auto& row) {
                           switch (row.param) {
                             case Palette::Designed:
                               return "Designed";
                             case Palette::DarkFromStart:
                               return "DarkFromStart";
                             case Palette::DarkAfterStart:
                               return "DarkAfterStart";
                           }
                           return "";
                         });

}  // namespace

}  // namespace statistika::ui
