// SPDX-License-Identifier: MIT
#include "files/xlsx_package.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "files/row_cut.h"
#include "files/xml_bytes.h"

namespace statistika::files {

namespace {

using Outcome = SheetsReading::Outcome;

constexpr int kSecondsPerDay = 24 * 60 * 60;
// 9999-12-31, the last day a workbook's dates reach.
constexpr double kLastSerial = 2958465;
// The fictitious 29 February 1900 of the 1900 date system, which keeps later serials as the
// first spreadsheets counted them.
constexpr int kLeapDaySerial = 60;

// The names of the parts and of their relationships' types are compared without their
// namespaces, which the strict form of the format changes.
bool Named(const QXmlStreamReader& xml, QLatin1StringView name) { return xml.name() == name; }

// An attribute of the current element without a prefix, as the parts write theirs.
QString Attribute(const QXmlStreamReader& xml, QLatin1StringView name) {
  return xml.attributes().value(name).toString();
}

// The relationship id of a <sheet>: the attribute "id" of the relationships' namespace.
QString RelationshipId(const QXmlStreamReader& xml) {
  for (const QXmlStreamAttribute& attribute : xml.attributes()) {
    if (attribute.name() == QLatin1StringView("id") && !attribute.namespaceUri().isEmpty())
      return attribute.value().toString();
  }
  return {};
}

struct Relationship {
  QString type;
  QString target;  // the part's name in the package
};

// The folder of a part, "xl" for "xl/workbook.xml".
QString FolderOf(const QString& part) {
  const qsizetype slash = part.lastIndexOf(u'/');
  return slash < 0 ? QString() : part.left(slash);
}

QString RelationshipsOf(const QString& part) {
  const QString folder = FolderOf(part);
  const QString name = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
  return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + name +
         QStringLiteral(".rels");
}

QHash<QString, Relationship> ReadRelationships(const QByteArray& bytes, const QString& folder) {
  QHash<QString, Relationship> relationships;
  XmlReader xml(bytes);
  while (xml.readNextStartElement()) {
    if (!Named(xml, QLatin1StringView("Relationship"))) continue;
    if (Attribute(xml, QLatin1StringView("TargetMode")) != QLatin1StringView("External")) {
      QString target = Attribute(xml, QLatin1StringView("Target"));
      target = target.startsWith(u'/')
                   ? target.mid(1)
                   : QDir::cleanPath(folder.isEmpty() ? target : folder + u'/' + target);
      relationships.insert(Attribute(xml, QLatin1StringView("Id")),
                           {Attribute(xml, QLatin1StringView("Type")), target});
    }
    xml.skipCurrentElement();
  }
  return relationships;
}

bool HasType(const Relationship& relationship, QLatin1StringView type) {
  return relationship.type.endsWith(u'/' + QString(type));
}

// The text of the current element's <t> parts, leaving out phonetic runs, to its end.
QString ReadStringItem(QXmlStreamReader& xml) {
  QString text;
  while (xml.readNextStartElement()) {
    if (Named(xml, QLatin1StringView("t"))) {
      text += xml.readElementText();
      if (text.size() > kMaxCellChars) text.truncate(kMaxCellChars);
    } else if (Named(xml, QLatin1StringView("r"))) {
      text += ReadStringItem(xml);
    } else {
      xml.skipCurrentElement();
    }
  }
  return text;
}

std::optional<std::vector<std::string>> ReadSharedStrings(const QByteArray& bytes) {
  std::vector<std::string> strings;
  XmlReader xml(bytes);
  if (xml.readNextStartElement()) {
    while (xml.readNextStartElement()) {
      if (Named(xml, QLatin1StringView("si"))) {
        strings.push_back(ReadStringItem(xml).toStdString());
      } else {
        xml.skipCurrentElement();
      }
    }
  }
  if (xml.hasError()) return std::nullopt;
  return strings;
}

// What each cell style (<cellXfs>'s <xf>, by index) shows its numbers as.
std::vector<NumberFormat> ReadCellFormats(const QByteArray& bytes) {
  QHash<int, NumberFormat> custom;
  std::vector<NumberFormat> formats;
  XmlReader xml(bytes);
  if (!xml.readNextStartElement()) return formats;
  while (xml.readNextStartElement()) {
    if (Named(xml, QLatin1StringView("numFmts"))) {
      while (xml.readNextStartElement()) {
        custom.insert(Attribute(xml, QLatin1StringView("numFmtId")).toInt(),
                      NumberFormatOfCode(Attribute(xml, QLatin1StringView("formatCode"))));
        xml.skipCurrentElement();
      }
    } else if (Named(xml, QLatin1StringView("cellXfs"))) {
      while (xml.readNextStartElement()) {
        const int id = Attribute(xml, QLatin1StringView("numFmtId")).toInt();
        formats.push_back(custom.value(id, BuiltInNumberFormat(id)));
        xml.skipCurrentElement();
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  return formats;
}

// The 0-based column of a reference such as "AB12"; nothing where it has no letters.
std::optional<qint64> ColumnOf(QStringView reference) {
  qint64 column = 0;
  qsizetype letters = 0;
  for (const QChar c : reference) {
    const char16_t u = c.unicode();
    if (u < u'A' || u > u'Z') break;
    // Three letters reach XFD, the last column; more are no reference.
    if (++letters > 3) return std::nullopt;
    column = column * 26 + (u - u'A' + 1);
  }
  if (letters == 0) return std::nullopt;
  return column - 1;
}

struct WorkbookParts {
  std::vector<std::string> sharedStrings;
  std::vector<NumberFormat> cellFormats;
  bool from1904 = false;
};

class WorksheetReader {
 public:
  WorksheetReader(std::vector<QByteArrayView> xml, const WorkbookParts& parts, SheetBuilder& sheet)
      : xml_(std::move(xml)), parts_(parts), sheet_(sheet) {}
  // The outer XML of a cut, whose cut rows inner reads.
  WorksheetReader(const RowCut& cut, const WorkbookParts& parts, SheetBuilder& sheet,
                  CutRowsReader& inner)
      : xml_(cut.Outer()), parts_(parts), sheet_(sheet), cut_(&cut), inner_(&inner) {}

  Outcome Read() {
    if (xml_.readNextStartElement()) {
      while (xml_.readNextStartElement()) {
        if (Named(xml_, QLatin1StringView("sheetData"))) {
          ReadRows();
        } else {
          xml_.skipCurrentElement();
        }
      }
    }
    if (outcome_ != Outcome::Read) return outcome_;
    if (xml_.hasError()) return Outcome::Damaged;
    if (cut_ != nullptr) {
      // Each row found where the cut was made was read as one; the cut rows go back where they
      // were cut, numbered as they say.
      if (!cutFound_ || rowTags_ != cut_->outerRows || !inner_->PutInto(sheet_, cutAt_, 0))
        return Outcome::Damaged;
    }
    return Outcome::Read;
  }

  // The inner XML of a cut: the rows in its one element.
  std::optional<CutRowsRead> ReadCutRows() {
    cutRows_ = true;
    if (!xml_.readNextStartElement()) return std::nullopt;
    ReadRows();
    while (!xml_.atEnd()) xml_.readNext();
    if (outcome_ != Outcome::Read || xml_.hasError()) return std::nullopt;
    return CutRowsRead{0, rowTags_};
  }

 private:
  void ReadRows() {
    qint64 row = -1;
    while (xml_.readNextStartElement()) {
      if (!Named(xml_, QLatin1StringView("row"))) {
        xml_.skipCurrentElement();
        continue;
      }
      // The rows on either side of a cut must say their numbers: the count of the rows before
      // them is in the other part.
      bool mustBeNumbered = cutRows_ && rowTags_ == 0;
      if (cut_ != nullptr && rowTags_ == cut_->rowsBeforeCut) {
        cutFound_ = true;
        cutAt_ = sheet_.PutCount();
        mustBeNumbered = true;
      }
      ++rowTags_;
      bool numbered = false;
      const qint64 number = xml_.attributes().value(QLatin1StringView("r")).toLongLong(&numbered);
      if (!numbered && mustBeNumbered) {
        Stop(Outcome::Damaged);
        return;
      }
      row = numbered ? number - 1 : row + 1;
      ReadCells(row);
    }
  }

  void ReadCells(qint64 row) {
    qint64 column = -1;
    while (xml_.readNextStartElement()) {
      if (!Named(xml_, QLatin1StringView("c"))) {
        xml_.skipCurrentElement();
        continue;
      }
      // Read once a cell: each call of attributes() copies them all.
      const QXmlStreamAttributes attributes = xml_.attributes();
      const QStringView reference = attributes.value(QLatin1StringView("r"));
      if (reference.isEmpty()) {
        ++column;
      } else if (const std::optional<qint64> named = ColumnOf(reference)) {
        column = *named;
      } else {
        Stop(Outcome::Damaged);
        return;
      }
      std::optional<TableCell> cell = ReadCell(attributes.value(QLatin1StringView("t")),
                                               attributes.value(QLatin1StringView("s")).toInt());
      if (!cell) {
        Stop(Outcome::Damaged);
        return;
      }
      if (cell->kind != TableCell::Kind::Empty && !sheet_.Put(row, column, std::move(*cell))) {
        Stop(Outcome::TooManyCells);
        return;
      }
    }
  }

  // At a <c> of the given type and style: its value, to its end; nothing for a reference to a
  // shared string that is not there.
  std::optional<TableCell> ReadCell(QStringView type, int style) {
    QString value;
    QString inlineText;
    while (xml_.readNextStartElement()) {
      if (Named(xml_, QLatin1StringView("v"))) {
        value = xml_.readElementText();
      } else if (Named(xml_, QLatin1StringView("is"))) {
        inlineText = ReadStringItem(xml_);
      } else {
        xml_.skipCurrentElement();
      }
    }
    if (type == QLatin1StringView("inlineStr")) return Text(inlineText);
    if (type == QLatin1StringView("s")) {
      bool ok = false;
      const qsizetype index = value.toLongLong(&ok);
      if (!ok || index < 0 || index >= std::ssize(parts_.sharedStrings)) return std::nullopt;
      return Text(QString::fromStdString(parts_.sharedStrings[static_cast<std::size_t>(index)]));
    }
    if (value.isEmpty()) return TableCell{};
    if (type == QLatin1StringView("str") || type == QLatin1StringView("e")) return Text(value);
    if (type == QLatin1StringView("b")) {
      return TableCell{TableCell::Kind::Boolean,
                       value == QLatin1StringView("1") ? "PRAVDA" : "NEPRAVDA"};
    }
    if (type == QLatin1StringView("d")) {
      return TableCell{TableCell::Kind::Date, value.replace(u'T', u' ').toStdString()};
    }
    const NumberFormat format = style >= 0 && style < std::ssize(parts_.cellFormats)
                                    ? parts_.cellFormats[static_cast<std::size_t>(style)]
                                    : NumberFormat::Number;
    const std::string digits = value.toStdString();
    if (format != NumberFormat::Number) {
      double serial = 0;
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), serial);
      if (error == std::errc() && end == digits.data() + digits.size()) {
        return TableCell{
            format == NumberFormat::Time ? TableCell::Kind::Time : TableCell::Kind::Date,
            SerialText(serial, format, parts_.from1904)};
      }
    }
    return TableCell{TableCell::Kind::Number, digits};
  }

  static TableCell Text(const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    return {TableCell::Kind::Text, text.toStdString()};
  }

  void Stop(Outcome outcome) {
    outcome_ = outcome;
    xml_.raiseError(QStringLiteral("stopped"));
  }

  XmlReader xml_;
  const WorkbookParts& parts_;
  SheetBuilder& sheet_;
  Outcome outcome_ = Outcome::Read;

  qint64 rowTags_ = 0;    // the <row> elements read
  bool cutRows_ = false;  // whether the XML is a cut's rows
  // Where rows were cut out of the XML for another thread, and where they go back.
  const RowCut* cut_ = nullptr;
  CutRowsReader* inner_ = nullptr;
  bool cutFound_ = false;
  std::size_t cutAt_ = 0;
};

// A worksheet's table, or why there is none.
struct WorksheetTable {
  Outcome outcome = Outcome::Read;
  std::optional<Table> table;
};

WorksheetTable ReadWorksheet(const QByteArray& bytes, const WorkbookParts& parts,
                             const QString& name, SheetBudget& budget) {
  SheetBuilder sheet(name, budget);
  if (const Outcome outcome = WorksheetReader({bytes}, parts, sheet).Read();
      outcome != Outcome::Read)
    return {outcome, {}};
  std::optional<Table> table = sheet.Finish();
  if (!table) return {Outcome::TooManyCells, {}};
  return {Outcome::Read, std::move(table)};
}

// With the later half of a long worksheet's rows read by a second thread; nothing where the XML
// gives no cut or is not read whole in two, which a reading by one thread then tells about.
std::optional<Table> ReadWorksheetInTwo(const QByteArray& bytes, const WorkbookParts& parts,
                                        const QString& name, SheetBudget& budget) {
  const std::optional<RowCut> cut =
      CutRows(bytes, {}, QLatin1StringView("row"), QLatin1StringView("sheetData"));
  if (!cut) return std::nullopt;
  SheetBudget outerBudget = budget;
  try {
    CutRowsReader inner(*cut, budget,
                        [&parts](std::vector<QByteArrayView> xml, SheetBuilder& sheet) {
                          return WorksheetReader(std::move(xml), parts, sheet).ReadCutRows();
                        });
    SheetBuilder sheet(name, outerBudget);
    if (WorksheetReader(*cut, parts, sheet, inner).Read() != Outcome::Read) return std::nullopt;
    std::optional<Table> table = sheet.Finish();
    if (table) budget = outerBudget;
    return table;
  } catch (const std::system_error&) {
    return std::nullopt;  // no thread to start
  }
}

Outcome OutcomeOf(ZipPackage::Entry entry) {
  switch (entry) {
    case ZipPackage::Entry::Encrypted:
      return Outcome::Encrypted;
    case ZipPackage::Entry::TooLarge:
      return Outcome::TooLarge;
    case ZipPackage::Entry::Read:
    case ZipPackage::Entry::Missing:
    case ZipPackage::Entry::Damaged:
      break;
  }
  return Outcome::Damaged;
}

struct SheetEntry {
  QString name;
  QString relationship;
};

}  // namespace

NumberFormat BuiltInNumberFormat(int id) {
  if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
    return NumberFormat::Date;
  if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return NumberFormat::Time;
  return NumberFormat::Number;
}

NumberFormat NumberFormatOfCode(const QString& code) {
  bool date = false;
  bool time = false;
  bool month = false;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i].toLower();
    if (c == u';') break;  // the first section decides
    if (c == u'"') {
      const qsizetype end = code.indexOf(u'"', i + 1);
      if (end < 0) break;
      i = end;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      ++i;  // an escaped, a padding or a filling character
    } else if (c == u'[') {
      const qsizetype end = code.indexOf(u']', i + 1);
      if (end < 0) break;
      // [h], [mm], [ss]: elapsed time. Colours and locales ([Red], [$-405]) say nothing.
      const QString inside = code.mid(i + 1, end - i - 1).toLower();
      if (!inside.isEmpty() && (inside.count(inside[0]) == inside.size()) &&
          (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's'))
        time = true;
      i = end;
    } else if (c == u'y' || c == u'd') {
      date = true;
    } else if (c == u'h' || c == u's') {
      time = true;
    } else if (c == u'm') {
      month = true;
    }
  }
  if (date) return NumberFormat::Date;
  if (time) return NumberFormat::Time;
  return month ? NumberFormat::Date : NumberFormat::Number;
}

std::string SerialText(double serial, NumberFormat format, bool from1904) {
  if (!(serial >= 0 && serial <= kLastSerial)) {
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, serial).ptr;
    return std::string(digits, static_cast<std::size_t>(end - digits));
  }
  auto days = static_cast<qint64>(serial);
  auto seconds =
      static_cast<qint64>(std::llround((serial - static_cast<double>(days)) * kSecondsPerDay));
  if (seconds == kSecondsPerDay) {
    ++days;
    seconds = 0;
  }
  const QString clock = QStringLiteral("%1:%2:%3")
                            .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  if (format == NumberFormat::Time) {
    if (days == 0) return clock.toStdString();
    const qint64 hours = days * 24 + seconds / 3600;
    return (QString::number(hours) + clock.mid(2)).toStdString();
  }
  QString date;
  if (from1904) {
    date = QDate(1904, 1, 1).addDays(days).toString(Qt::ISODate);
  } else if (days == kLeapDaySerial) {
    date = QStringLiteral("1900-02-29");
  } else {
    // Serials before the fictitious day count from 31 December 1899, later ones from the 30th.
    date = QDate(1899, 12, days < kLeapDaySerial ? 31 : 30).addDays(days).toString(Qt::ISODate);
  }
  if (seconds != 0) date += u' ' + clock;
  return date.toStdString();
}

SheetsReading ReadXlsxPackage(ZipPackage& package, SheetBudget& budget, int threads) {
  QByteArray bytes;
  QString workbookPart = QStringLiteral("xl/workbook.xml");
  if (package.Read(QStringLiteral("_rels/.rels"), bytes) == ZipPackage::Entry::Read) {
    for (const Relationship& relationship : ReadRelationships(bytes, {})) {
      if (HasType(relationship, QLatin1StringView("officeDocument")))
        workbookPart = relationship.target;
    }
  }
  if (const ZipPackage::Entry entry = package.Read(workbookPart, bytes);
      entry != ZipPackage::Entry::Read) {
    return {entry == ZipPackage::Entry::Missing ? Outcome::NotSpreadsheet : OutcomeOf(entry), {}};
  }

  WorkbookParts parts;
  std::vector<SheetEntry> sheets;
  {
    XmlReader xml(bytes);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (Named(xml, QLatin1StringView("workbookPr"))) {
        const QString value = Attribute(xml, QLatin1StringView("date1904"));
        parts.from1904 = value == QLatin1StringView("1") || value == QLatin1StringView("true");
      } else if (Named(xml, QLatin1StringView("sheet"))) {
        sheets.push_back({Attribute(xml, QLatin1StringView("name")), RelationshipId(xml)});
      }
    }
    if (xml.hasError()) return {Outcome::Damaged, {}};
  }

  QByteArray relationshipBytes;
  if (const ZipPackage::Entry entry =
          package.Read(RelationshipsOf(workbookPart), relationshipBytes);
      entry != ZipPackage::Entry::Read) {
    return {OutcomeOf(entry), {}};
  }
  const QHash<QString, Relationship> relationships =
      ReadRelationships(relationshipBytes, FolderOf(workbookPart));
  for (const Relationship& relationship : relationships) {
    if (HasType(relationship, QLatin1StringView("sharedStrings"))) {
      if (const ZipPackage::Entry entry = package.Read(relationship.target, bytes);
          entry != ZipPackage::Entry::Read)
        return {OutcomeOf(entry), {}};
      std::optional<std::vector<std::string>> strings = ReadSharedStrings(bytes);
      if (!strings) return {Outcome::Damaged, {}};
      parts.sharedStrings = std::move(*strings);
    } else if (HasType(relationship, QLatin1StringView("styles"))) {
      if (const ZipPackage::Entry entry = package.Read(relationship.target, bytes);
          entry != ZipPackage::Entry::Read)
        return {OutcomeOf(entry), {}};
      parts.cellFormats = ReadCellFormats(bytes);
    }
  }

  SheetsReading result;
  for (const SheetEntry& entry : sheets) {
    const auto found = relationships.constFind(entry.relationship);
    if (found == relationships.constEnd()) return {Outcome::Damaged, {}};
    // Chart sheets and dialog sheets hold no cells.
    if (!HasType(*found, QLatin1StringView("worksheet"))) continue;
    if (const ZipPackage::Entry read = package.Read(found->target, bytes);
        read != ZipPackage::Entry::Read)
      return {OutcomeOf(read), {}};
    if (threads > 1) {
      if (std::optional<Table> table = ReadWorksheetInTwo(bytes, parts, entry.name, budget)) {
        result.sheets.push_back(std::move(*table));
        result.readers = 2;
        continue;
      }
    }
    WorksheetTable read = ReadWorksheet(bytes, parts, entry.name, budget);
    if (read.outcome != Outcome::Read) return {read.outcome, {}};
    result.sheets.push_back(std::move(*read.table));
  }
  return result;
}

}  // namespace statistika::files
