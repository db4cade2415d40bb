// SPDX-License-Identifier: MIT
#include "files/xlsx_package.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "files/xml_parser.h"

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
// namespaces, which the strict form of the format changes; their attributes have no prefix.
QString Attribute(const XmlElement& element, std::string_view name) {
  return QString::fromUtf8(element.Attribute(kNoNamespace, name));
}

// The elements of a part that give what is read of it, wherever they are.
class ElementsReader : public XmlHandler {
 public:
  void End(XmlName /*name*/) override {}
  void Text(std::string_view /*text*/) override {}
};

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

class RelationshipsReader final : public ElementsReader {
 public:
  explicit RelationshipsReader(QString folder) : folder_(std::move(folder)) {}
  void Start(const XmlElement& element) override {
    if (element.name.local != "Relationship" ||
        Attribute(element, "TargetMode") == QLatin1StringView("External"))
      return;
    QString target = Attribute(element, "Target");
    target = target.startsWith(u'/')
                 ? target.mid(1)
                 : QDir::cleanPath(folder_.isEmpty() ? target : folder_ + u'/' + target);
    relationships.insert(Attribute(element, "Id"), {Attribute(element, "Type"), target});
  }
  QHash<QString, Relationship> relationships;

 private:
  QString folder_;
};

// The relationships a part's bytes give, as far as they are XML.
QHash<QString, Relationship> ReadRelationships(const QByteArray& bytes, const QString& folder) {
  RelationshipsReader reader(folder);
  XmlParser::ParseAll(bytes, reader);
  return reader.relationships;
}

bool HasType(const Relationship& relationship, QLatin1StringView type) {
  return relationship.type.endsWith(u'/' + QString(type));
}

// The text of a string item (a shared string's <si>, a cell's <is>): its <t> parts and those
// of its runs, leaving out phonetic runs. Handed the elements and the text inside the item.
class StringItem {
 public:
  void Clear() {
    text_.clear();
    places_.clear();
  }
  // At an element inside the item: false where it is to be passed over. A <t> holds text alone.
  bool Start(XmlName name, XmlParser& parser) {
    if (!places_.empty() && places_.back() == Place::Piece) {
      parser.Stop();
      broken_ = true;
      return true;
    }
    if (name.local == "t") {
      places_.push_back(Place::Piece);
    } else if (name.local == "r") {
      places_.push_back(Place::Run);
    } else {
      return false;
    }
    return true;
  }
  // At the end of an element inside the item: false at the end of the item itself.
  bool End() {
    if (places_.empty()) return false;
    places_.pop_back();
    return true;
  }
  void Text(std::string_view text) {
    if (!places_.empty() && places_.back() == Place::Piece) AppendCellText(text_, text);
  }
  std::string& Value() { return text_; }
  bool Broken() const { return broken_; }

 private:
  enum class Place : std::uint8_t { Run, Piece };
  std::string text_;
  std::vector<Place> places_;
  bool broken_ = false;
};

// The shared strings, no more of them than the cells the budget allows: no workbook within it
// needs more, and each takes memory of its own however few bytes of XML it took.
class SharedStringsReader final : public XmlHandler {
 public:
  explicit SharedStringsReader(long long maxStrings) : maxStrings_(maxStrings) {}
  void Start(const XmlElement& element) override {
    ++depth_;
    if (inItem_) {
      if (!item_.Start(element.name, parser)) Skip();
    } else if (depth_ == 2 && element.name.local == "si") {
      inItem_ = true;
      item_.Clear();
    } else if (depth_ > 1) {
      Skip();
    }
  }
  void End(XmlName /*name*/) override {
    --depth_;
    if (inItem_ && !item_.End()) {
      inItem_ = false;
      if (std::ssize(strings) == maxStrings_) {
        tooMany = true;
        return parser.Stop();
      }
      strings.push_back(std::move(item_.Value()));
    }
  }
  void Text(std::string_view text) override {
    if (inItem_) item_.Text(text);
  }
  bool Broken() const { return item_.Broken(); }

  XmlParser parser{*this};
  std::vector<std::string> strings;
  bool tooMany = false;

 private:
  void Skip() {
    --depth_;
    parser.SkipElement();
  }
  long long maxStrings_;
  int depth_ = 0;
  bool inItem_ = false;
  StringItem item_;
};

// What each cell style (<cellXfs>'s <xf>, by index) shows its numbers as.
class CellFormatsReader final : public XmlHandler {
 public:
  void Start(const XmlElement& element) override {
    ++depth_;
    if (depth_ == 2) {
      if (element.name.local == "numFmts") {
        list_ = List::NumberFormats;
      } else if (element.name.local == "cellXfs") {
        list_ = List::CellFormats;
      } else {
        Skip();
      }
    } else if (depth_ == 3) {
      const int id = Attribute(element, "numFmtId").toInt();
      if (list_ == List::NumberFormats) {
        custom_.insert(id, NumberFormatOfCode(Attribute(element, "formatCode")));
      } else {
        formats.push_back(custom_.value(id, BuiltInNumberFormat(id)));
      }
      Skip();
    }
  }
  void End(XmlName /*name*/) override { --depth_; }
  void Text(std::string_view /*text*/) override {}

  XmlParser parser{*this};
  std::vector<NumberFormat> formats;

 private:
  enum class List : std::uint8_t { NumberFormats, CellFormats };
  void Skip() {
    --depth_;
    parser.SkipElement();
  }
  int depth_ = 0;
  List list_ = List::NumberFormats;
  QHash<int, NumberFormat> custom_;
};

// The 0-based column of a reference such as "AB12"; nothing where it has no letters.
std::optional<qint64> ColumnOf(std::string_view reference) {
  qint64 column = 0;
  qsizetype letters = 0;
  for (const char c : reference) {
    if (c < 'A' || c > 'Z') break;
    // Three letters reach XFD, the last column; more are no reference.
    if (++letters > 3) return std::nullopt;
    column = column * 26 + (c - 'A' + 1);
  }
  if (letters == 0) return std::nullopt;
  return column - 1;
}

struct WorkbookParts {
  std::vector<std::string> sharedStrings;
  std::vector<NumberFormat> cellFormats;
  bool from1904 = false;
};

// The last column, XFD, and the last row of a worksheet.
constexpr qint64 kColumns = 16384;
constexpr qint64 kRows = 1048576;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) {
  return IsUpper(c) || IsDigit(c) || (c >= 'a' && c <= 'z') || c == '_' || c == '.' || c == '\\' ||
         c == '$' || (c & 0x80) != 0;
}

// A reference such as "B2", "$B2" or "B$2" moved by as many rows and columns as it is relative
// in; "#REF!" where it would leave the sheet. Nothing where the name is no reference.
std::optional<std::string> ShiftedReference(std::string_view name, qint64 rows, qint64 columns) {
  std::size_t at = 0;
  const bool fixedColumn = at < name.size() && name[at] == '$';
  if (fixedColumn) ++at;
  qint64 column = 0;
  const std::size_t firstLetter = at;
  while (at < name.size() && IsUpper(name[at]) && at - firstLetter < 3)
    column = column * 26 + (name[at++] - 'A' + 1);
  if (at == firstLetter) return std::nullopt;
  const bool fixedRow = at < name.size() && name[at] == '$';
  if (fixedRow) ++at;
  qint64 row = 0;
  const std::size_t firstDigit = at;
  while (at < name.size() && IsDigit(name[at]) && at - firstDigit < 7)
    row = row * 10 + (name[at++] - '0');
  if (at == firstDigit || at != name.size() || row < 1 || row > kRows || column > kColumns)
    return std::nullopt;
  if (!fixedColumn) column += columns;
  if (!fixedRow) row += rows;
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return std::string("#REF!");
  std::string letters;
  for (; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return (fixedColumn ? "$" : "") + letters + (fixedRow ? "$" : "") + std::to_string(row);
}

// A shared formula as a cell that shares it reads: its relative references moved by as many rows
// and columns as the cell lies from the one that writes the formula out. Texts, quoted sheet
// names, bracketed parts, numbers and functions' names stay as they are.
std::string ShiftedFormula(std::string_view formula, qint64 rows, qint64 columns) {
  std::string shifted;
  std::size_t at = 0;
  while (at < formula.size() && shifted.size() < kMaxCellBytes) {
    const char c = formula[at];
    const std::size_t start = at;
    if (c == '"' || c == '\'') {
      // To the closing quote; a doubled one is a quote inside, read as two texts in a row.
      const std::size_t end = formula.find(c, at + 1);
      at = end == std::string_view::npos ? formula.size() : end + 1;
    } else if (c == '[') {
      int depth = 0;
      do {
        if (formula[at] == '[') ++depth;
        if (formula[at] == ']') --depth;
        ++at;
      } while (at < formula.size() && depth > 0);
    } else if (IsDigit(c)) {
      while (at < formula.size() && (IsDigit(formula[at]) || formula[at] == '.')) ++at;
      if (at < formula.size() && (formula[at] == 'E' || formula[at] == 'e')) {
        std::size_t exponent = at + 1;
        if (exponent < formula.size() && (formula[exponent] == '+' || formula[exponent] == '-'))
          ++exponent;
        if (exponent < formula.size() && IsDigit(formula[exponent])) {
          at = exponent;
          while (at < formula.size() && IsDigit(formula[at])) ++at;
        }
      }
    } else if (IsNameChar(c)) {
      while (at < formula.size() && IsNameChar(formula[at])) ++at;
      const bool function = at < formula.size() && formula[at] == '(';
      const bool sheet = at < formula.size() && formula[at] == '!';
      if (!function && !sheet) {
        if (const std::optional<std::string> reference =
                ShiftedReference(formula.substr(start, at - start), rows, columns)) {
          AppendCellText(shifted, *reference);
          continue;
        }
      }
    } else {
      ++at;
    }
    AppendCellText(shifted, formula.substr(start, at - start));
  }
  return shifted;
}

// Where a shared formula is written out whole: the cells that share it give only its index.
struct SharedFormula {
  std::string text;
  qint64 row;
  qint64 column;
};

class WorksheetReader final : public XmlHandler {
 public:
  WorksheetReader(const WorkbookParts& parts, const QString& name, SheetBudget& budget)
      : parts_(parts), sheet_(name, budget) {}

  // The worksheet's table, or why there is none.
  Outcome Read(ZipPackage& package, const QString& part, std::optional<Table>& table) {
    const ZipPackage::Entry entry = ParseEntry(package, part, parser_);
    if (outcome_ != Outcome::Read) return outcome_;
    if (entry != ZipPackage::Entry::Read) return OutcomeOf(entry);
    table = sheet_.Finish();
    return table ? Outcome::Read : Outcome::TooManyCells;
  }

  void Start(const XmlElement& element) override {
    const std::string_view local = element.name.local;
    switch (places_.empty() ? Place::Outside : places_.back()) {
      case Place::Outside:
        return places_.push_back(Place::Worksheet);
      case Place::Worksheet:
        if (local == "sheetData") return places_.push_back(Place::SheetData);
        break;
      case Place::SheetData:
        if (local == "row") return StartRow(element);
        break;
      case Place::Row:
        if (local == "c") return StartCell(element);
        break;
      case Place::Cell:
        if (local == "v") {
          hasValue_ = true;
          value_.clear();
          return places_.push_back(Place::Value);
        }
        if (local == "is") {
          item_.Clear();
          return places_.push_back(Place::Item);
        }
        if (local == "f") return StartFormula(element);
        break;
      case Place::Value:
        // A value holds text alone.
        return Stop(Outcome::Damaged);
      case Place::Item:
        if (item_.Start(element.name, parser_)) {
          if (item_.Broken()) outcome_ = Outcome::Damaged;
          return places_.push_back(Place::Item);
        }
        break;
      case Place::Formula:
        break;
    }
    parser_.SkipElement();
  }

  void End(XmlName /*name*/) override {
    const Place place = places_.back();
    places_.pop_back();
    if (place == Place::Item) {
      item_.End();
    } else if (place == Place::Cell) {
      EndCell();
    }
  }

  void Text(std::string_view text) override {
    if (places_.empty()) return;
    switch (places_.back()) {
      case Place::Value:
        AppendCellText(value_, text);
        break;
      case Place::Formula:
        AppendCellText(formula_, text);
        break;
      case Place::Item:
        item_.Text(text);
        break;
      default:
        break;
    }
  }

 private:
  enum class Place : std::uint8_t {
    Outside,
    Worksheet,
    SheetData,
    Row,
    Cell,
    Value,
    Item,
    Formula
  };

  void StartRow(const XmlElement& element) {
    if (const char* number = element.Attribute(kNoNamespace, "r")) {
      bool numbered = false;
      const qint64 r = QByteArrayView(number).toLongLong(&numbered);
      if (!numbered || r < 1 || r > kMaxSheetPlace) return Stop(Outcome::Damaged);
      row_ = r - 1;
    } else {
      ++row_;
    }
    column_ = -1;
    places_.push_back(Place::Row);
  }

  void StartCell(const XmlElement& element) {
    const std::string_view reference = element.Value(kNoNamespace, "r");
    if (reference.empty()) {
      ++column_;
    } else if (const std::optional<qint64> named = ColumnOf(reference)) {
      column_ = *named;
    } else {
      return Stop(Outcome::Damaged);
    }
    type_ = element.Value(kNoNamespace, "t");
    style_ = QByteArrayView(element.Value(kNoNamespace, "s")).toInt();
    hasValue_ = false;
    hasFormula_ = false;
    value_.clear();
    formula_.clear();
    item_.Clear();
    places_.push_back(Place::Cell);
  }

  // At an <f>: its text, or the index of the shared formula whose text it takes.
  void StartFormula(const XmlElement& element) {
    hasFormula_ = true;
    formula_.clear();
    shared_ = element.Value(kNoNamespace, "t") == "shared";
    sharedIndex_ = shared_ ? element.Value(kNoNamespace, "si") : std::string_view();
    places_.push_back(Place::Formula);
  }

  void EndCell() {
    if (shared_ && hasFormula_) {
      // The cell that writes the formula out gives it to the others; they shift its references.
      if (!formula_.empty()) {
        sharedFormulas_.insert_or_assign(sharedIndex_, SharedFormula{formula_, row_, column_});
      } else if (const auto found = sharedFormulas_.find(sharedIndex_);
                 found != sharedFormulas_.end()) {
        formula_ = ShiftedFormula(found->second.text, row_ - found->second.row,
                                  column_ - found->second.column);
      }
    }
    shared_ = false;
    std::optional<TableCell> cell = CellValue();
    if (!cell) return Stop(Outcome::Damaged);
    if (cell->kind != TableCell::Kind::Empty && !sheet_.Put(row_, column_, std::move(*cell)))
      Stop(Outcome::TooManyCells);
  }

  // The cell just read: its value, to its end; nothing for a reference to a shared string that is
  // not there.
  std::optional<TableCell> CellValue() {
    if (hasFormula_ && !hasValue_ && type_ != "inlineStr") {
      std::string text = "=";
      AppendCellText(text, formula_);
      return TableCell{TableCell::Kind::Formula, std::move(text)};
    }
    if (type_ == "inlineStr") return Text(std::move(item_.Value()));
    if (type_ == "s") {
      bool ok = false;
      const qint64 index = QByteArrayView(value_).trimmed().toLongLong(&ok);
      if (!ok || index < 0 || index >= std::ssize(parts_.sharedStrings)) return std::nullopt;
      return Text(parts_.sharedStrings[static_cast<std::size_t>(index)]);
    }
    if (value_.empty()) return TableCell{};
    if (type_ == "str" || type_ == "e") return Text(std::move(value_));
    if (type_ == "b")
      return TableCell{TableCell::Kind::Boolean, value_ == "1" ? "PRAVDA" : "NEPRAVDA"};
    if (type_ == "d") {
      std::ranges::replace(value_, 'T', ' ');
      return TableCell{TableCell::Kind::Date, std::move(value_)};
    }
    const NumberFormat format = style_ >= 0 && style_ < std::ssize(parts_.cellFormats)
                                    ? parts_.cellFormats[static_cast<std::size_t>(style_)]
                                    : NumberFormat::Number;
    if (format != NumberFormat::Number) {
      double serial = 0;
      const char* const end = value_.data() + value_.size();
      const auto [stop, error] = std::from_chars(value_.data(), end, serial);
      if (error == std::errc() && stop == end) {
        return TableCell{
            format == NumberFormat::Time ? TableCell::Kind::Time : TableCell::Kind::Date,
            SerialText(serial, format, parts_.from1904)};
      }
    }
    return TableCell{TableCell::Kind::Number, std::move(value_)};
  }

  static TableCell Text(std::string text) {
    if (IsBlank(text)) return {};
    return {TableCell::Kind::Text, std::move(text)};
  }

  void Stop(Outcome outcome) {
    outcome_ = outcome;
    parser_.Stop();
  }

  const WorkbookParts& parts_;
  SheetBuilder sheet_;
  XmlParser parser_{*this};
  Outcome outcome_ = Outcome::Read;
  std::vector<Place> places_;
  qint64 row_ = -1;
  qint64 column_ = -1;
  // The cell being read.
  std::string type_;
  int style_ = 0;
  bool hasValue_ = false;
  std::string value_;
  StringItem item_;
  bool hasFormula_ = false;
  bool shared_ = false;
  std::string sharedIndex_;
  std::string formula_;
  std::map<std::string, SharedFormula> sharedFormulas_;
};

class WorkbookReader final : public ElementsReader {
 public:
  void Start(const XmlElement& element) override {
    if (element.name.local == "workbookPr") {
      const QString value = Attribute(element, "date1904");
      from1904 = value == QLatin1StringView("1") || value == QLatin1StringView("true");
    } else if (element.name.local == "sheet") {
      // Its relationship: the attribute "id" of the relationships' namespace.
      sheets.push_back(
          {Attribute(element, "name"), QString::fromUtf8(element.AttributeInSomeNamespace("id"))});
    }
  }
  struct Sheet {
    QString name;
    QString relationship;
  };
  std::vector<Sheet> sheets;
  bool from1904 = false;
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

SheetsReading ReadXlsxPackage(ZipPackage& package, SheetBudget& budget) {
  QByteArray bytes;
  QString workbookPart = QStringLiteral("xl/workbook.xml");
  if (package.Read(QStringLiteral("_rels/.rels"), bytes) == ZipPackage::Entry::Read) {
    for (const Relationship& relationship : ReadRelationships(bytes, {})) {
      if (HasType(relationship, QLatin1StringView("officeDocument")))
        workbookPart = relationship.target;
    }
  }
  WorkbookReader workbook;
  {
    XmlParser parser(workbook);
    if (const ZipPackage::Entry entry = ParseEntry(package, workbookPart, parser);
        entry != ZipPackage::Entry::Read) {
      return {entry == ZipPackage::Entry::Missing ? Outcome::NotSpreadsheet : OutcomeOf(entry), {}};
    }
  }
  WorkbookParts parts;
  parts.from1904 = workbook.from1904;

  if (const ZipPackage::Entry entry = package.Read(RelationshipsOf(workbookPart), bytes);
      entry != ZipPackage::Entry::Read) {
    return {OutcomeOf(entry), {}};
  }
  const QHash<QString, Relationship> relationships =
      ReadRelationships(bytes, FolderOf(workbookPart));
  for (const Relationship& relationship : relationships) {
    if (HasType(relationship, QLatin1StringView("sharedStrings"))) {
      SharedStringsReader strings(budget.cells);
      const ZipPackage::Entry entry = ParseEntry(package, relationship.target, strings.parser);
      if (strings.tooMany) return {Outcome::TooManyCells, {}};
      if (strings.Broken()) return {Outcome::Damaged, {}};
      if (entry != ZipPackage::Entry::Read) return {OutcomeOf(entry), {}};
      parts.sharedStrings = std::move(strings.strings);
    } else if (HasType(relationship, QLatin1StringView("styles"))) {
      // Styles that are no XML to the end give what they give: they only tell dates from numbers.
      CellFormatsReader styles;
      const ZipPackage::Entry entry = ParseEntry(package, relationship.target, styles.parser);
      if (entry != ZipPackage::Entry::Read && !styles.parser.Broken())
        return {OutcomeOf(entry), {}};
      parts.cellFormats = std::move(styles.formats);
    }
  }

  SheetsReading result;
  for (const WorkbookReader::Sheet& sheet : workbook.sheets) {
    const auto found = relationships.constFind(sheet.relationship);
    if (found == relationships.constEnd()) return {Outcome::Damaged, {}};
    // Chart sheets and dialog sheets hold no cells.
    if (!HasType(*found, QLatin1StringView("worksheet"))) continue;
    std::optional<Table> table;
    if (const Outcome outcome =
            WorksheetReader(parts, sheet.name, budget).Read(package, found->target, table);
        outcome != Outcome::Read)
      return {outcome, {}};
    result.sheets.push_back(std::move(*table));
  }
  return result;
}

}  // namespace statistika::files
