// SPDX-License-Identifier: MIT
#include "files/text_dialect.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/cell_text.h"
#include "core/list_number.h"
#include "files/text_cells.h"

namespace statistika::files {

namespace {

using core::DecimalMark;

// The separators that a text holds outside its quoted cells.
struct Present {
  bool tab = false;
  bool semicolon = false;
  bool comma = false;
  bool space = false;  // between two characters that are no blanks
};

Present PresentSeparators(std::string_view text) {
  Present present;
  bool quoted = false;
  bool cellBefore = false;   // a character that is no blank earlier on the line
  bool blanksAfter = false;  // and blanks after it
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == '\n' || c == '\r') {
      cellBefore = blanksAfter = false;
    } else if (c == ' ') {
      blanksAfter = cellBefore;
    } else {
      present.space = present.space || (blanksAfter && !quoted);
      cellBefore = true;
      blanksAfter = false;
    }
    if (quoted) continue;
    present.tab = present.tab || c == '\t';
    present.semicolon = present.semicolon || c == ';';
    present.comma = present.comma || c == ',';
  }
  return present;
}

using Records = std::vector<std::vector<TextCell>>;

// The text's records split by each separator, each split once, and its lines' numbers with a
// decimal comma, each read once.
class Splits {
 public:
  explicit Splits(std::string_view text) : text_(text) {}

  std::string_view Text() const { return text_; }

  const Records& By(CellSeparator separator) {
    std::optional<Records>& records = records_[static_cast<std::size_t>(separator)];
    if (!records) {
      records.emplace();
      TextCells scanner(text_, separator);
      std::vector<TextCell> cells;
      while (scanner.NextRecord(cells)) {
        if (std::ranges::any_of(cells, [](const TextCell& cell) { return !cell.text.empty(); }))
          records->push_back(std::move(cells));
      }
    }
    return *records;
  }

  // The first record with a cell, split by the separator.
  std::vector<TextCell> FirstRecord(CellSeparator separator) const {
    TextCells scanner(text_, separator);
    std::vector<TextCell> cells;
    while (scanner.NextRecord(cells)) {
      if (std::ranges::any_of(cells, [](const TextCell& cell) { return !cell.text.empty(); }))
        return cells;
    }
    return {};
  }

  // Whether the k'th line, a cell of its own, is a number with a decimal comma.
  bool LineIsNumber(std::size_t k) {
    const Records& lines = By(CellSeparator::None);
    if (lineNumbers_.empty()) lineNumbers_.assign(lines.size(), kUnread);
    if (lineNumbers_[k] == kUnread) {
      lineNumbers_[k] = core::ReadNumberAs(lines[k].front().text, DecimalMark::Comma).has_value();
    }
    return lineNumbers_[k] == 1;
  }

 private:
  static constexpr signed char kUnread = -1;
  std::string_view text_;
  std::array<std::optional<Records>, 5> records_;
  std::vector<signed char> lineNumbers_;
};

bool NamesColumns(const std::vector<TextCell>& record, DecimalMark mark) {
  return std::ranges::any_of(record, [mark](const TextCell& cell) {
    return core::IsHeadingText(cell.text, cell.quoted, mark);
  });
}

// Whether every record from the first data record on has the same number of cells, two or more,
// and a record of names before them as many or one fewer.
bool SplitsAlike(const Records& records, std::size_t firstData) {
  if (records.size() <= firstData) return false;
  const std::size_t cells = records[firstData].size();
  if (cells < 2) return false;
  for (std::size_t k = firstData; k < records.size(); ++k) {
    if (records[k].size() != cells) return false;
  }
  return firstData == 0 || records[0].size() == cells || records[0].size() + 1 == cells;
}

// A number written as a decimal is: no zero ending its fraction, none leading its integer digits
// unless they are that zero. «1871,1120» is written so only as two whole numbers.
bool WrittenAsDecimal(std::string_view text) {
  text = core::TrimBlanks(text);
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return true;
  std::string_view integer = text.substr(0, comma);
  if (integer.starts_with('-') || integer.starts_with('+')) integer.remove_prefix(1);
  std::string_view fraction = text.substr(comma + 1);
  fraction = fraction.substr(0, fraction.find_first_of("eE"));
  if (fraction.ends_with('0')) return false;
  return integer.size() <= 1 || !integer.starts_with('0');
}

struct SeparatorGuess {
  CellSeparator separator = CellSeparator::None;
  bool ambiguous = false;
};

// Commas in a text without tabs and semicolons: separators, or decimal commas.
SeparatorGuess CommaOrDecimals(Splits& splits, bool csvFile) {
  const Records& byLine = splits.By(CellSeparator::None);
  if (byLine.empty()) return {};
  const std::vector<TextCell> firstByComma = splits.FirstRecord(CellSeparator::Comma);
  if (firstByComma.size() >= 2 && NamesColumns(firstByComma, DecimalMark::Point))
    return {CellSeparator::Comma, false};
  const bool namesLine = NamesColumns(byLine.front(), DecimalMark::Comma);
  const std::size_t firstData = namesLine ? 1 : 0;
  long long withComma = 0;
  long long numbers = 0;
  bool allDecimals = true;
  for (std::size_t k = firstData; k < byLine.size(); ++k) {
    const TextCell& line = byLine[k].front();
    if (line.text.find(',') == std::string::npos) continue;
    ++withComma;
    if (splits.LineIsNumber(k)) ++numbers;
    allDecimals = allDecimals && WrittenAsDecimal(line.text);
  }
  if (withComma == 0) return {};
  if (2 * numbers <= withComma) return {CellSeparator::Comma, false};
  const bool everyLine = withComma == static_cast<long long>(byLine.size() - firstData);
  if (!namesLine && everyLine && numbers == withComma && (csvFile || !allDecimals) &&
      SplitsAlike(splits.By(CellSeparator::Comma), 0)) {
    return {allDecimals ? CellSeparator::None : CellSeparator::Comma, true};
  }
  return {};
}

// Blanks between a text's cells, as a table aligned by them or written by R: where every line
// splits alike and most lines are no number grouped by blanks.
CellSeparator BlanksOrNone(Splits& splits) {
  const Records& byBlanks = splits.By(CellSeparator::Space);
  if (byBlanks.empty()) return CellSeparator::None;
  const bool names = NamesColumns(byBlanks.front(), DecimalMark::Comma);
  const std::size_t firstData = names ? 1 : 0;
  if (!SplitsAlike(byBlanks, firstData)) return CellSeparator::None;
  const std::size_t lines = splits.By(CellSeparator::None).size();
  long long numbers = 0;
  for (std::size_t k = firstData; k < lines; ++k) numbers += splits.LineIsNumber(k) ? 1 : 0;
  return 2 * numbers <= static_cast<long long>(lines - firstData) ? CellSeparator::Space
                                                                  : CellSeparator::None;
}

bool NamesAndSplitsAlike(Splits& splits, CellSeparator separator, DecimalMark mark) {
  const Records& records = splits.By(separator);
  const bool names = !records.empty() && NamesColumns(records.front(), mark);
  return SplitsAlike(records, names ? 1 : 0);
}

SeparatorGuess GuessSeparator(Splits& splits, bool csvFile) {
  const Present present = PresentSeparators(splits.Text());
  std::vector<CellSeparator> candidates;
  if (present.tab) candidates.push_back(CellSeparator::Tab);
  if (present.semicolon) candidates.push_back(CellSeparator::Semicolon);
  for (const CellSeparator separator : candidates) {
    if (NamesAndSplitsAlike(splits, separator, DecimalMark::Comma)) return {separator, false};
  }
  const SeparatorGuess commas = present.comma ? CommaOrDecimals(splits, csvFile) : SeparatorGuess{};
  const bool commasSeparate = commas.separator == CellSeparator::Comma;
  if (commasSeparate && NamesAndSplitsAlike(splits, CellSeparator::Comma, DecimalMark::Point))
    return commas;
  // Tabs or semicolons that split the lines unevenly still separate their cells: the rows are
  // then told to be unequal.
  if (!candidates.empty()) return {candidates.front(), false};
  if (present.space && BlanksOrNone(splits) == CellSeparator::Space)
    return {CellSeparator::Space, false};
  return commas;
}

struct MarkGuess {
  DecimalMark mark = DecimalMark::Comma;
  bool ambiguous = false;
};

// Whether a comma in the text can be a group separator with a decimal point: three digits after
// every comma. A cell with any other comma is no number by the point.
bool CommasGroupThrees(std::string_view text) {
  for (std::size_t comma = text.find(','); comma != std::string_view::npos;
       comma = text.find(',', comma + 1)) {
    std::size_t digits = 0;
    while (comma + 1 + digits < text.size() && text[comma + 1 + digits] >= '0' &&
           text[comma + 1 + digits] <= '9')
      ++digits;
    if (digits != 3) return false;
  }
  return true;
}

MarkGuess GuessMark(Splits& splits, CellSeparator separator) {
  const Records& records = splits.By(separator);
  const std::size_t firstData =
      !records.empty() && NamesColumns(records.front(), DecimalMark::Comma) ? 1 : 0;
  long long commaOnly = 0;
  long long pointOnly = 0;
  long long differ = 0;
  for (std::size_t k = firstData; k < records.size(); ++k) {
    for (const TextCell& cell : records[k]) {
      // Only a comma reads otherwise by the other mark.
      if (cell.text.find(',') == std::string::npos) continue;
      const bool byComma = separator == CellSeparator::None
                               ? splits.LineIsNumber(k)
                               : core::ReadNumberAs(cell.text, DecimalMark::Comma).has_value();
      std::optional<core::ReadNumber> byPoint;
      if (CommasGroupThrees(cell.text)) byPoint = core::ReadNumberAs(cell.text, DecimalMark::Point);
      if (byComma && !byPoint) ++commaOnly;
      if (byPoint && !byComma) ++pointOnly;
      if (byComma && byPoint &&
          core::ReadNumberAs(cell.text, DecimalMark::Comma)->value != byPoint->value)
        ++differ;
    }
  }
  if (pointOnly != commaOnly) {
    return {pointOnly > commaOnly ? DecimalMark::Point : DecimalMark::Comma, false};
  }
  return {separator == CellSeparator::Comma ? DecimalMark::Point : DecimalMark::Comma, differ > 0};
}

}  // namespace

core::DecimalMark GuessDecimalMark(std::string_view utf8, CellSeparator separator) {
  Splits splits(utf8);
  return GuessMark(splits, separator).mark;
}

DialectGuess GuessDialect(std::string_view utf8, bool csvFile) {
  Splits splits(utf8);
  const SeparatorGuess separator = GuessSeparator(splits, csvFile);
  const MarkGuess mark = GuessMark(splits, separator.separator);
  return {{separator.separator, mark.mark}, separator.ambiguous || mark.ambiguous};
}

}  // namespace statistika::files
