// SPDX-License-Identifier: MIT
// A file dropped onto the window or opened as a list: a text (a list or a table), or a workbook
// whose sheets hold tables.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "files/list_warnings.h"
#include "files/table.h"

namespace statistika::files {

struct ListSource {
  enum class Outcome {
    Text,        // text: the file's UTF-8 bytes
    Workbook,    // sheets: the workbook's sheets that hold a cell
    Unreadable,  // message: the error box's text (ReadDroppedFile)
    Refused,     // message: the warning's text (no UTF-8 text; a workbook not read)
  };
  Outcome outcome = Outcome::Text;
  QByteArray text;
  std::vector<Table> sheets;
  QString message;
};

// Reads the file as ReadDroppedFile does, and a workbook (IsWorkbookFile) as ReadWorkbook does.
// Each message ends in what was not done, notDone.
ListSource ReadListSource(const QString& path, const char* notDone = kNothingAdded);

}  // namespace statistika::files
