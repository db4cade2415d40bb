// SPDX-License-Identifier: MIT
// The description of a list as a PDF, read back with poppler's tools: the pages, the figures and
// the items a person finds in it, and the charts where their geometry puts them.
#include "print/list_description.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <vector>

#include "charts/chart_geometry.h"
#include "core/figure_rows.h"
#include "core/item_list.h"
#include "core/number_text.h"
#include "core/rank_figures.h"
#include "core/statistics.h"
#include "pdf_reading.h"

namespace statistika::print {

namespace {

constexpr int kFullCount = core::ItemList::kCapacity;
// Fine enough that a chart's 1-pixel line is several pixels of the rendering.
constexpr int kRenderDotsPerInch = 200;
constexpr double kPointsPerInch = 72;
// 16 cm.
constexpr double kChartWidthPoints = 160 / 25.4 * kPointsPerInch;
constexpr qsizetype kMaxFullPdfBytes = 2 * 1024 * 1024;
// A4 is 595 points wide in a PDF: its text 0,1 mm short of 16 cm.
constexpr double kPageRounding = 1;

QString QText(const std::string& utf8) { return QString::fromStdString(utf8); }

// A line of the text that holds the words side by side, as one row of a table.
::testing::AssertionResult HasRow(const QString& text, const QStringList& cells) {
  QStringList escaped;
  for (const QString& cell : cells) escaped << QRegularExpression::escape(cell);
  const QRegularExpression row(
      QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral(" +")) + QStringLiteral("($|\\s)"),
      QRegularExpression::MultilineOption);
  if (row.match(text).hasMatch()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "no line holds \"" << cells.join(u' ').toStdString() << "\" in:\n"
         << text.toStdString();
}

class ListDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    core::SetDecimalSeparator(U',');
  }
  void TearDown() override { core::SetDecimalSeparator(U'.'); }

  void Fill(const std::vector<double>& items) {
    list_.Assign(items, static_cast<int>(items.size()));
    core::ComputeSummary(list_, stats_);
    core::ComputeHistogram(list_, stats_);
  }

  // Writes the PDF of the list as "mereni.txt", made at 14 March 2026, 9:05.
  QString WritePdf() {
    const ListDescription description{QStringLiteral("mereni.txt"),
                                      QDateTime(QDate(2026, 3, 14), QTime(9, 5)), list_, stats_};
    const QString path = dir_.filePath(QStringLiteral("popis.pdf"));
    QPdfWriter writer(path);
    writer.setPageLayout(pageLayout_);
    counted_ = ListDocumentPages(writer, description);
    painted_ = PaintListDocument(writer, description);
    EXPECT_TRUE(painted_.has_value());
    return path;
  }

  QString PageText(const QString& path, int page) {
    return PdfPageText(path, page).value_or(QStringLiteral("(unreadable)"));
  }

  QTemporaryDir dir_;
  core::ItemList list_;
  core::Statistics stats_;
  QPageLayout pageLayout_ = DocumentPageLayout();
  std::optional<PaintedDocument> painted_;
  int counted_ = 0;  // the pages ListDocumentPages counts
};

TEST_F(ListDocumentTest, SmallListHasItsFiguresOnPageOneAndItsItemsOnPageTwo) {
  Fill({1, 2, 3, 4, 10});
  const QString pdf = WritePdf();
  ASSERT_TRUE(painted_);
  EXPECT_EQ(painted_->pages, 2);
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_EQ(counted_, 2);

  const QString first = PageText(pdf, 1);
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Statistické výpočty")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Seznam:"), QStringLiteral("mereni.txt")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Vytvořeno:"), QStringLiteral("14. 3. 2026 9:05")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Počet položek:"), QStringLiteral("5")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Součet"), QStringLiteral("20")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Aritmetický průměr"), QStringLiteral("4")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Maximum"), QStringLiteral("10")}));
  // Every figure the window and the report give, whatever they are.
  std::vector<core::FigureRow> figures = core::WindowFigures(stats_);
  for (core::FigureRow& row : core::FurtherFigures(list_, stats_)) figures.push_back(row);
  const QString interval = QStringLiteral("95% interval spolehlivosti průměru");
  for (const core::FigureRow& row : figures) {
    if (QText(row.name) == interval) continue;
    EXPECT_TRUE(HasRow(first, {QText(row.name), QText(row.text)})) << row.name;
  }
  // The interval's bounds stand one under the other, as its column has room for one.
  EXPECT_TRUE(HasRow(first, {interval, QStringLiteral("od -0,389945165425415")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("do 8,38994516542541")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("strana 1 z 2")}));

  const QString second = PageText(pdf, 2);
  EXPECT_TRUE(HasRow(second, {QStringLiteral("Položka"), QStringLiteral("Hodnota")}));
  EXPECT_TRUE(HasRow(second, {QStringLiteral("1"), QStringLiteral("1")}));
  EXPECT_TRUE(HasRow(second, {QStringLiteral("5"), QStringLiteral("10")}));
  EXPECT_TRUE(HasRow(second, {QStringLiteral("strana 2 z 2")}));
}

// Items that differ only past the 15th digit are listed as they differ, beside their range, each
// as the window shows it and the list file saves it.
TEST_F(ListDocumentTest, ItemsAreWrittenWithEveryDigitTheyHold) {
  Fill({100000000000000.1, 100000000000000.2, 100000000000000.4});
  const QString pdf = WritePdf();
  EXPECT_TRUE(
      HasRow(PageText(pdf, 1), {QStringLiteral("Rozpětí (max − min)"), QStringLiteral("0,3")}));
  const QString items = PageText(pdf, 2);
  EXPECT_TRUE(HasRow(items, {QStringLiteral("1"), QStringLiteral("100000000000000,1")}));
  EXPECT_TRUE(HasRow(items, {QStringLiteral("2"), QStringLiteral("100000000000000,2")}));
  EXPECT_TRUE(HasRow(items, {QStringLiteral("3"), QStringLiteral("100000000000000,4")}));
}

// Texts too long for their column, many outliers of many digits, take more lines in their row:
// each part of them is on page 1, and nothing runs into the right margin.
TEST_F(ListDocumentTest, LongFigureTextsStayWithinThePage) {
  std::vector<double> items(16, 0.0);
  for (const double outlier :
       {-1.2345678901234567e-300, -2.2250738585072014e-308, -3.4567890123456789e-200,
        -4.567890123456789e-100, 1.2345678901234567e300, 2.2250738585072014e-308,
        3.4567890123456789e200, 4.567890123456789e100}) {
    items.push_back(outlier);
  }
  Fill(items);
  const QString pdf = WritePdf();
  ASSERT_TRUE(painted_);
  const QString first = PageText(pdf, 1);
  const QString outliers = QText(core::OutliersText(stats_.Ranks, stats_.Sorted));
  ASSERT_TRUE(outliers.startsWith(QStringLiteral("8 – dolní: "))) << outliers.toStdString();
  for (const QString& part : outliers.split(QStringLiteral("; "))) {
    EXPECT_TRUE(first.contains(part)) << part.toStdString() << " in:\n" << first.toStdString();
  }

  constexpr int kDotsPerInch = 100;
  const QImage page = PdfPageImage(pdf, 1, kDotsPerInch);
  ASSERT_FALSE(page.isNull());
  const auto pixels = [](double millimetres) {
    return static_cast<int>(millimetres / 25.4 * kDotsPerInch);
  };
  // A4 is 210 mm wide; the text ends 25 mm before its right edge.
  for (int y = 0; y < page.height(); ++y) {
    for (int x = pixels(186); x < pixels(209); ++x) {
      ASSERT_GT(page.pixelColor(x, y).lightness(), 200)
          << "ink in the margin at " << x << ", " << y;
    }
  }
}

// The items of a page as pdftotext lays them out: on each line pairs of position and value.
struct PageItems {
  std::vector<int> positions;
  QStringList values;
};

PageItems ItemsOf(const QString& pageText) {
  PageItems items;
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  for (const QString& line : pageText.split(u'\n')) {
    const QStringList cells = line.split(blanks, Qt::SkipEmptyParts);
    bool isPosition = false;
    if (cells.isEmpty() || cells.size() % 2 != 0) continue;
    cells.front().toInt(&isPosition);
    if (!isPosition) continue;  // the heading and the footer
    for (qsizetype c = 0; c < cells.size(); c += 2) {
      items.positions.push_back(cells[c].toInt());
      items.values << cells[c + 1];
    }
  }
  return items;
}

TEST_F(ListDocumentTest, FullListHasEveryItemOnceInEntryOrder) {
  // Values spread over 1 to 1001,6 in no order, each with one decimal.
  std::vector<double> items;
  for (int k = 1; k <= kFullCount; ++k) items.push_back(1 + (k * 7919 % 10007) / 10.0);
  Fill(items);
  const QString pdf = WritePdf();
  ASSERT_TRUE(painted_);
  const int pages = painted_->pages;
  EXPECT_EQ(PdfPageCount(pdf), pages);
  EXPECT_EQ(counted_, pages);
  EXPECT_LT(QFile(pdf).size(), kMaxFullPdfBytes);
  const QString first = PageText(pdf, 1);
  EXPECT_TRUE(HasRow(first, {QStringLiteral("strana 1 z %1").arg(pages)}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Počet položek:"), QStringLiteral("10000")}));

  // Each page goes on from where the one before ended; all pages but the last hold as many.
  int next = 1;
  std::size_t perPage = 0;
  for (int page = 2; page <= pages; ++page) {
    const QString text = PageText(pdf, page);
    EXPECT_TRUE(HasRow(text, {QStringLiteral("strana %1 z %2").arg(page).arg(pages)}));
    const PageItems found = ItemsOf(text);
    ASSERT_FALSE(found.positions.empty()) << "page " << page;
    if (page == 2) perPage = found.positions.size();
    if (page < pages) {
      EXPECT_EQ(found.positions.size(), perPage) << "page " << page;
    }
    std::vector<int> sorted = found.positions;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), next) << "page " << page;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      ASSERT_EQ(sorted[i], next + static_cast<int>(i)) << "page " << page;
    }
    for (std::size_t i = 0; i < found.positions.size(); ++i) {
      const int position = found.positions[i];
      ASSERT_EQ(found.values[static_cast<qsizetype>(i)],
                QText(core::ItemText(items[static_cast<std::size_t>(position - 1)])))
          << "item " << position;
    }
    next += static_cast<int>(found.positions.size());
  }
  EXPECT_EQ(next, kFullCount + 1);
  EXPECT_TRUE(HasRow(PageText(pdf, 2), {QStringLiteral("1"), QStringLiteral("792,9")}));
  EXPECT_TRUE(HasRow(PageText(pdf, pages), {QStringLiteral("10000"), QStringLiteral("461,9")}));
}

// A point of a chart's surface on the rendered page: the centre of the surface pixel.
QColor ChartPixel(const QImage& page, const QRectF& chart, int x, int y) {
  const double toPixels = kRenderDotsPerInch / kPointsPerInch;
  const double px = (chart.left() + (x + 0.5) * chart.width() / charts::kSurfaceWidth) * toPixels;
  const double py = (chart.top() + (y + 0.5) * chart.height() / charts::kSurfaceHeight) * toPixels;
  return page.pixelColor(static_cast<int>(px), static_cast<int>(py));
}

// Near enough for a rendering that smooths its edges.
::testing::AssertionResult Near(const QColor& seen, const QColor& expected) {
  constexpr int kTolerance = 48;
  if (std::abs(seen.red() - expected.red()) <= kTolerance &&
      std::abs(seen.green() - expected.green()) <= kTolerance &&
      std::abs(seen.blue() - expected.blue()) <= kTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "seen " << seen.name().toStdString() << ", expected " << expected.name().toStdString();
}

struct ChartPoint {
  const char* what;
  bool histogram;  // else the value chart
  int x, y;        // on the chart surface
  QColor colour;
};

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// For 1, 2, 3, 4, 10: the maximum 10 at y = 50, the mean 4 at y = 110; bar n from x = 3n + 30,
// 3 pixels wide, its middle pixel green inside the black outline.
const ChartPoint kChartPoints[] = {
    {"frame, left edge", false, 0, 92, kBlack},
    {"frame, right edge", false, 341, 92, kBlack},
    {"frame, bottom edge", false, 170, 183, kBlack},
    {"bar 5 (10), middle", false, 46, 100, kGreen},
    {"bar 1 (1), inside", false, 34, 145, kGreen},
    {"above bar 1", false, 34, 130, kWhite},
    {"maximum line, first dash", false, 31, 50, kRed},
    {"mean line, first dash", false, 31, 110, kBlue},
    {"mean line, first gap", false, 34, 110, kWhite},
    {"axis", false, 200, 150, kBlack},
    {"histogram frame, left edge", true, 0, 92, kBlack},
    {"histogram bin 1, foot", true, 34, 148, kRed},
    {"histogram, above the bars", true, 200, 30, kWhite},
    {"histogram axis", true, 200, 150, kBlack},
    // The box plot above the bars: Q₁ 2 in column 66, the median 3 in 99, Q₃ 4 in 133, and the
    // outlier 10 in the last bar's column, 332.
    {"box plot, inside the box", true, 80, 14, QColor(255, 204, 204)},
    {"box plot, the median", true, 99, 14, kBlack},
    {"box plot, the outlier's mark", true, 330, 18, kBlack},
    {"box plot, beside the outlier's mark", true, 320, 18, kWhite},
};

TEST_F(ListDocumentTest, PageOneShowsBothChartsWhereTheirGeometryPutsThem) {
  Fill({1, 2, 3, 4, 10});
  const QString pdf = WritePdf();
  ASSERT_TRUE(painted_);
  // The value chart over the histogram, as wide as the page's text, 16 cm, or narrower where the
  // figures take more of the page's height: their rows leave about 14 cm.
  EXPECT_LE(painted_->valueChart.width(), kChartWidthPoints + kPageRounding);
  EXPECT_GE(painted_->valueChart.width(), 0.85 * kChartWidthPoints);
  EXPECT_NEAR(painted_->histogramChart.width(), painted_->valueChart.width(), kPageRounding);
  EXPECT_LT(painted_->valueChart.bottom(), painted_->histogramChart.top());
  const QImage page = PdfPageImage(pdf, 1, kRenderDotsPerInch);
  ASSERT_FALSE(page.isNull());
  for (const ChartPoint& point : kChartPoints) {
    const QRectF chart = point.histogram ? painted_->histogramChart : painted_->valueChart;
    EXPECT_TRUE(Near(ChartPixel(page, chart, point.x, point.y), point.colour)) << point.what;
  }
}

}  // namespace

}  // namespace statistika::print

namespace statistika::print {

namespace {

// A list whose figures are long: 15 digits and an exponent, and a modus of two such numbers.
const std::vector<double> kLongFigures = {1.23456789012345e-300, 9.87654321098765e-299};

// A long figure keeps page 1 as it is: the tables side by side, the long value narrowed in its
// own row or on two lines, the charts as large as for short figures.
TEST_F(ListDocumentTest, LongFigureKeepsTheTablesSideBySideAndTheChartsWhole) {
  Fill({1, 2, 3, 4, 10});
  WritePdf();
  ASSERT_TRUE(painted_);
  const double shortFiguresChartWidth = painted_->valueChart.width();
  Fill(kLongFigures);
  const QString pdf = WritePdf();
  ASSERT_TRUE(painted_);
  const QString first = PageText(pdf, 1);
  // Rows of both tables side by side, on one line.
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Součet"), QStringLiteral("9,99999999999999E-299"),
                             QStringLiteral("Počet položek"), QStringLiteral("2")}));
  EXPECT_TRUE(HasRow(
      first, {QStringLiteral("Minimum"), QStringLiteral("1,23456789012345E-300"),
              QStringLiteral("Rozpětí (max − min)"), QStringLiteral("9,75308642197531E-299")}));
  // Every figure whole, however narrowed.
  std::vector<core::FigureRow> figures = core::WindowFigures(stats_);
  for (core::FigureRow& row : core::FurtherFigures(list_, stats_)) figures.push_back(row);
  // The interval's line breaks before its «do …».
  for (const core::FigureRow& row : figures) {
    const QStringList lines = QText(row.text).split(QStringLiteral(" do "));
    EXPECT_TRUE(HasRow(first, {QText(row.name), lines.front()})) << row.name;
    if (lines.size() == 2) {
      EXPECT_TRUE(HasRow(first, {QStringLiteral("do ") + lines.back()})) << row.name;
    }
  }
  // One line more than the short figures take, for the interval.
  EXPECT_GE(painted_->valueChart.width(), 0.95 * shortFiguresChartWidth);
  EXPECT_NEAR(painted_->histogramChart.width(), painted_->valueChart.width(), kPageRounding);
}

// A page too narrow for the tables side by side (a paper chosen in the print dialog) has them one
// under the other, every figure whole, and charts as wide as its height leaves them.
TEST_F(ListDocumentTest, NarrowPageStacksTheTables) {
  Fill(kLongFigures);
  pageLayout_ = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  const QString pdf = WritePdf();
  ASSERT_TRUE(painted_);
  const QString first = PageText(pdf, 1);
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Součet"), QStringLiteral("9,99999999999999E-299")}));
  EXPECT_FALSE(HasRow(first, {QStringLiteral("Součet"), QStringLiteral("9,99999999999999E-299"),
                              QStringLiteral("Počet položek")}));
  EXPECT_TRUE(HasRow(first, {QStringLiteral("Počet položek"), QStringLiteral("2")}));
  EXPECT_GT(painted_->valueChart.width(), 0);
  EXPECT_LT(painted_->histogramChart.bottom(),
            QPageSize(QPageSize::A5).rect(QPageSize::Point).height());
}

}  // namespace

}  // namespace statistika::print
