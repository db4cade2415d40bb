// SPDX-License-Identifier: MIT
#include "files/list_reading.h"

#include "core/column_text.h"

namespace statistika::files {

// Maps the outcome of core::ReadColumnText to a reading: three outcomes give an empty list with a
// warning, and only Read hands over the values and the heading, by move, with the warning left
// empty as the sign of success.
ListTextReading ReadListText(std::string_view utf8, int freePlaces, const char* notDone) {
  core::ColumnText read = core::ReadColumnText(utf8, freePlaces);
  switch (read.outcome) {
    case core::ColumnText::Outcome::BadPiece:
      return {{}, BadPieceText(read.badLine, read.badPiece, notDone)};
    case core::ColumnText::Outcome::TooMany:
      return {{}, TooManyItemsText(freePlaces, read.pieceCount, notDone)};
    case core::ColumnText::Outcome::SeveralColumns:
      return {{}, SeveralColumnsText(read.columnCount, notDone)};
    case core::ColumnText::Outcome::Read:
      break;
  }
  return {{std::move(read.values), std::move(read.heading)}, {}};
}

}  // namespace statistika::files
