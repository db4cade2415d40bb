// SPDX-License-Identifier: MIT
// The chart as a picture: the context menu opened by a right-click on the chart, saving as PNG and
// SVG, the error box of a file that cannot be written, and the copy on the clipboard.
#include "ui/chart_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "ui/components.h"
#include "window_fixture.h"

namespace statistika::ui {
namespace {

class ChartMenuTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddItem(QStringLiteral("4"));
    AddItem(QStringLiteral("2"));
    form_->Image1->SetFileQuestion([this](QWidget&) {
      ++questions_;
      return answer_;
    });
  }

  // A right-click into the chart, made through the window as the mouse makes it. Once the menu
  // is open, notes its entries and picks entry `pick` (from 0) with the keyboard, or none.
  QStringList RightClickAndPick(std::optional<int> pick) {
    QStringList entries;
    QTimer::singleShot(0, [&entries, pick] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (const QAction* action : menu->actions()) entries << action->text();
      if (!pick) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
      }
      for (int k = 0; k <= *pick; ++k) QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint inChart(100, 100);
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                      form_->Image1->mapTo(form_.get(), inChart));
    return entries;
  }

  static constexpr int kSave = 0;
  static constexpr int kCopy = 1;

  QString answer_;
  int questions_ = 0;
};

TEST_F(ChartMenuTest, RightClickOffersSavingAndCopyingInThisOrder) {
  const QImage chart = *form_->Image1->Picture();
  EXPECT_EQ(
      RightClickAndPick(std::nullopt),
      (QStringList{QStringLiteral("Uložit graf jako obrázek…"), QStringLiteral("Kopírovat graf")}));
  EXPECT_EQ(questions_, 0);
  EXPECT_EQ(*form_->Image1->Picture(), chart);
}

TEST_F(ChartMenuTest, SavesThePngAtFourTimesTheSize) {
  answer_ = FilePath(QStringLiteral("graf.png"));
  RightClickAndPick(kSave);
  EXPECT_EQ(questions_, 1);
  QImage saved;
  ASSERT_TRUE(saved.load(answer_, "PNG"));
  EXPECT_EQ(saved.size(), QSize(1368, 736));
  // Item 4 is the maximum: its bar's fill from x = 33 to 36 and from y = 50, four times over.
  EXPECT_EQ(saved.pixelColor(4 * 34, 4 * 60), kChartGreen);
  EXPECT_EQ(saved.pixelColor(4 * 20, 4 * 20), kWhite);
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(ChartMenuTest, SavesTheSvgWithItsLabelsAsText) {
  answer_ = FilePath(QStringLiteral("graf.svg"));
  RightClickAndPick(kSave);
  QFile file(answer_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 342 184\"")));
  EXPECT_TRUE(svg.contains(QStringLiteral(">A-průměr = 3</text>")));
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(ChartMenuTest, CancelledDialogWritesNothing) {
  answer_ = QString();
  RightClickAndPick(kSave);
  EXPECT_EQ(questions_, 1);
  EXPECT_TRUE(QDir::current().entryList(QDir::Files).filter(QStringLiteral("graf")).isEmpty());
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(ChartMenuTest, FileThatCannotBeWrittenIsNamedInTheErrorBoxAndNothingChanges) {
  // A folder in the file's place: the file cannot be replaced, and the folder stays.
  answer_ = FilePath(QStringLiteral("graf.png"));
  ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("graf.png")));
  const QImage chart = *form_->Image1->Picture();
  RightClickAndPick(kSave);
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  const SeenBox& box = boxes_.Seen().front();
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.text, QStringLiteral("Graf nelze uložit do „%1“ (je to složka).").arg(answer_));
  EXPECT_TRUE(QFileInfo(answer_).isDir());
  EXPECT_EQ(*form_->Image1->Picture(), chart);
  EXPECT_EQ(form_->List().Count(), 2);
}

TEST_F(ChartMenuTest, CopiesTheChartAtTwiceItsSize) {
  QGuiApplication::clipboard()->clear();
  RightClickAndPick(kCopy);
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(684, 368));
  EXPECT_EQ(copied.pixelColor(2 * 34, 2 * 60), kChartGreen);
  EXPECT_EQ(questions_, 0);
}

TEST(ChartFileName, TheChosenFiltersSuffixIsAddedToANameWithout) {
  struct Row {
    const char* typed;
    const char* filter;
    const char* saved;
  };
  const Row rows[] = {
      {"/tmp/graf", kPngFilter, "/tmp/graf.png"},
      {"/tmp/graf", kSvgFilter, "/tmp/graf.svg"},
      {"/tmp/graf.svg", kPngFilter, "/tmp/graf.svg"},  // the name's own suffix wins
      {"/tmp/graf.PNG", kSvgFilter, "/tmp/graf.PNG"},
      {"/tmp/graf.v1", kPngFilter, "/tmp/graf.v1.png"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(WithChartSuffix(QString::fromUtf8(row.typed), QString::fromUtf8(row.filter)),
              QString::fromUtf8(row.saved))
        << row.typed;
  }
}

}  // namespace
}  // namespace statistika::ui
