// SPDX-License-Identifier: MIT
#include "print/list_description.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "charts/canvas.h"
#include "charts/chart_geometry.h"
#include "charts/histogram_chart.h"
#include "charts/typeface.h"
#include "charts/value_chart.h"
#include "core/figure_rows.h"
#include "core/item_list.h"
#include "core/number_text.h"
#include "core/statistics.h"
#include "print/page_chart.h"

namespace statistika::print {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kMarginMm = 25;
// The charts stand this wide while page 1 has the height for both.
constexpr double kChartWidthMm = 160;

// Type sizes, in points.
constexpr double kHeadingPoints = 16;
constexpr double kTextPoints = 8;
constexpr double kItemPoints = 9;
constexpr double kFooterPoints = 9;

// Room, in millimetres: between a name and its value, between the two figure tables, between
// the blocks of page 1, between the column pairs of the item pages, and under their headings.
constexpr double kColumnGapMm = 4;
constexpr double kTableGapMm = 10;
constexpr double kBlockGapMm = 4;
constexpr double kPairGapMm = 8;
constexpr double kRuleGapMm = 1.5;
// The rule under the headings of the item columns.
constexpr double kRuleMm = 0.2;
// Lines of a table stand further apart than lines of text, for the eye to follow a row.
constexpr double kRowSpacing = 1.2;

// The resolution of the PDF: Qt's default for QPdfWriter, fine enough for any placement.
constexpr int kPdfDotsPerInch = 1200;

constexpr double kPercent = 100;
// Halvings in the search for the figures' value column: to far below a device pixel.
constexpr int kValueRoomHalvings = 40;

QString QText(const std::string& utf8) { return QString::fromStdString(utf8); }

// The document is written in the program's typeface, which the window sets as the application's.
QFont DocumentFont(double points, bool bold = false) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(points);
  font.setBold(bold);
  // No ligatures: «koeficient» is found by a search and copied as typed, not with «ﬁ».
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

struct FigureTable {
  QString title;
  std::vector<core::FigureRow> rows;
  // What the layout depends on, measured once: the title's width, the widest name and the
  // widest value on one line.
  double titleWidth = 0;
  double namesWidth = 0;
  double valuesWidth = 0;
};

// Paints one document onto a device whose painter is active, in device pixels from the top left
// corner of the page's paint rectangle.
class DocumentPainter {
 public:
  DocumentPainter(QPainter& painter, QPagedPaintDevice& device, const ListDescription& description)
      : painter_(painter),
        device_(device),
        description_(description),
        dotsPerMm_(device.logicalDpiY() / kMillimetresPerInch),
        width_(device.width()),
        height_(device.height()),
        heading_(DocumentFont(kHeadingPoints, true)),
        text_(DocumentFont(kTextPoints)),
        bold_(DocumentFont(kTextPoints, true)),
        item_(DocumentFont(kItemPoints)),
        itemBold_(DocumentFont(kItemPoints, true)),
        footer_(DocumentFont(kFooterPoints)) {
    LayOutItems();
  }

  int Pages() const { return 1 + itemPages_; }

  void Paint(PaintedDocument& painted, PageRange range) {
    const int pages = Pages();
    bool started = false;
    for (int page = std::max(1, range.first); page <= std::min(pages, range.last); ++page) {
      if (started) device_.newPage();
      started = true;
      if (page == 1) {
        PaintFirstPage(painted);
      } else {
        PaintItemPage(page - 2);
      }
      PaintFooter(page, pages);
    }
    painted.pages = pages;
  }

 private:
  double Mm(double millimetres) const { return millimetres * dotsPerMm_; }
  QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }
  double Width(const QFont& font, const QString& text) const {
    return Metrics(font).horizontalAdvance(text);
  }
  double RowHeight(const QFont& font) const { return Metrics(font).lineSpacing() * kRowSpacing; }

  // Writes text with its top left corner at (x, y).
  void Write(const QFont& font, double x, double y, const QString& text) {
    painter_.setFont(font);
    painter_.drawText(QPointF(x, y + Metrics(font).ascent()), text);
  }
  void WriteRightAligned(const QFont& font, double right, double y, const QString& text) {
    Write(font, right - Width(font, text), y, text);
  }

  // The item texts, their widths and how many fit a page.
  void LayOutItems() {
    const core::ItemList& list = description_.list;
    const int count = list.Count();
    values_.reserve(static_cast<std::size_t>(count));
    valueWidth_ = Width(itemBold_, QStringLiteral("Hodnota"));
    for (const double value : list.Items()) {
      values_.push_back(QText(core::ItemText(value)));
      valueWidth_ = std::max(valueWidth_, Width(item_, values_.back()));
    }
    positionWidth_ = std::max(Width(itemBold_, QStringLiteral("Položka")),
                              Width(item_, QText(core::IntToStr(count))));
    const double pairWidth = positionWidth_ + Mm(kColumnGapMm) + valueWidth_;
    pairs_ =
        std::max(1, static_cast<int>((width_ + Mm(kPairGapMm)) / (pairWidth + Mm(kPairGapMm))));
    pairStep_ = pairs_ > 1 ? (width_ - pairWidth) / (pairs_ - 1) : 0;
    itemTop_ = RowHeight(itemBold_) + Mm(kRuleGapMm);
    rows_ = std::max(1, static_cast<int>((height_ - itemTop_) / RowHeight(item_)));
    const int perPage = pairs_ * rows_;
    itemPages_ = (count + perPage - 1) / perPage;
  }

  void PaintFirstPage(PaintedDocument& painted) {
    const QString heading = QString::fromUtf8(kDocumentHeading);
    Write(heading_, 0, 0, heading);

    const core::ItemList& list = description_.list;
    const QString facts[][2] = {
        {QStringLiteral("Seznam:"), description_.listName},
        {QStringLiteral("Vytvořeno:"),
         description_.madeAt.toString(QStringLiteral("d. M. yyyy H:mm"))},
        {QStringLiteral("Počet položek:"), QText(core::IntToStr(list.Count()))},
    };
    double labelWidth = 0;
    double valueWidth = 0;
    for (const auto& fact : facts) {
      labelWidth = std::max(labelWidth, Width(bold_, fact[0]));
      valueWidth = std::max(valueWidth, Width(text_, fact[1]));
    }
    // The facts stand at the right beside the heading, which leaves the charts the page's
    // height for their full width; under it where a long name of the list needs the width.
    const double factsWidth = labelWidth + Mm(kColumnGapMm) + valueWidth;
    const bool beside = Width(heading_, heading) + Mm(kTableGapMm) + factsWidth <= width_;
    const double factsLeft = beside ? width_ - factsWidth : 0;
    double y = beside ? 0 : RowHeight(heading_) + Mm(kBlockGapMm) / 2;
    for (const auto& fact : facts) {
      Write(bold_, factsLeft, y, fact[0]);
      Write(text_, factsLeft + labelWidth + Mm(kColumnGapMm), y, fact[1]);
      y += RowHeight(text_);
    }
    y = std::max(y, RowHeight(heading_));
    if (list.Count() == 0) return;

    y += Mm(kBlockGapMm);
    y += PaintFigures(y);
    y += Mm(kBlockGapMm);
    PaintCharts(y, painted);
  }

  // Both tables of figures side by side, from y down; gives their height. The value column is as
  // wide as the two tables leave it; a longer value reaches to the left as far as its own name
  // lets it, takes more lines where it has places to break (the interval, the outliers), and a
  // piece wider still is written narrowed, as the window's fields narrow their face. Only a page
  // too narrow for that (a paper chosen in the print dialog) stacks the tables, each as wide as
  // the page.
  double PaintFigures(double y) {
    const FigureTable tables[] = {
        Measured({QStringLiteral("Základní statistické parametry"),
                  core::WindowFigures(description_.stats)}),
        Measured({QStringLiteral("Další statistické parametry"),
                  core::FurtherFigures(description_.list, description_.stats)}),
    };
    if (const std::optional<double> room = SideBySideValueRoom(tables)) {
      const double first = PaintTable(tables[0], 0, y, *room);
      const double second = TableWidth(tables[0], *room) + Mm(kTableGapMm);
      return std::max(first, PaintTable(tables[1], second, y, *room));
    }
    const auto pageWide = [this](const FigureTable& table) {
      return width_ - table.namesWidth - Mm(kColumnGapMm);
    };
    const double first = PaintTable(tables[0], 0, y, pageWide(tables[0]));
    return first + Mm(kBlockGapMm) +
           PaintTable(tables[1], 0, y + first + Mm(kBlockGapMm), pageWide(tables[1]));
  }

  // The widest value column that lets both tables stand side by side, the same for both: their
  // widest values where the page has the width, else the widest that fits. Nothing when a piece
  // of a value does not fit its row even narrowed as far as the window narrows a field.
  std::optional<double> SideBySideValueRoom(const FigureTable (&tables)[2]) const {
    const auto fits = [&](double room) {
      return TableWidth(tables[0], room) + Mm(kTableGapMm) + TableWidth(tables[1], room) <= width_;
    };
    const double widest = std::max(tables[0].valuesWidth, tables[1].valuesWidth);
    if (fits(widest)) return widest;
    double room = 0;
    double tooWide = widest;
    for (int halving = 0; halving < kValueRoomHalvings; ++halving) {
      const double middle = (room + tooWide) / 2;
      (fits(middle) ? room : tooWide) = middle;
    }
    for (const FigureTable& table : tables) {
      const double tableWidth = TableWidth(table, room);
      for (const core::FigureRow& row : table.rows) {
        const double rowRoom = RowValueRoom(tableWidth, row);
        for (const QString& piece : Pieces(QText(row.text))) {
          if (!FitsNarrowed(piece.trimmed(), rowRoom)) return std::nullopt;
        }
      }
    }
    return room;
  }

  // How wide the row's value may be: from its name's end to the table's right edge.
  double RowValueRoom(double tableWidth, const core::FigureRow& row) const {
    return tableWidth - Width(text_, QText(row.name)) - Mm(kColumnGapMm);
  }

  // A figure's text in the pieces a line may end after: «od 1,2 » «do 3,4»; «2 – dolní: -9; »
  // «horní: 8; » «9».
  static QStringList Pieces(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("(?<=; )|(?= do )"));
    return text.split(breaks, Qt::SkipEmptyParts);
  }
  // The text's lines, as many pieces on each as fit the width; a piece wider stands alone.
  QStringList Lines(const QString& text, double width) const {
    QStringList lines;
    QString line;
    for (const QString& piece : Pieces(text)) {
      if (!line.isEmpty() && Width(text_, (line + piece).trimmed()) > width) {
        lines << line.trimmed();
        line.clear();
      }
      line += piece;
    }
    lines << line.trimmed();
    return lines;
  }

  // How far the figure's text is narrowed to fit room: 1 where it fits as it is, and no further
  // than the narrowest face the window's fields take.
  double Narrowing(const QString& text, double room) const {
    const double width = Width(text_, text);
    if (width <= room) return 1;
    return std::max(room / width, charts::kNarrowestStretch / kPercent);
  }
  bool FitsNarrowed(const QString& text, double room) const {
    return Width(text_, text) * charts::kNarrowestStretch / kPercent <= room;
  }

  FigureTable Measured(FigureTable table) const {
    table.titleWidth = Width(bold_, table.title);
    for (const core::FigureRow& row : table.rows) {
      table.namesWidth = std::max(table.namesWidth, Width(text_, QText(row.name)));
      table.valuesWidth = std::max(table.valuesWidth, Width(text_, QText(row.text)));
    }
    return table;
  }
  // The table's width with its values in a column at most valueRoom wide.
  double TableWidth(const FigureTable& table, double valueRoom) const {
    return std::max(table.titleWidth,
                    table.namesWidth + Mm(kColumnGapMm) + std::min(table.valuesWidth, valueRoom));
  }

  // The title, then a row for each figure: its name, and its text aligned right, in a column
  // valueRoom wide at most or, for a longer text, in the room its row leaves, on as many lines
  // as it needs there.
  double PaintTable(const FigureTable& table, double x, double top, double valueRoom) {
    double y = top;
    Write(bold_, x, y, table.title);
    y += RowHeight(bold_);
    const double tableWidth = TableWidth(table, valueRoom);
    const double right = x + tableWidth;
    for (const core::FigureRow& row : table.rows) {
      Write(text_, x, y, QText(row.name));
      const double rowRoom = RowValueRoom(tableWidth, row);
      for (const QString& line : Lines(QText(row.text), rowRoom)) {
        const double narrowing = Narrowing(line, rowRoom);
        // Narrowed in the same face, its glyphs drawn narrower: the PDF keeps it as text.
        painter_.save();
        painter_.translate(right - Width(text_, line) * narrowing, y);
        painter_.scale(narrowing, 1);
        Write(text_, 0, 0, line);
        painter_.restore();
        y += RowHeight(text_);
      }
    }
    return y - top;
  }

  // The value chart, and the histogram under it, each under its caption: kChartWidthMm wide
  // unless the page has not the height for it.
  void PaintCharts(double top, PaintedDocument& painted) {
    const double caption = RowHeight(bold_);
    const double room = (height_ - top - Mm(kBlockGapMm)) / 2 - caption;
    const double aspect = static_cast<double>(charts::kSurfaceHeight) / charts::kSurfaceWidth;
    // A page too small for its figures (a paper chosen in the print dialog) gets no charts rather
    // than mirrored ones.
    const double chartWidth = std::max(0.0, std::min({Mm(kChartWidthMm), width_, room / aspect}));
    const QSizeF size(chartWidth, chartWidth * aspect);

    double y = top;
    Write(bold_, 0, y, QStringLiteral("Graf hodnot"));
    const QRectF valueChart(QPointF(0, y + caption), size);
    DrawChartOnPage(painter_, valueChart, [this](charts::Canvas& canvas) { DrawValues(canvas); });
    y = valueChart.bottom() + Mm(kBlockGapMm);
    Write(bold_, 0, y, QStringLiteral("Histogram"));
    const QRectF histogram(QPointF(0, y + caption), size);
    DrawChartOnPage(painter_, histogram, [this](charts::Canvas& canvas) { DrawHistogram(canvas); });
    painted.valueChart = InPagePoints(valueChart);
    painted.histogramChart = InPagePoints(histogram);
  }

  // Each chart is drawn by its own code, called from here alone.
  void DrawValues(charts::Canvas& canvas) const {
    charts::DrawValueChart(canvas, description_.list, description_.stats);
  }
  void DrawHistogram(charts::Canvas& canvas) const {
    charts::DrawHistogramChart(canvas, description_.list, description_.stats);
  }

  QRectF InPagePoints(const QRectF& rect) const {
    const double dotsPerInch = device_.logicalDpiY();
    const QPointF corner = device_.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const double toPoints = kPointsPerInch / dotsPerInch;
    return {corner + rect.topLeft() * toPoints, rect.size() * toPoints};
  }

  // The items of one page in column pairs of "Položka" and "Hodnota", down each column and on
  // to the next.
  void PaintItemPage(int itemPage) {
    const double rowHeight = RowHeight(item_);
    const int count = description_.list.Count();
    const int first = itemPage * pairs_ * rows_;
    const int end = std::min(count, first + pairs_ * rows_);
    // The last page heads only the columns it fills.
    const int pairsUsed = (end - first + rows_ - 1) / rows_;
    for (int pair = 0; pair < pairsUsed; ++pair) {
      const double x = pair * pairStep_;
      WriteRightAligned(itemBold_, x + positionWidth_, 0, QStringLiteral("Položka"));
      WriteRightAligned(itemBold_, ValueRight(x), 0, QStringLiteral("Hodnota"));
    }
    const double ruleY = RowHeight(itemBold_) + Mm(kRuleGapMm) / 2;
    painter_.setPen(QPen(Qt::black, Mm(kRuleMm)));
    painter_.drawLine(QPointF(0, ruleY), QPointF(ValueRight((pairsUsed - 1) * pairStep_), ruleY));

    for (int index = first; index < end; ++index) {
      const int pair = (index - first) / rows_;
      const double x = pair * pairStep_;
      const double y = itemTop_ + ((index - first) % rows_) * rowHeight;
      WriteRightAligned(item_, x + positionWidth_, y, QText(core::IntToStr(index + 1)));
      WriteRightAligned(item_, ValueRight(x), y, values_[static_cast<std::size_t>(index)]);
    }
  }
  double ValueRight(double pairLeft) const {
    return pairLeft + positionWidth_ + Mm(kColumnGapMm) + valueWidth_;
  }

  // "strana K z N", centred in the bottom margin.
  void PaintFooter(int page, int pages) {
    const double margin = device_.pageLayout().marginsPixels(device_.logicalDpiY()).bottom();
    const QString text = QStringLiteral("strana %1 z %2").arg(page).arg(pages);
    const double y = height_ + (margin - Metrics(footer_).height()) / 2;
    Write(footer_, (width_ - Width(footer_, text)) / 2, y, text);
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  const ListDescription& description_;
  double dotsPerMm_;
  double width_;
  double height_;
  QFont heading_, text_, bold_, item_, itemBold_, footer_;

  std::vector<QString> values_;
  double positionWidth_ = 0;
  double valueWidth_ = 0;
  int pairs_ = 1;
  double pairStep_ = 0;
  double itemTop_ = 0;
  int rows_ = 1;
  int itemPages_ = 0;
};

}  // namespace

QPageLayout DocumentPageLayout() {
  return {QPageSize(QPageSize::A4), QPageLayout::Portrait,
          QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter};
}

std::optional<PaintedDocument> PaintListDocument(QPagedPaintDevice& device,
                                                 const ListDescription& description,
                                                 PageRange range) {
  QPainter painter;
  if (!painter.begin(&device)) return std::nullopt;
  PaintedDocument painted;
  DocumentPainter(painter, device, description).Paint(painted, range);
  if (!painter.end()) return std::nullopt;
  return painted;
}

QString DocumentTitle(const ListDescription& description) {
  return QString::fromUtf8(kDocumentHeading) + QStringLiteral(" – ") + description.listName;
}

int ListDocumentPages(QPagedPaintDevice& device, const ListDescription& description) {
  // Laid out only: the painter is never begun.
  QPainter painter;
  return DocumentPainter(painter, device, description).Pages();
}

QByteArray ListDocumentPdf(const ListDescription& description) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPdfDotsPerInch);
  writer.setPageLayout(DocumentPageLayout());
  writer.setTitle(DocumentTitle(description));
  writer.setCreator(QString::fromUtf8(kDocumentHeading));
  // A PDF writer on a buffer of its own is always painted on.
  PaintListDocument(writer, description);
  return bytes;
}

}  // namespace statistika::print
