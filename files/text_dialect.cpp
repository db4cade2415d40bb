// SPDX-License-Identifier: MIT
#include "files/text_dialect.h"

#include <algorithm>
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
};

Present PresentSeparators(std::string_view text) {
  Present present;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted) {
      present.tab = present.tab || c == '\t';
      present.semicolon = present.semicolon || c == ';';
      present.comma = present.comma || c == ',';
    }
  }
  return present;
}

// A text's records split by one separator: the cells of each.
std::vector<std::vector<TextCell>> Records(std::string_view text, CellSeparator separator) {
  std::vector<std::vector<TextCell>> records;
  TextCells scanner(text, separator);
  std::vector<TextCell> cells;
  while (scanner.NextRecord(cells)) {
    if (std::ranges::any_of(cells, [](const TextCell& cell) { return !cell.text.empty(); }))
      records.push_back(cells);
  }
  return records;
}

bool NamesColumns(const std::vector<TextCell>& record, DecimalMark mark) {
  return std::ranges::any_of(record, [mark](const TextCell& cell) {
    return core::IsHeadingText(cell.text, cell.quoted, mark);
  });
}

// Whether every record from the first data record on has the same number of cells, two or more,
// and a record of names before them as many or one fewer.
bool SplitsAlike(const std::vector<std::vector<TextCell>>& records, std::size_t firstData) {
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
SeparatorGuess CommaOrDecimals(std::string_view text, bool csvFile) {
  const auto byComma = Records(text, CellSeparator::Comma);
  const auto byLine = Records(text, CellSeparator::None);
  if (byComma.empty() || byLine.empty()) return {};
  if (byComma.front().size() >= 2 && NamesColumns(byComma.front(), DecimalMark::Point))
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
    if (core::ReadNumberAs(line.text, DecimalMark::Comma)) ++numbers;
    allDecimals = allDecimals && WrittenAsDecimal(line.text);
  }
  if (withComma == 0) return {};
  if (2 * numbers <= withComma) return {CellSeparator::Comma, false};
  const bool everyLine = withComma == static_cast<long long>(byLine.size() - firstData);
  if (!namesLine && everyLine && numbers == withComma && SplitsAlike(byComma, 0) &&
      (csvFile || !allDecimals)) {
    return {allDecimals ? CellSeparator::None : CellSeparator::Comma, true};
  }
  return {};
}

// Blanks between a text's cells, as a table aligned by them or written by R: where every line
// splits alike and most lines are no number grouped by blanks.
CellSeparator BlanksOrNone(std::string_view text) {
  const auto byBlanks = Records(text, CellSeparator::Space);
  if (byBlanks.empty()) return CellSeparator::None;
  const bool names = NamesColumns(byBlanks.front(), DecimalMark::Comma);
  const std::size_t firstData = names ? 1 : 0;
  if (!SplitsAlike(byBlanks, firstData)) return CellSeparator::None;
  const auto byLine = Records(text, CellSeparator::None);
  long long lines = 0;
  long long numbers = 0;
  for (std::size_t k = firstData; k < byLine.size(); ++k) {
    ++lines;
    if (core::ReadNumberAs(byLine[k].front().text, DecimalMark::Comma)) ++numbers;
  }
  return 2 * numbers <= lines ? CellSeparator::Space : CellSeparator::None;
}

bool CommasSplitAlike(std::string_view text) {
  const auto records = Records(text, CellSeparator::Comma);
  const bool names = !records.empty() && NamesColumns(records.front(), DecimalMark::Point);
  return SplitsAlike(records, names ? 1 : 0);
}

SeparatorGuess GuessSeparator(std::string_view text, bool csvFile) {
  const Present present = PresentSeparators(text);
  std::vector<CellSeparator> candidates;
  if (present.tab) candidates.push_back(CellSeparator::Tab);
  if (present.semicolon) candidates.push_back(CellSeparator::Semicolon);
  for (const CellSeparator separator : candidates) {
    const auto records = Records(text, separator);
    const bool names = !records.empty() && NamesColumns(records.front(), DecimalMark::Comma);
    if (SplitsAlike(records, names ? 1 : 0)) return {separator, false};
  }
  const SeparatorGuess commas = present.comma ? CommaOrDecimals(text, csvFile) : SeparatorGuess{};
  const bool commasSeparate = commas.separator == CellSeparator::Comma;
  if (commasSeparate && CommasSplitAlike(text)) return commas;
  // Tabs or semicolons that split the lines unevenly still separate their cells: the rows are
  // then told to be unequal.
  if (!candidates.empty()) return {candidates.front(), false};
  if (const CellSeparator blanks = BlanksOrNone(text); blanks == CellSeparator::Space)
    return {blanks, false};
  return commas;
}

struct MarkGuess {
  DecimalMark mark = DecimalMark::Comma;
  bool ambiguous = false;
};

MarkGuess GuessMark(std::string_view text, CellSeparator separator) {
  const auto records = Records(text, separator);
  const std::size_t firstData =
      !records.empty() && NamesColumns(records.front(), DecimalMark::Comma) ? 1 : 0;
  long long commaOnly = 0;
  long long pointOnly = 0;
  long long differ = 0;
  for (std::size_t k = firstData; k < records.size(); ++k) {
    for (const TextCell& cell : records[k]) {
      // Only a comma reads otherwise by the other mark.
      if (cell.text.find(',') == std::string::npos) continue;
      const auto byComma = core::ReadNumberAs(cell.text, DecimalMark::Comma);
      const auto byPoint = core::ReadNumberAs(cell.text, DecimalMark::Point);
      if (byComma && !byPoint) ++commaOnly;
      if (byPoint && !byComma) ++pointOnly;
      if (byComma && byPoint && byComma->value != byPoint->value) ++differ;
    }
  }
  if (pointOnly != commaOnly) {
    return {pointOnly > commaOnly ? DecimalMark::Point : DecimalMark::Comma, false};
  }
  return {separator == CellSeparator::Comma ? DecimalMark::Point : DecimalMark::Comma, differ > 0};
}

}  // namespace

core::DecimalMark GuessDecimalMark(std::string_view utf8, CellSeparator separator) {
  return GuessMark(utf8, separator).mark;
}

DialectGuess GuessDialect(std::string_view utf8, bool csvFile) {
  const SeparatorGuess separator = GuessSeparator(utf8, csvFile);
  const MarkGuess mark = GuessMark(utf8, separator.separator);
  return {{separator.separator, mark.mark}, separator.ambiguous || mark.ambiguous};
}

}  // namespace statistika::files
