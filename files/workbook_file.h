// SPDX-License-Identifier: MIT
// A workbook dropped onto the window or opened as a list: an OpenDocument spreadsheet (.ods) or
// an Office Open XML workbook (.xlsx), read from the file's bytes, with limits on what it may
// unpack to and hold.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

#include "files/list_warnings.h"
#include "files/regular_file.h"
#include "files/table.h"

namespace statistika::files {

// A sheet of 10,000 numbers unpacks to a few megabytes and holds tens of thousands of cells.
inline constexpr qint64 kMaxUnpackedBytes = 64 * kBytesPerMiB;
inline constexpr long long kMaxWorkbookCells = 1'000'000;

struct WorkbookLimits {
  qint64 unpackedBytes = kMaxUnpackedBytes;  // all parts read, together
  long long cells = kMaxWorkbookCells;       // all sheets' tables, together
};

// Whether a file is to be read as a workbook: its bytes start as a zip or as an OLE compound
// file (a legacy .xls, or an encrypted .xlsx), or its name ends in .ods, .xlsx or .xls.
bool IsWorkbookFile(const QString& path, QByteArrayView bytes);

struct WorkbookReading {
  std::vector<Table> sheets;  // those that hold a cell, in the workbook's order
  QString warning;            // why none is read, naming the file; empty when read
};

// The sheets of the workbook in bytes, the file at path. A damaged file, one with a password,
// a legacy .xls, a zip of another kind, one that unpacks beyond the limits and a workbook without
// a cell each get a warning, which ends in what was not done, notDone.
WorkbookReading ReadWorkbook(const QString& path, const QByteArray& bytes,
                             const char* notDone = kNothingAdded, WorkbookLimits limits = {});

}  // namespace statistika::files
