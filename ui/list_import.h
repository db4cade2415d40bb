// SPDX-License-Identifier: MIT
// A list taken in from a pasted text, a dropped file or an opened one: a column of numbers as
// it comes, or the column chosen from a table or a workbook (ui/table_choice.h). A refusal is
// told in its box before nothing is returned.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace statistika::ui {

struct ImportedList {
  std::vector<double> values;
  std::string heading;     // the column's heading, UTF-8; empty for none
  bool fromTable = false;  // a column chosen of several, or a sheet's: the file holds more
  QString note;            // to be shown once the list is taken: what was passed over
};

// How a list comes: added to the items (a paste, a drop) or opened in their place, which says
// how each refusal ends ("nic nebylo přidáno", "seznam nebyl otevřen") and what the note says.
enum class ListArrival { Added, Opened };

// The list in a UTF-8 text, for a list with freePlaces free places; csvFile says that the text
// is a file named .csv, which leans an ambiguous text towards commas between cells.
std::optional<ImportedList> ImportListText(QWidget* parent, std::string_view utf8, int freePlaces,
                                           ListArrival arrival, bool csvFile = false);
// The list in a file: a text, or a workbook (.ods, .xlsx).
std::optional<ImportedList> ImportListFile(QWidget* parent, const QString& path, int freePlaces,
                                           ListArrival arrival);

}  // namespace statistika::ui
