// SPDX-License-Identifier: MIT
// The window at start: the introductory text, and a start without a readable one.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "files/intro_text.h"
#include "ui/components.h"
#include "window_fixture.h"

namespace statistika::ui {

namespace {

// The decoding itself is tested without a window; this is its wiring.
TEST_F(WindowFixture, PanelShowsTheIntroAsItsMarkSays) {
  const QString czech = QStringLiteral("Příliš žluťoučký kůň\núpěl ďábelské ódy");
  WriteIntro(QByteArray("\xEF\xBB\xBF") + czech.toUtf8());
  Open();
  EXPECT_EQ(form_->Memo1->toPlainText(), czech);
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(WindowFixture, WindowStartsAsDesigned) {
  WriteIntro(kSampleIntro);
  Open();
  EXPECT_EQ(ShownTitle(), QStringLiteral("Statistické výpočty"));
  EXPECT_EQ(form_->size(), QSize(792, 566));
  EXPECT_EQ(form_->Memo1->toPlainText(), kSampleIntroText);
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("---"));
  // The value field's "---" is its placeholder, no text to type into.
  EXPECT_EQ(form_->Edit2->text(), QString());
  EXPECT_EQ(form_->Edit2->placeholderText(), QStringLiteral("---"));
  EXPECT_EQ(form_->Button5->text(), QString::fromUtf8(kShowHistogramCaption));
  EXPECT_TRUE(creditWasRunning_);
  EXPECT_FALSE(form_->Timer1->isActive());
  EXPECT_FALSE(form_->Timer2->isActive());

  const QImage* chart = form_->Image1->Picture();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->size(), QSize(342, 184));
  for (QPoint p : {QPoint(0, 0), QPoint(171, 150), QPoint(341, 183)}) {
    EXPECT_EQ(chart->pixelColor(p), kWhite) << p.x() << "," << p.y();
  }
}

// The error box once, and a whole window all the same: hints, the toggle's caption and its
// chart mode are in place, and the panel keeps its designed line.
TEST_F(WindowFixture, MissingIntroIsReportedOnceAndStartUpGoesOn) {
  Open();
  const QString error =
      QStringLiteral("Soubor „%1“ nelze otevřít (soubor nebo složka neexistuje).").arg(IntroPath());
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::Critical, error));

  EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Memo1"));
  EXPECT_EQ(form_->Button5->text(), QString::fromUtf8(kShowHistogramCaption));
  EXPECT_EQ(form_->Edit1->toolTip(), QStringLiteral("Pořadové číslo položky"));
  EXPECT_EQ(form_->Memo1->toolTip(), QStringLiteral("Místo pro textové informace"));

  // Every recalculation reads the file again, and reports it again, after the figures and the
  // chart are in place.
  boxes_.Forget();
  Click(form_->Button1);
  EXPECT_TRUE(boxes_.ShowedOne(QMessageBox::Critical, error));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("0"));
  EXPECT_EQ(ChartPixel(0, 0), kBlack);  // the value chart's frame
}

// Started from a folder without "uvod.txt": the sample beside the program, and no error.
TEST_F(WindowFixture, WithoutIntroInTheWorkingDirectoryTheSampleIsShown) {
  QTemporaryDir installed;
  const QString sample = installed.filePath(QStringLiteral("uvod.txt"));
  QFile file(sample);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kSampleIntro);
  file.close();
  sampleIntroPaths_ = {installed.filePath(QStringLiteral("nothing/uvod.txt")), sample};
  Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form_->Memo1->toPlainText(), kSampleIntroText);
  AddItem(QStringLiteral("2"));
  EXPECT_TRUE(boxes_.Seen().empty());
}

// What cannot be an introductory text is refused before it is read, as a missing file is: a
// pipe would wait for a writer for ever, a device would be read without end.
struct RefusedIntro {
  const char* name;
  void (*make)(const QString& path);
  const char* reason;
};

class RefusedIntroFile : public WindowFixture,
                         public ::testing::WithParamInterface<RefusedIntro> {};

TEST_P(RefusedIntroFile, IsReportedOnceAndStartUpGoesOn) {
  GetParam().make(IntroPath());
  Open();
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::Critical,
      QStringLiteral("Soubor „%1“ nelze otevřít (%2).").arg(IntroPath(), GetParam().reason)));
  EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("Memo1"));
  EXPECT_EQ(form_->Button5->text(), QString::fromUtf8(kShowHistogramCaption));
  EXPECT_EQ(form_->Memo1->toolTip(), QStringLiteral("Místo pro textové informace"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedIntroFile,
    ::testing::Values(RefusedIntro{"Pipe",
                                   [](const QString& path) {
                                     ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600),
                                               0);
                                   },
                                   "není obyčejný soubor"},
                      RefusedIntro{"LinkToADevice",
                                   [](const QString& path) {
                                     ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
                                   },
                                   "není obyčejný soubor"},
                      RefusedIntro{"Folder",
                                   [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                                   "je to složka"},
                      RefusedIntro{"LargerThanOneMebibyte",
                                   [](const QString& path) {
                                     QFile file(path);
                                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                     ASSERT_TRUE(file.resize(files::kMaxIntroBytes + 1));
                                   },
                                   "soubor je příliš velký"}),
    [](const auto& row) { return std::string(row.param.name); });

// A pipe put in the file's place while the program runs stops no command.
TEST_F(WindowFixture, PipeReplacingTheIntroIsReportedByTheNextCommand) {
  WriteIntro(kSampleIntro);
  Open();
  ASSERT_TRUE(QFile::remove(IntroPath()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(IntroPath()).constData(), 0600), 0);
  Click(form_->Button1);
  EXPECT_TRUE(boxes_.ShowedOne(
      QMessageBox::Critical,
      QStringLiteral("Soubor „%1“ nelze otevřít (není obyčejný soubor).").arg(IntroPath())));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("1 z 1"));
  EXPECT_EQ(form_->Memo1->toPlainText(), kSampleIntroText);
}

// A line of 1 MiB without a blank is shown whole, in lines the panel lays out quickly.
TEST_F(WindowFixture, LongLineIsShownInPieces) {
  const QByteArray line(files::kMaxIntroBytes, 'y');
  WriteIntro(line);
  Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  const QStringList lines = PanelLines();
  EXPECT_EQ(lines.size(), files::kMaxIntroBytes / files::kLongestPanelLine);
  EXPECT_EQ(lines.join(QString()), QString::fromLatin1(line));
  EXPECT_EQ(form_->Memo1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

}  // namespace

}  // namespace statistika::ui
