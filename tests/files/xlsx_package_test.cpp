// SPDX-License-Identifier: MIT
// An .xlsx's cells as other writers than LibreOffice may leave them: formulas without their
// values, shared ones among them, and errors. (The cells LibreOffice saves are read in
// workbook_file_test.cpp.)
#include "files/xlsx_package.h"

#include <gtest/gtest.h>

#include "zipped.h"

namespace statistika::files {

namespace {

constexpr SheetBudget kBudget{1'000'000, 64 << 20};

// A workbook of one worksheet of the given rows, its strings inline.
SheetsReading ReadRows(const QByteArray& rows) {
  const QByteArray zip = Zip({
      {QStringLiteral("[Content_Types].xml"), "<Types/>"},
      {QStringLiteral("xl/workbook.xml"),
       "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
       "<sheets><sheet name=\"List1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {QStringLiteral("xl/_rels/workbook.xml.rels"),
       "<Relationships><Relationship Id=\"rId1\" Type=\"http://x/worksheet\" "
       "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
      {QStringLiteral("xl/worksheets/sheet1.xml"),
       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
       "<sheetData>" +
           rows + "</sheetData></worksheet>"},
  });
  ZipPackage package(zip, 64 << 20);
  SheetBudget budget = kBudget;
  return ReadXlsxPackage(package, budget);
}

TEST(XlsxPackage, ReadsFormulasAndErrors) {
  const SheetsReading read = ReadRows(
      // A formula saved without its value, one of a text, one with its value, an error.
      R"(<row r="1"><c r="A1"><f>B1*2</f></c><c r="B1" t="str"><f>"a"&amp;"b"</f></c>)"
      R"(<c r="C1"><f>1+1</f><v>2</v></c><c r="D1" t="e"><f>NA()</f><v>#N/A</v></c></row>)"
      // A formula shared down and across, written out in its first cell, which has its value.
      R"(<row r="2"><c r="A2"><f t="shared" ref="A2:B4" si="0">SUM($A$1:A1)*B$1+Sheet2!C1/"A1"</f>)"
      R"(<v>3</v></c><c r="B2"><f t="shared" si="0"/></c></row>)"
      R"(<row r="4"><c r="A4"><f t="shared" si="0"/></c></row>)"
      // Moved left of the first column: no reference.
      R"(<row r="5"><c r="B5"><f t="shared" ref="B5:C6" si="1">A5+LOG10(100)+1E+2</f></c></row>)"
      R"(<row r="6"><c r="A6"><f t="shared" si="1"/></c></row>)");
  ASSERT_EQ(read.outcome, SheetsReading::Outcome::Read);
  ASSERT_EQ(read.sheets.size(), 1u);
  const Table& sheet = read.sheets[0];
  ASSERT_EQ(sheet.rowNumbers, (std::vector<int>{1, 2, 4, 5, 6}));
  ASSERT_EQ(sheet.columnCount, 4);
  const struct {
    int row, column;
    TableCell::Kind kind;
    std::string text;
  } cells[] = {
      {0, 0, TableCell::Kind::Formula, "=B1*2"},
      {0, 1, TableCell::Kind::Formula, "=\"a\"&\"b\""},
      {0, 2, TableCell::Kind::Number, "2"},
      {0, 3, TableCell::Kind::Text, "#N/A"},
      {1, 0, TableCell::Kind::Number, "3"},
      {1, 1, TableCell::Kind::Formula, "=SUM($A$1:B1)*C$1+Sheet2!D1/\"A1\""},
      {2, 0, TableCell::Kind::Formula, "=SUM($A$1:A3)*B$1+Sheet2!C3/\"A1\""},
      {3, 1, TableCell::Kind::Formula, "=A5+LOG10(100)+1E+2"},
      {4, 0, TableCell::Kind::Formula, "=#REF!+LOG10(100)+1E+2"},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.column);
    EXPECT_EQ(sheet.At(c.row, c.column).kind, c.kind);
    EXPECT_EQ(sheet.At(c.row, c.column).text, c.text);
  }
}

TEST(XlsxPackage, RefusesCellsThatAreNoCells) {
  const struct {
    const char* name;
    QByteArray rows;
  } cases[] = {
      {"a shared string that is not there", R"(<row><c t="s"><v>0</v></c></row>)"},
      {"a column that is no reference", R"(<row><c r="12"><v>1</v></c></row>)"},
      {"a row before the first", R"(<row r="0"><c><v>1</v></c></row>)"},
      {"an element in a value", R"(<row><c><v>1<b/></v></c></row>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadRows(c.rows).outcome, SheetsReading::Outcome::Damaged);
  }
}

}  // namespace

}  // namespace statistika::files
