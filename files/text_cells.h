// SPDX-License-Identifier: MIT
// The cells of a text, record by record, as a reading's separator splits them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/table_text.h"

namespace statistika::files {

struct TextCell {
  std::string text;  // without the blanks around it and without its quotes
  bool quoted = false;
};

// Splits a text one record at a time: a line, or more where a quoted cell holds line breaks, as
// RFC 4180 reads them. A cell that starts with a double quote (after blanks) runs to the quote
// that closes it, a doubled quote inside it standing for one, and whatever follows the closing
// quote up to the separator belongs to it as well; a quote that is never closed is an ordinary
// character. With blanks for the separator, a run of them separates two cells and those at the
// line's ends separate nothing. A leading byte-order mark is passed over.
class TextCells {
 public:
  TextCells(std::string_view utf8, CellSeparator separator);

  // The next record's cells into cells; false at the end of the text.
  bool NextRecord(std::vector<TextCell>& cells);
  // The 1-based line on which the record last returned starts.
  int RecordLine() const { return recordLine_; }

 private:
  // The characters that end a cell: its separator and the line breaks.
  std::string_view Stops() const;
  bool AtSeparator() const;
  bool AtLineBreak() const;
  void SkipSpaces();
  // Takes a quoted cell's text into cell; false, taking nothing, when its quote is never closed.
  bool TakeQuoted(std::string& cell);
  // Reads one cell from here; true while the record goes on after it.
  bool NextCell(TextCell& cell);

  std::string_view text_;
  CellSeparator separator_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int recordLine_ = 1;
};

}  // namespace statistika::files
