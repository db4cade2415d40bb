// SPDX-License-Identifier: MIT
#include "files/ods_content.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <system_error>

#include "files/row_cut.h"
#include "files/xml_bytes.h"

namespace statistika::files {

namespace {

const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

bool Is(const QXmlStreamReader& xml, const QString& ns, QLatin1StringView name) {
  return xml.namespaceUri() == ns && xml.name() == name;
}

qint64 Count(const QXmlStreamAttributes& attributes, const QString& ns, QLatin1StringView name) {
  bool ok = false;
  const qint64 count = attributes.value(ns, name).toLongLong(&ok);
  return ok && count > 0 ? count : 1;
}

// "PT36H05M07.5S" as "36:05:08": hours, minutes and seconds; the value as written where it is
// no duration of that form.
std::string DurationText(const QString& duration) {
  if (!duration.startsWith(QLatin1StringView("PT"))) return duration.toStdString();
  long long hours = 0;
  long long minutes = 0;
  double seconds = 0;
  QString number;
  for (const QChar c : QStringView(duration).mid(2)) {
    bool ok = true;
    if (c == u'H') {
      hours = number.toLongLong(&ok);
    } else if (c == u'M') {
      minutes = number.toLongLong(&ok);
    } else if (c == u'S') {
      seconds = number.toDouble(&ok);
    } else {
      number += c;
      continue;
    }
    if (!ok) return duration.toStdString();
    number.clear();
  }
  const auto wholeSeconds = static_cast<long long>(seconds + 0.5);
  const long long total = hours * 3600 + minutes * 60 + wholeSeconds;
  return QStringLiteral("%1:%2:%3")
      .arg(total / 3600)
      .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(total % 60, 2, 10, QLatin1Char('0'))
      .toStdString();
}

class OdsReader {
 public:
  OdsReader(std::vector<QByteArrayView> xml, SheetBudget& budget)
      : xml_(std::move(xml)), budget_(budget) {}
  // The outer XML of a cut, whose cut rows inner reads.
  OdsReader(const RowCut& cut, SheetBudget& budget, CutRowsReader& inner)
      : xml_(cut.Outer()), budget_(budget), cut_(&cut), inner_(&inner) {}

  SheetsReading Read() {
    SheetsReading result;
    bool spreadsheet = false;
    if (xml_.readNextStartElement()) {
      while (xml_.readNextStartElement()) {
        if (!Is(xml_, kOfficeNs, QLatin1StringView("body"))) {
          xml_.skipCurrentElement();
          continue;
        }
        while (xml_.readNextStartElement()) {
          if (!Is(xml_, kOfficeNs, QLatin1StringView("spreadsheet"))) {
            xml_.skipCurrentElement();
            continue;
          }
          spreadsheet = true;
          while (xml_.readNextStartElement()) {
            if (Is(xml_, kTableNs, QLatin1StringView("table"))) {
              ReadSheet(result.sheets);
            } else {
              xml_.skipCurrentElement();
            }
          }
        }
      }
    }
    if (overBudget_) return {SheetsReading::Outcome::TooManyCells, {}};
    if (xml_.hasError()) return {SheetsReading::Outcome::Damaged, {}};
    if (!spreadsheet) return {SheetsReading::Outcome::NotSpreadsheet, {}};
    // Each row found where the cut was made was read as one, and the cut rows were put back.
    if (cut_ != nullptr && (!cutPut_ || rowTags_ != cut_->outerRows))
      return {SheetsReading::Outcome::Damaged, {}};
    return result;
  }

  // The inner XML of a cut: the rows in its one element.
  std::optional<CutRowsRead> ReadCutRows(SheetBuilder& sheet) {
    qint64 row = 0;
    if (!xml_.readNextStartElement() || !ReadRows(sheet, row)) return std::nullopt;
    while (!xml_.atEnd()) xml_.readNext();
    if (xml_.hasError()) return std::nullopt;
    return CutRowsRead{row, rowTags_};
  }

 private:
  // At a table:table: its rows, to its end. False when the budget is spent.
  bool ReadSheet(std::vector<Table>& sheets) {
    SheetBuilder sheet(xml_.attributes().value(kTableNs, QLatin1StringView("name")).toString(),
                       budget_);
    qint64 row = 0;
    if (!ReadRows(sheet, row)) return false;
    if (cutSheet_ == &sheet) {
      cutSheet_ = nullptr;
      if (!inner_->PutInto(sheet, cutAt_, cutRow_)) {
        xml_.raiseError(QStringLiteral("the cut rows do not fit"));
        return false;
      }
      cutPut_ = true;
    }
    std::optional<Table> table = sheet.Finish();
    if (!table) return SpendAll();
    sheets.push_back(std::move(*table));
    return true;
  }

  // The rows inside the current element, and inside the groups of rows in it.
  bool ReadRows(SheetBuilder& sheet, qint64& row) {
    while (xml_.readNextStartElement()) {
      if (xml_.namespaceUri() != kTableNs) {
        xml_.skipCurrentElement();
      } else if (xml_.name() == QLatin1StringView("table-row")) {
        if (!ReadRow(sheet, row)) return false;
      } else if (xml_.name() == QLatin1StringView("table-header-rows") ||
                 xml_.name() == QLatin1StringView("table-row-group") ||
                 xml_.name() == QLatin1StringView("table-rows")) {
        if (!ReadRows(sheet, row)) return false;
      } else {
        xml_.skipCurrentElement();
      }
    }
    return true;
  }

  bool ReadRow(SheetBuilder& sheet, qint64& row) {
    if (cut_ != nullptr && rowTags_ == cut_->rowsBeforeCut) {
      cutSheet_ = &sheet;
      cutAt_ = sheet.PutCount();
      cutRow_ = row;
    }
    ++rowTags_;
    const qint64 rowRepeat =
        Count(xml_.attributes(), kTableNs, QLatin1StringView("number-rows-repeated"));
    std::vector<Placed>& cells = rowCells_;
    cells.clear();
    qint64 pendingCells = 0;
    qint64 pendingBytes = 0;
    qint64 column = 0;
    while (xml_.readNextStartElement()) {
      if (!Is(xml_, kTableNs, QLatin1StringView("table-cell")) &&
          !Is(xml_, kTableNs, QLatin1StringView("covered-table-cell"))) {
        xml_.skipCurrentElement();
        continue;
      }
      const qint64 repeat =
          Count(xml_.attributes(), kTableNs, QLatin1StringView("number-columns-repeated"));
      TableCell cell = ReadCell();
      if (cell.kind != TableCell::Kind::Empty) {
        // The row's cells are gathered before they are put: they must fit the budget already.
        if (repeat > budget_.cells - pendingCells) return SpendAll();
        pendingCells += repeat;
        // Both factors are small here: repeat within the cells, the text within kMaxCellChars.
        pendingBytes += repeat * static_cast<qint64>(cell.text.size());
        if (pendingBytes > budget_.textBytes) return SpendAll();
        for (qint64 k = 1; k < repeat; ++k) cells.push_back({column + k, cell});
        cells.push_back({column, std::move(cell)});
      }
      column += std::min(repeat, kMaxRepeat);
    }
    // A row repeated is put as often; the last time its cells are moved.
    for (qint64 k = 0; k < rowRepeat && !cells.empty(); ++k) {
      const bool last = k + 1 == rowRepeat;
      for (Placed& placed : cells) {
        if (!sheet.Put(row + k, placed.column, last ? std::move(placed.cell) : placed.cell))
          return SpendAll();
      }
    }
    row += std::min(rowRepeat, kMaxRepeat);
    return true;
  }

  // At a table-cell: its value, read to its end.
  TableCell ReadCell() {
    const QXmlStreamAttributes attributes = xml_.attributes();
    const QStringView type = attributes.value(kOfficeNs, QLatin1StringView("value-type"));
    const auto value = [&](const char* name) {
      return attributes.value(kOfficeNs, QLatin1StringView(name)).toString();
    };
    // Only a string's paragraphs are its value; any other cell's are the value as shown.
    std::optional<TableCell> cell;
    if (type == QLatin1StringView("float") || type == QLatin1StringView("percentage") ||
        type == QLatin1StringView("currency")) {
      cell = {TableCell::Kind::Number, value("value").toStdString()};
    } else if (type == QLatin1StringView("date")) {
      cell = {TableCell::Kind::Date, value("date-value").replace(u'T', u' ').toStdString()};
    } else if (type == QLatin1StringView("time")) {
      cell = {TableCell::Kind::Time, DurationText(value("time-value"))};
    } else if (type == QLatin1StringView("boolean")) {
      const bool truth = value("boolean-value") == QLatin1StringView("true");
      cell = {TableCell::Kind::Boolean, truth ? "PRAVDA" : "NEPRAVDA"};
    }
    if (cell) {
      xml_.skipCurrentElement();
      return std::move(*cell);
    }
    const QString text = ReadParagraphs();
    const QString string = text.isEmpty() ? value("string-value") : text;
    if (string.trimmed().isEmpty()) return {};
    return {TableCell::Kind::Text, string.toStdString()};
  }

  // The text of the paragraphs in the current element, one a line, read to the element's end.
  // Anything but text (a comment, a frame, a table inside the cell) is passed over.
  QString ReadParagraphs() {
    QString text;
    int depth = 0;
    int paragraphDepth = 0;
    int paragraphs = 0;
    const auto append = [&text](QStringView part) {
      if (text.size() < kMaxCellChars) text += part.left(kMaxCellChars - text.size());
    };
    while (!xml_.atEnd()) {
      switch (xml_.readNext()) {
        case QXmlStreamReader::StartElement:
          if (xml_.namespaceUri() != kTextNs) {
            xml_.skipCurrentElement();
          } else if (xml_.name() == QLatin1StringView("s")) {
            const qint64 spaces = Count(xml_.attributes(), kTextNs, QLatin1StringView("c"));
            append(QString(static_cast<qsizetype>(std::min<qint64>(spaces, kMaxCellChars)), u' '));
            xml_.skipCurrentElement();
          } else if (xml_.name() == QLatin1StringView("tab")) {
            append(u"\t");
            xml_.skipCurrentElement();
          } else if (xml_.name() == QLatin1StringView("line-break")) {
            append(u"\n");
            xml_.skipCurrentElement();
          } else {
            ++depth;
            if (xml_.name() == QLatin1StringView("p") || xml_.name() == QLatin1StringView("h")) {
              if (paragraphDepth == 0 && paragraphs++ > 0) append(u"\n");
              ++paragraphDepth;
            }
          }
          break;
        case QXmlStreamReader::Characters:
          if (paragraphDepth > 0) append(xml_.text());
          break;
        case QXmlStreamReader::EndElement:
          if (depth == 0) return text;
          --depth;
          if (xml_.name() == QLatin1StringView("p") || xml_.name() == QLatin1StringView("h"))
            --paragraphDepth;
          break;
        default:
          break;
      }
    }
    return text;
  }

  // Stops the reading: the budget is spent. Always false.
  bool SpendAll() {
    overBudget_ = true;
    xml_.raiseError(QStringLiteral("over the budget"));
    return false;
  }

  // What a repeat may move the next row or cell on by: beyond any sheet's size, and far from
  // overflowing.
  static constexpr qint64 kMaxRepeat = qint64{1} << 31;

  struct Placed {
    qint64 column;
    TableCell cell;
  };

  XmlReader xml_;
  SheetBudget& budget_;
  std::vector<Placed> rowCells_;  // the cells of the row being read, kept for its memory
  bool overBudget_ = false;

  qint64 rowTags_ = 0;  // the table:table-row elements read
  // Where rows were cut out of the XML for another thread, and where they go back.
  const RowCut* cut_ = nullptr;
  CutRowsReader* inner_ = nullptr;
  SheetBuilder* cutSheet_ = nullptr;
  std::size_t cutAt_ = 0;
  qint64 cutRow_ = 0;
  bool cutPut_ = false;
};

// With the later half of a long table's rows read by a second thread; nothing where the XML
// gives no cut or is not read whole in two, which a reading by one thread then tells about.
std::optional<SheetsReading> ReadInTwo(const QByteArray& contentXml, SheetBudget& budget) {
  const std::optional<RowCut> cut =
      CutRows(contentXml, kTableNs, QLatin1StringView("table-row"), QLatin1StringView("table"));
  if (!cut) return std::nullopt;
  SheetBudget outerBudget = budget;
  try {
    CutRowsReader inner(*cut, budget, [](std::vector<QByteArrayView> xml, SheetBuilder& sheet) {
      return OdsReader(std::move(xml), sheet.Budget()).ReadCutRows(sheet);
    });
    SheetsReading read = OdsReader(*cut, outerBudget, inner).Read();
    if (read.outcome != SheetsReading::Outcome::Read) return std::nullopt;
    read.readers = 2;
    budget = outerBudget;
    return read;
  } catch (const std::system_error&) {
    return std::nullopt;  // no thread to start
  }
}

}  // namespace

SheetsReading ReadOdsContent(const QByteArray& contentXml, SheetBudget& budget, int threads) {
  if (threads > 1) {
    if (std::optional<SheetsReading> read = ReadInTwo(contentXml, budget)) return std::move(*read);
  }
  return OdsReader({contentXml}, budget).Read();
}

bool OdsManifestEncrypts(const QByteArray& manifestXml) {
  XmlReader xml(manifestXml);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement &&
        xml.name() == QLatin1StringView("encryption-data"))
      return true;
  }
  return false;
}

}  // namespace statistika::files
