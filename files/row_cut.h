// SPDX-License-Identifier: MIT
// A long sheet's XML read by two threads: the later half of its rows is cut out and read by a
// second thread while the first reads the rest, which takes about half the time on two cores.
// The cut is found by searching the bytes for the rows' tags; each reader then counts the rows
// it reads against the tags found, so that a cut that is not between two rows of one sheet is
// noticed and the XML read whole by one thread instead.
#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QStringView>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "files/sheet_builder.h"

namespace statistika::files {

// Below this a second thread saves less than it costs to start.
inline constexpr qsizetype kCutFromBytes = 256 * 1024;

struct RowCut {
  QByteArrayView xml;     // the whole, which must outlive the cut
  qsizetype from = 0;     // where the cut rows' bytes start in it
  qsizetype to = 0;       // and where they end
  QByteArray innerStart;  // the XML declaration and the start of the element around the rows
  qint64 rowsBeforeCut;   // the rows' tags before the cut: the outer's row of this 0-based
                          // index is the one that followed the cut rows
  qint64 outerRows;       // the rows' tags in the outer XML
  qint64 innerRows;       // the rows' tags in the inner XML

  // The XML with the cut rows taken out.
  std::vector<QByteArrayView> Outer() const { return {xml.first(from), xml.sliced(to)}; }
  // The cut rows alone, in an element that declares the root's namespaces.
  std::vector<QByteArrayView> Inner() const {
    return {innerStart, xml.sliced(from, to - from), QByteArrayView("</cut>")};
  }
};

// The cut of xml whose rows are elements named rowName in rowNamespace (empty: the root
// element's namespace), inside sections named sectionName of the same namespace: from the first
// row past the middle to the last row of its section, which stays in outer. Nothing where xml is
// shorter than minBytes, not UTF-8, or holds what a search for tags cannot see through: comments,
// character data, processing instructions, a document type, or namespaces declared by any
// element but the root before the cut.
std::optional<RowCut> CutRows(const QByteArray& xml, QStringView rowNamespace,
                              QLatin1StringView rowName, QLatin1StringView sectionName,
                              qsizetype minBytes = kCutFromBytes);

// What a reader of the inner XML made of the cut rows.
struct CutRowsRead {
  qint64 rows = 0;     // the rows they take: where the rows after the cut start, counted from it
  qint64 rowTags = 0;  // the row elements read
};

// Reads a cut's rows in a thread of its own, into a sheet of their own with a budget of its
// own, and puts them back where they were cut once the first thread gets there.
class CutRowsReader {
 public:
  // Reads inner into the sheet, within the sheet's budget: nothing where it is no sequence of
  // whole rows or passes the budget.
  using Read =
      std::function<std::optional<CutRowsRead>(std::vector<QByteArrayView> inner, SheetBuilder&)>;

  // Starts the thread; throws std::system_error where none can be started.
  CutRowsReader(const RowCut& cut, const SheetBudget& budget, Read read);
  CutRowsReader(const CutRowsReader&) = delete;
  CutRowsReader& operator=(const CutRowsReader&) = delete;
  ~CutRowsReader();

  // Waits for the thread and puts its cells into sheet before the at'th cell put there: their
  // rows moved on by firstRow, and the rows of the cells from the at'th on moved on by the rows
  // the cut rows take. Charges the sheet's budget with what they spent of theirs. False where
  // the cut rows were not read whole, or their cells do not fit; the sheet is then of no use.
  bool PutInto(SheetBuilder& sheet, std::size_t at, qint64 firstRow);

 private:
  const RowCut& cut_;
  const SheetBudget start_;
  SheetBudget budget_;
  SheetBuilder sheet_;
  std::optional<CutRowsRead> read_;
  std::jthread thread_;
};

}  // namespace statistika::files
