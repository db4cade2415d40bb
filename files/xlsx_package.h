// SPDX-License-Identifier: MIT
// The sheets of an Office Open XML workbook (.xlsx), as Excel and LibreOffice write it.
#pragma once

#include "files/sheet_builder.h"
#include "files/zip_package.h"

namespace statistika::files {

// The worksheets the workbook names (xl/workbook.xml and its relationships), in its order and by
// its names; chart sheets are passed over. A cell is what its type and its style say: a number
// whose format shows a date or a time is that; any other number is the decimal its <v> holds; a
// shared string, an inline string, a formula's string and an error («#N/A») are texts; a
// formula's number is the value last computed. A formula saved without its value (an <f> and no
// <v>) is a formula, «=B2*2»; a cell that shares another's formula reads it with its relative
// references moved as far as the cell lies from the other. The worksheets are parsed as they are
// unpacked.
SheetsReading ReadXlsxPackage(ZipPackage& package, SheetBudget& budget);

// What a number format shows: a number, a date (and maybe a time of day), or a time alone. By
// the built-in format's id, or by the letters of a format's code outside its quoted texts.
enum class NumberFormat { Number, Date, Time };
NumberFormat BuiltInNumberFormat(int id);
NumberFormat NumberFormatOfCode(const QString& code);

// A date serial of a workbook as text: «2024-01-15», with « 12:30:00» for a time of day; a time
// alone as «12:30:00», hours beyond a day counted on («36:00:00»). Days count from 1900 (with
// the year's fictitious 29 February) or, for a workbook with date1904, from 1904.
std::string SerialText(double serial, NumberFormat format, bool from1904);

}  // namespace statistika::files
