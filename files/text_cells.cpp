// SPDX-License-Identifier: MIT
#include "files/text_cells.h"

#include <algorithm>

#include "core/list_number.h"

namespace statistika::files {

namespace {

// Walks once through a text, cutting it into records of cells. NextRecord calls NextCell until the
// record ends; NextCell tries TakeQuoted where a quote opens the cell, then reads on to the next
// character in Stops. All of them move the shared pos_, and line_ follows the line breaks passed.
// The text is only viewed, so it must outlive the scanner.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';

char SeparatorChar(CellSeparator separator) {
  switch (separator) {
    case CellSeparator::Tab:
      return '\t';
    case CellSeparator::Semicolon:
      return ';';
    case CellSeparator::Comma:
      return ',';
    case CellSeparator::Space:
    case CellSeparator::None:
      break;
  }
  return ' ';
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A cell without the blanks around it, tabs among them where they separate no cells.
std::string_view Trimmed(std::string_view cell) {
  // Taking off a tab can uncover a blank and the other way round, so passes repeat until one
  // leaves the length unchanged.
  for (std::size_t length = 0; length != cell.size();) {
    length = cell.size();
    cell = core::TrimBlanks(cell);
    while (cell.starts_with('\t')) cell.remove_prefix(1);
    while (cell.ends_with('\t')) cell.remove_suffix(1);
  }
  return cell;
}

}  // namespace

TextCells::TextCells(std::string_view utf8, CellSeparator separator)
    : text_(utf8), separator_(separator) {
  if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
}

std::string_view TextCells::Stops() const {
  switch (separator_) {
    case CellSeparator::Tab:
      return "\t\r\n";
    case CellSeparator::Semicolon:
      return ";\r\n";
    case CellSeparator::Comma:
      return ",\r\n";
    case CellSeparator::Space:
      return " \t\r\n";
    case CellSeparator::None:
      break;
  }
  return "\r\n";
}

bool TextCells::AtSeparator() const {
  // None stops here, so the blank SeparatorChar returns for it never splits a line.
  if (pos_ >= text_.size() || separator_ == CellSeparator::None) return false;
  if (separator_ == CellSeparator::Space) return IsSpace(text_[pos_]);
  return text_[pos_] == SeparatorChar(separator_);
}

bool TextCells::AtLineBreak() const {
  return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
}

void TextCells::SkipSpaces() {
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
}

bool TextCells::TakeQuoted(std::string& cell) {
  // Expects pos_ on the opening quote. Position, line count and cell change only once the closing
  // quote is found, so after false the caller can read the same characters as an ordinary cell.
  std::size_t at = pos_ + 1;
  int lines = 0;
  std::string taken;
  for (;;) {
    const std::size_t quote = text_.find(kQuote, at);
    if (quote == std::string_view::npos) return false;
    const std::string_view part = text_.substr(at, quote - at);
    for (std::size_t i = 0; i < part.size(); ++i) {
      // A CR before an LF is left for the LF to count, so CR LF adds one line, not two.
      if (part[i] == '\n' || (part[i] == '\r' && (i + 1 == part.size() || part[i + 1] != '\n')))
        ++lines;
    }
    taken += part;
    if (quote + 1 < text_.size() && text_[quote + 1] == kQuote) {
      taken += kQuote;
      at = quote + 2;
      continue;
    }
    pos_ = quote + 1;
    line_ += lines;
    cell = std::move(taken);
    return true;
  }
}

bool TextCells::NextCell(TextCell& cell) {
  // NextRecord passes the same cell again after moving from it, so it is reset first.
  cell.text.clear();
  cell.quoted = false;
  const std::size_t start = pos_;
  SkipSpaces();
  if (pos_ < text_.size() && text_[pos_] == kQuote && TakeQuoted(cell.text)) {
    cell.quoted = true;
  } else {
    pos_ = start;
  }
  const std::size_t rest = pos_;
  // With no stop left, find_first_of gives npos, which min turns into the text's end.
  pos_ = std::min(text_.find_first_of(Stops(), pos_), text_.size());
  cell.text += text_.substr(rest, pos_ - rest);
  if (const std::string_view trimmed = Trimmed(cell.text); trimmed.size() != cell.text.size())
    cell.text = std::string(trimmed);
  if (separator_ == CellSeparator::Space) {
    while (AtSeparator()) ++pos_;
    // Blanks before a line break or the text's end are passed without opening another cell.
    if (pos_ < text_.size() && !AtLineBreak()) return true;
  } else if (AtSeparator()) {
    // A separator promises one more cell even at the text's end: "1;" gives "1" and then an empty
    // cell.
    ++pos_;
    return true;
  }
  if (pos_ < text_.size()) {
    pos_ += text_.substr(pos_).starts_with("\r\n") ? 2 : 1;
    ++line_;
  }
  return false;
}

bool TextCells::NextRecord(std::vector<TextCell>& cells) {
  cells.clear();
  // A final line break therefore adds no record, while a blank line in between gives one with a
  // single empty cell.
  if (pos_ >= text_.size()) return false;
  // Noted before any cell is read, since quoted line breaks and the record's end move line_ on.
  recordLine_ = line_;
  if (separator_ == CellSeparator::Space) {
    while (AtSeparator()) ++pos_;
  }
  TextCell cell;
  bool more = true;
  while (more) {
    more = NextCell(cell);
    cells.push_back(std::move(cell));
  }
  return true;
}

}  // namespace statistika::files
