// SPDX-License-Identifier: MIT
// The window at start: the introductory text by its byte-order mark, and a start without it.
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/components.h"
#include "window_fixture.h"

namespace {

struct IntroCase {
  const char* name;
  QByteArray bytes;
  QString shown;
};

QByteArray Utf16(const QString& text, bool littleEndian) {
  QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (QChar c : text) {
    const char low = static_cast<char>(c.unicode() & 0xFF);
    const char high = static_cast<char>(c.unicode() >> 8);
    bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
  }
  return bytes;
}

const QString kCzech = QStringLiteral("Příliš žluťoučký kůň\núpěl ďábelské ódy");

class IntroText : public StartUpTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroText, PanelShowsTheFileAsItsMarkSays) {
  WriteIntro(GetParam().bytes);
  Open();
  EXPECT_EQ(form_->Memo1->toPlainText(), GetParam().shown);
  EXPECT_TRUE(boxes_.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ByteOrderMarks, IntroText,
    ::testing::Values(IntroCase{"Utf8Mark", QByteArray("\xEF\xBB\xBF") + kCzech.toUtf8(), kCzech},
                      IntroCase{"Utf16LittleEndianMark", Utf16(kCzech, true), kCzech},
                      IntroCase{"Utf16BigEndianMark", Utf16(kCzech, false), kCzech},
                      // Without a mark the locale's encoding, UTF-8 here.
                      IntroCase{"NoMark", kCzech.toUtf8(), kCzech},
                      IntroCase{"InvalidBytesBecomeReplacementCharacters",
                                QByteArray("a\xC3(b\xFF"), QStringLiteral("a\uFFFD(b\uFFFD")},
                      IntroCase{"HalfAUtf16Character",
                                QByteArray("\xFF\xFE"
                                           "a\0b",
                                           5),
                                QStringLiteral("a\uFFFD")},
                      IntroCase{"EveryLineEnd", QByteArray("one\r\ntwo\rthree\nfour\n"),
                                QStringLiteral("one\ntwo\nthree\nfour")},
                      IntroCase{"EmptyLinesKept", QByteArray("one\n\n\nfour"),
                                QStringLiteral("one\n\n\nfour")},
                      IntroCase{"EmptyFile", QByteArray(), QString()},
                      IntroCase{"OnlyAMark", QByteArray("\xEF\xBB\xBF"), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, WindowStartsAsDesigned) {
  WriteIntro(SampleIntro);
  Open();
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Statistické výpočty"));
  EXPECT_EQ(form_->size(), QSize(792, 566));
  EXPECT_EQ(form_->Memo1->toPlainText(), SampleIntroText);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("---"));
  EXPECT_EQ(form_->Button5->text(), QString::fromUtf8(ShowHistogramCaption));
  EXPECT_TRUE(creditWasRunning_);
  EXPECT_FALSE(form_->Timer1->isActive());
  EXPECT_FALSE(form_->Timer2->isActive());

  const QImage* chart = form_->Image1->Picture();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->size(), QSize(342, 184));
  for (QPoint p : {QPoint(0, 0), QPoint(171, 150), QPoint(341, 183)}) {
    EXPECT_EQ(chart->pixelColor(p), White) << p.x() << "," << p.y();
  }
}

// The error box once, and a whole window all the same: hints, the toggle's caption and its
// chart mode are in place, and the panel keeps its designed line.
TEST_F(StartUpTest, MissingIntroIsReportedOnceAndStartUpGoesOn) {
  Open();
  const QString error =
      QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(IntroPath());
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  const SeenBox& box = boxes_.Seen().front();
  EXPECT_EQ(box.text, error);
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_EQ(box.title, QStringLiteral("ui_tests"));

  EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Memo1"));
  EXPECT_EQ(form_->Button5->text(), QString::fromUtf8(ShowHistogramCaption));
  EXPECT_EQ(form_->Edit1->toolTip(), QStringLiteral("Pořadové číslo položky"));
  EXPECT_EQ(form_->Memo1->toolTip(), QStringLiteral("Místo pro textové informace"));

  // Every recalculation reads the file again, and reports it again, after the figures and the
  // chart are in place.
  boxes_.Forget();
  Click(form_->Button1);
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  EXPECT_EQ(boxes_.Seen().front().text, error);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("0"));
  EXPECT_EQ(ChartPixel(0, 0), Black);  // the value chart's frame
}

TEST_F(StartUpTest, FolderInPlaceOfTheIntroIsReported) {
  ASSERT_TRUE(QDir().mkdir(IntroPath()));
  Open();
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  EXPECT_TRUE(boxes_.Seen().front().text.startsWith(
      QStringLiteral("Cannot open file \"%1\". ").arg(IntroPath())));
  EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Memo1"));
}

}  // namespace
