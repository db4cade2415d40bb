// SPDX-License-Identifier: MIT
// The sheets of an OpenDocument spreadsheet (.ods): its content.xml, as LibreOffice writes it.
#pragma once

#include <QByteArray>

#include "files/sheet_builder.h"

namespace statistika::files {

// Every table:table of the spreadsheet's body is a sheet, named by its table:name. A cell is
// what its office:value-type says: a float, a percentage or a currency is a number, the decimal
// of office:value; a date, a time and a boolean are those; a string is the text of its
// paragraphs. A formula's cell holds the value last computed. Repeated rows and cells
// (table:number-rows-repeated, table:number-columns-repeated) are put one by one; a comment on a
// cell is no part of its text. A document whose body holds no spreadsheet is NotSpreadsheet.
// With two threads or more, a long table's rows are read in two halves side by side.
SheetsReading ReadOdsContent(const QByteArray& contentXml, SheetBudget& budget, int threads = 1);

// Whether the package's META-INF/manifest.xml says that an entry is encrypted: a document saved
// with a password.
bool OdsManifestEncrypts(const QByteArray& manifestXml);

}  // namespace statistika::files
