// SPDX-License-Identifier: MIT
// The sheets of an OpenDocument spreadsheet (.ods): its content.xml, as LibreOffice writes it.
#pragma once

#include <QByteArray>

#include "files/sheet_builder.h"
#include "files/zip_package.h"

namespace statistika::files {

// Every table:table of the spreadsheet's body is a sheet, named by its table:name. A cell is
// what its office:value-type says: a float, a percentage or a currency is a number, the decimal
// of office:value; a date, a time and a boolean are those; a string is the text of its
// paragraphs. A formula's cell holds the value last computed; one saved without it (no
// office:value-type) is a formula, «=[.B2]*2» for table:formula="of:=[.B2]*2", and one whose
// value is an error (calcext:value-type="error") is the error's text, «#DIV/0!». Repeated rows
// and cells (table:number-rows-repeated, table:number-columns-repeated) are put one by one; a
// comment on a cell is no part of its text. A document whose body holds no spreadsheet is
// NotSpreadsheet. The package's content.xml is parsed as it is unpacked.
SheetsReading ReadOdsContent(ZipPackage& package, SheetBudget& budget);

// Whether the package's META-INF/manifest.xml says that an entry is encrypted: a document saved
// with a password.
bool OdsManifestEncrypts(const QByteArray& manifestXml);

}  // namespace statistika::files
