// SPDX-License-Identifier: MIT
// The description of a list on paper: on page 1 its figures and both charts, on the pages after
// it its items in entry order, and "strana K z N" under every page. The same painting goes to a
// printer and into a PDF.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <limits>
#include <optional>

namespace statistika::core {
class ItemList;
struct Statistics;
}  // namespace statistika::core

class QPagedPaintDevice;

namespace statistika::print {

// What the document describes. The list is not empty; the statistics are its own.
struct ListDescription {
  QString listName;  // the name of the list's file, or kUnsavedListName
  QDateTime madeAt;  // written on page 1
  const core::ItemList& list;
  const core::Statistics& stats;
};

inline constexpr char kDocumentHeading[] = "Statistické výpočty";
inline constexpr char kUnsavedListName[] = "neuložený seznam";

// A4 portrait with the margins a word processor sets: 2,5 cm all round.
QPageLayout DocumentPageLayout();

// Where the painting put things: the count of pages, and each chart's surface on page 1 in
// points from the page's top left corner.
struct PaintedDocument {
  int pages = 0;
  QRectF valueChart;
  QRectF histogramChart;
};

// The pages to paint, from first to last (1-based, both included), as a print dialog chooses.
struct PageRange {
  int first = 1;
  int last = std::numeric_limits<int>::max();
};

// Paints the document's pages in range onto the device, in the page layout the device has; the
// device ends up finished. Each page keeps its number of the whole document. Nothing when the
// device cannot be painted on (a printer that refuses, a file that cannot be written).
std::optional<PaintedDocument> PaintListDocument(QPagedPaintDevice& device,
                                                 const ListDescription& description,
                                                 PageRange range = {});

// The document's title, as a PDF viewer and a print queue show it: «Statistické výpočty –
// mereni.txt».
QString DocumentTitle(const ListDescription& description);

// How many pages the document has on the device, in the page layout the device has.
int ListDocumentPages(QPagedPaintDevice& device, const ListDescription& description);

// The document as a PDF in the document's page layout, titled DocumentTitle, its text
// selectable and its fonts embedded.
QByteArray ListDocumentPdf(const ListDescription& description);

}  // namespace statistika::print
