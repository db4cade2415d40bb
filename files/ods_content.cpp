// SPDX-License-Identifier: MIT
#include "files/ods_content.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "files/xml_parser.h"

namespace statistika::files {

namespace {

// The namespaces the content is read in, by their indexes for the parser.
enum Space : int { kOffice, kTable, kText, kCalcExt };

// What a repeat may move the next row or cell on by: beyond any sheet's size, and far from
// overflowing.
constexpr qint64 kMaxRepeat = qint64{1} << 31;

// A count of repeats as the attribute gives it; 1 where it gives none that is positive.
qint64 RepeatCount(const char* value) {
  if (value == nullptr) return 1;
  std::string_view digits(value);
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!digits.empty() && blank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && blank(digits.back())) digits.remove_suffix(1);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  qint64 count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  return error == std::errc() && end == digits.data() + digits.size() && count > 0 ? count : 1;
}

// A million years: more than any sheet's duration, and seconds that a double holds exactly.
constexpr double kMaxDurationSeconds = 3.2e13;

// "PT36H05M07.5S" as "36:05:08": hours, minutes and seconds; the value as written where it is
// no duration of that form.
std::string DurationText(const std::string& value) {
  const QString duration = QString::fromStdString(value);
  if (!duration.startsWith(QLatin1StringView("PT"))) return value;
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
    if (!ok) return value;
    number.clear();
  }
  // Added as doubles, exact for any duration a clock shows; beyond that, or below zero, the value
  // stays as written.
  const double exact = static_cast<double>(hours) * 3600 + static_cast<double>(minutes) * 60 +
                       std::floor(seconds + 0.5);
  if (!(exact >= 0 && exact < kMaxDurationSeconds)) return value;
  const auto total = static_cast<long long>(exact);
  return QStringLiteral("%1:%2:%3")
      .arg(total / 3600)
      .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(total % 60, 2, 10, QLatin1Char('0'))
      .toStdString();
}

// A formula as a person writes it: "of:=[.B2]*2" without the prefix that names its language.
std::string FormulaText(std::string_view formula) {
  const std::size_t colon = formula.find(':');
  if (colon != std::string_view::npos && colon > 0 && formula.substr(colon + 1).starts_with('=') &&
      std::ranges::all_of(formula.substr(0, colon), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-' || c == '_';
      }))
    formula.remove_prefix(colon + 1);
  std::string text;
  AppendCellText(text, formula);
  return text;
}

// A cell's value where its attributes give it: a number, a date, a time, a truth value, or a
// formula without its value. Nothing for a string, an error and a cell that gives none: those are
// the text of their paragraphs.
std::optional<TableCell> ValueOf(const XmlElement& cell) {
  if (cell.Value(kCalcExt, "value-type") == "error") return std::nullopt;
  const char* const type = cell.Attribute(kOffice, "value-type");
  if (type == nullptr) {
    if (const char* formula = cell.Attribute(kTable, "formula"))
      return TableCell{TableCell::Kind::Formula, FormulaText(formula)};
    return std::nullopt;
  }
  const auto value = [&cell](const char* name) { return std::string(cell.Value(kOffice, name)); };
  const std::string_view kind = type;
  if (kind == "float" || kind == "percentage" || kind == "currency")
    return TableCell{TableCell::Kind::Number, value("value")};
  if (kind == "date") {
    std::string date = value("date-value");
    std::ranges::replace(date, 'T', ' ');
    return TableCell{TableCell::Kind::Date, std::move(date)};
  }
  if (kind == "time") return TableCell{TableCell::Kind::Time, DurationText(value("time-value"))};
  if (kind == "boolean") {
    return TableCell{TableCell::Kind::Boolean,
                     cell.Value(kOffice, "boolean-value") == "true" ? "PRAVDA" : "NEPRAVDA"};
  }
  return std::nullopt;
}

class OdsReader final : public XmlHandler {
 public:
  explicit OdsReader(SheetBudget& budget) : budget_(budget) {}

  SheetsReading Read(ZipPackage& package) {
    const ZipPackage::Entry entry = ParseEntry(package, QStringLiteral("content.xml"), parser_);
    if (overBudget_) return {SheetsReading::Outcome::TooManyCells, {}};
    if (entry != ZipPackage::Entry::Read) return {OutcomeOf(entry), {}};
    if (!spreadsheet_) return {SheetsReading::Outcome::NotSpreadsheet, {}};
    return {SheetsReading::Outcome::Read, std::move(sheets_)};
  }

  void Start(const XmlElement& element) override {
    const XmlName name = element.name;
    switch (places_.empty() ? Place::Outside : places_.back()) {
      case Place::Outside:
        return places_.push_back(Place::Document);
      case Place::Document:
        if (name.Is(kOffice, "body")) return places_.push_back(Place::Body);
        break;
      case Place::Body:
        if (name.Is(kOffice, "spreadsheet")) {
          spreadsheet_ = true;
          return places_.push_back(Place::Spreadsheet);
        }
        break;
      case Place::Spreadsheet:
        if (name.Is(kTable, "table")) {
          sheet_.emplace(QString::fromUtf8(element.Attribute(kTable, "name")), budget_);
          row_ = 0;
          return places_.push_back(Place::Table);
        }
        break;
      case Place::Table:
      case Place::Rows:
        if (name.Is(kTable, "table-row")) {
          rowRepeat_ = RepeatCount(element.Attribute(kTable, "number-rows-repeated"));
          rowCells_.clear();
          pendingCells_ = 0;
          pendingBytes_ = 0;
          column_ = 0;
          return places_.push_back(Place::Row);
        }
        if (name.Is(kTable, "table-header-rows") || name.Is(kTable, "table-row-group") ||
            name.Is(kTable, "table-rows"))
          return places_.push_back(Place::Rows);
        break;
      case Place::Row:
        if (name.Is(kTable, "table-cell") || name.Is(kTable, "covered-table-cell"))
          return StartCell(element);
        break;
      case Place::Cell:
      case Place::InCell:
        if (name.space == kText) return StartInCell(element);
        break;
    }
    // Anything else, a comment or a frame in a cell among them, is passed over whole.
    parser_.SkipElement();
  }

  void End(XmlName name) override {
    const Place place = places_.back();
    places_.pop_back();
    switch (place) {
      case Place::InCell:
        if (name.Is(kText, "p") || name.Is(kText, "h")) --paragraphDepth_;
        break;
      case Place::Cell: {
        std::string& text = text_.empty() ? stringValue_ : text_;
        PutCell(IsBlank(text) ? TableCell{} : TableCell{TableCell::Kind::Text, std::move(text)});
        break;
      }
      case Place::Row:
        EndRow();
        break;
      case Place::Table:
        EndSheet();
        break;
      case Place::Outside:
      case Place::Document:
      case Place::Body:
      case Place::Spreadsheet:
      case Place::Rows:
        break;
    }
  }

  void Text(std::string_view text) override {
    if (paragraphDepth_ > 0 && !places_.empty() && places_.back() == Place::InCell)
      AppendCellText(text_, text);
  }

 private:
  enum class Place : std::uint8_t {
    Outside,
    Document,
    Body,
    Spreadsheet,
    Table,
    Rows,
    Row,
    Cell,
    InCell
  };

  // At a table-cell: its value where its attributes give it, or else the text to come.
  void StartCell(const XmlElement& element) {
    cellRepeat_ = RepeatCount(element.Attribute(kTable, "number-columns-repeated"));
    if (std::optional<TableCell> cell = ValueOf(element)) {
      parser_.SkipElement();
      PutCell(std::move(*cell));
      return;
    }
    // Only a string's paragraphs are its value; any other cell's are the value as shown.
    stringValue_.clear();
    AppendCellText(stringValue_, element.Value(kOffice, "string-value"));
    text_.clear();
    paragraphs_ = 0;
    paragraphDepth_ = 0;
    places_.push_back(Place::Cell);
  }

  // At an element of text in a cell: spaces, a tab and a line break are text, a paragraph starts
  // a line.
  void StartInCell(const XmlElement& element) {
    const std::string_view local = element.name.local;
    if (local == "s") {
      const qint64 spaces = RepeatCount(element.Attribute(kText, "c"));
      AppendCellText(text_, std::string(static_cast<std::size_t>(std::min<qint64>(
                                            spaces, static_cast<qint64>(kMaxCellBytes))),
                                        ' '));
      return parser_.SkipElement();
    }
    if (local == "tab" || local == "line-break") {
      AppendCellText(text_, local == "tab" ? "\t" : "\n");
      return parser_.SkipElement();
    }
    if (local == "p" || local == "h") {
      if (paragraphDepth_ == 0 && paragraphs_++ > 0) AppendCellText(text_, "\n");
      ++paragraphDepth_;
    }
    places_.push_back(Place::InCell);
  }

  // The cell just read, as often as it is repeated. The row's cells are gathered before they are
  // put: they must fit the budget already.
  void PutCell(TableCell cell) {
    const qint64 repeat = cellRepeat_;
    if (cell.kind != TableCell::Kind::Empty) {
      if (repeat > budget_.cells - pendingCells_) return SpendAll();
      pendingCells_ += repeat;
      // Both factors are small here: repeat within the cells, the text within kMaxCellBytes.
      pendingBytes_ += repeat * static_cast<qint64>(cell.text.size());
      if (pendingBytes_ > budget_.textBytes) return SpendAll();
      for (qint64 k = 1; k < repeat; ++k) rowCells_.push_back({column_ + k, cell});
      rowCells_.push_back({column_, std::move(cell)});
    }
    column_ += std::min(repeat, kMaxRepeat);
  }

  // A row repeated is put as often; the last time its cells are moved.
  void EndRow() {
    for (qint64 k = 0; k < rowRepeat_ && !rowCells_.empty(); ++k) {
      const bool last = k + 1 == rowRepeat_;
      for (Placed& placed : rowCells_) {
        if (!sheet_->Put(row_ + k, placed.column, last ? std::move(placed.cell) : placed.cell))
          return SpendAll();
      }
    }
    row_ += std::min(rowRepeat_, kMaxRepeat);
  }

  void EndSheet() {
    std::optional<Table> table = sheet_->Finish();
    sheet_.reset();
    if (!table) return SpendAll();
    sheets_.push_back(std::move(*table));
  }

  // Stops the reading: the budget is spent.
  void SpendAll() {
    overBudget_ = true;
    parser_.Stop();
  }

  struct Placed {
    qint64 column;
    TableCell cell;
  };

  SheetBudget& budget_;
  XmlParser parser_{*this,
                    {"urn:oasis:names:tc:opendocument:xmlns:office:1.0",
                     "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
                     "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
                     "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"}};
  std::vector<Place> places_;  // of the elements read into, from the root on
  std::vector<Table> sheets_;
  bool spreadsheet_ = false;
  bool overBudget_ = false;

  std::optional<SheetBuilder> sheet_;
  qint64 row_ = 0;
  // The row being read: its repeat, its cells, what they take of the budget, the next column.
  qint64 rowRepeat_ = 1;
  std::vector<Placed> rowCells_;
  qint64 pendingCells_ = 0;
  qint64 pendingBytes_ = 0;
  qint64 column_ = 0;
  // The cell being read.
  qint64 cellRepeat_ = 1;
  std::string stringValue_;
  std::string text_;
  int paragraphs_ = 0;
  int paragraphDepth_ = 0;
};

class ManifestReader final : public XmlHandler {
 public:
  void Start(const XmlElement& element) override {
    if (element.name.local == "encryption-data") encrypts = true;
  }
  void End(XmlName /*name*/) override {}
  void Text(std::string_view /*text*/) override {}
  bool encrypts = false;
};

}  // namespace

SheetsReading ReadOdsContent(ZipPackage& package, SheetBudget& budget) {
  return OdsReader(budget).Read(package);
}

bool OdsManifestEncrypts(const QByteArray& manifestXml) {
  ManifestReader manifest;
  XmlParser::ParseAll(manifestXml, manifest);
  return manifest.encrypts;
}

}  // namespace statistika::files
