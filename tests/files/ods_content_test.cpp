// SPDX-License-Identifier: MIT
// An .ods's cells as other writers than LibreOffice may leave them: formulas without their
// values, errors, prefixes of other names. (The cells LibreOffice saves are read in
// workbook_file_test.cpp.)
#include "files/ods_content.h"

#include <gtest/gtest.h>

#include "zipped.h"

namespace statistika::files {

namespace {

// Feeds handwritten content.xml to ReadOdsContent and checks the cells that come out. ReadContent
// zips the content and reads it back through a ZipPackage, as a whole workbook would be. Row
// supplies the XML around the cells for the formula and duration tests, while the namespace test
// writes its own document because it needs other prefixes. The tests then compare the kind, text
// and columns of the first sheet.
constexpr SheetBudget kBudget{1'000'000, 64 << 20};

SheetsReading ReadContent(const QByteArray& content) {
  const QByteArray zip = Zip({{QStringLiteral("content.xml"), content}});
  ZipPackage package(zip, 64 << 20);
  // A fresh copy for each call, so that nothing spent on one content counts against the next.
  SheetBudget budget = kBudget;
  return ReadOdsContent(package, budget);
}

// One row of the given cells, in a content with the usual prefixes.
QByteArray Row(const QByteArray& cells) {
  // The cells are inserted as they are, without escaping, so callers must pass well-formed XML
  // that uses only the prefixes declared here.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
         "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" "
         "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\">"
         "<office:body><office:spreadsheet><table:table table:name=\"List1\"><table:table-row>" +
         cells +
         "</table:table-row></table:table></office:spreadsheet></office:body>"
         "</office:document-content>";
}

// The rows fix an order of precedence. An error's paragraph wins over the value the file declares,
// a value wins over its formula, and the formula is kept only where no value is given, even if a
// paragraph shows a result. The "of:" is dropped, so "of:=[.B2]*2" becomes "=[.B2]*2".
TEST(OdsContent, ReadsFormulasAndErrors) {
  const struct {
    const char* name;
    QByteArray cell;
    TableCell::Kind kind;
    std::string text;
  } cases[] = {
      {"a formula saved without its value", R"x(<table:table-cell table:formula="of:=[.B2]*2"/>)x",
       TableCell::Kind::Formula, "=[.B2]*2"},
      {"one with a paragraph but no value",
       R"x(<table:table-cell table:formula="of:=SUM([.A1:.A3])"><text:p>6</text:p></table:table-cell>)x",
       TableCell::Kind::Formula, "=SUM([.A1:.A3])"},
      {"one whose language is not named", R"x(<table:table-cell table:formula="=A1+1"/>)x",
       TableCell::Kind::Formula, "=A1+1"},
      {"a formula with its value",
       R"x(<table:table-cell table:formula="of:=1+1" office:value-type="float" office:value="2"/>)x",
       TableCell::Kind::Number, "2"},
      {"an error, as LibreOffice saves it",
       R"x(<table:table-cell table:formula="of:=1/0" office:value-type="string" )x"
       R"x(office:string-value="" calcext:value-type="error"><text:p>#DIV/0!</text:p>)x"
       R"x(</table:table-cell>)x",
       TableCell::Kind::Text, "#DIV/0!"},
      {"an error that the file calls a number",
       R"x(<table:table-cell table:formula="of:=NA()" office:value-type="float" office:value="0" )x"
       R"x(calcext:value-type="error"><text:p>#N/A</text:p></table:table-cell>)x",
       TableCell::Kind::Text, "#N/A"},
      {"no formula and no value", "<table:table-cell/>", TableCell::Kind::Empty, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The number in front keeps the sheet from being empty and puts the cell under test at column
    // index 1.
    const SheetsReading read = ReadContent(
        Row("<table:table-cell office:value-type=\"float\" office:value=\"1\"/>" + c.cell));
    ASSERT_EQ(read.outcome, SheetsReading::Outcome::Read);
    ASSERT_EQ(read.sheets.size(), 1u);
    const Table& sheet = read.sheets[0];
    // An empty cell at the end of the row takes no column, so only the leading number counts and
    // there is no At(0, 1) to look at.
    if (c.kind == TableCell::Kind::Empty) {
      EXPECT_EQ(sheet.columnCount, 1);
      continue;
    }
    ASSERT_EQ(sheet.columnCount, 2);
    EXPECT_EQ(sheet.At(0, 1).kind, c.kind);
    EXPECT_EQ(sheet.At(0, 1).text, c.text);
  }
}

// A duration as a clock shows it; one beyond any clock, or below zero, as the file writes it.
TEST(OdsContent, ReadsDurations) {
  // Seconds are rounded: 7.5 becomes 08 and 59.4 becomes 59. Hours run on past a day, so 36 stays
  // 36, and they lose their leading zero, as in 0:00:59.
  const struct {
    const char* value;
    std::string text;
  } cases[] = {
      {"PT36H05M07.5S", "36:05:08"},
      {"PT00H00M59.4S", "0:00:59"},
      {"PT99999999999999999H", "PT99999999999999999H"},
      {"PT1H1E300S", "PT1H1E300S"},
      {"PT-2H", "PT-2H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const SheetsReading read =
        ReadContent(Row(QByteArray("<table:table-cell office:value-type=\"time\" "
                                   "office:time-value=\"") +
                        c.value + "\"/>"));
    ASSERT_EQ(read.sheets.size(), 1u);
    // The kind is Time even for the rows whose text is kept as the file writes it.
    EXPECT_EQ(read.sheets[0].At(0, 0).kind, TableCell::Kind::Time);
    EXPECT_EQ(read.sheets[0].At(0, 0).text, c.text);
  }
}

// Namespaces decide, not the prefixes that name them; an element of another namespace is no
// cell, whatever its name.
TEST(OdsContent, ReadsNamespacesByTheirNames) {
  // The text prefix is declared on the cell itself, so declarations below the root must count too.
  // A default namespace does not reach attributes in XML, so the bare value-type belongs to no
  // namespace; the cell is still expected to be text.
  const SheetsReading read = ReadContent(
      "<d xmlns=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:table=\"urn:x-other\"><body><spreadsheet><t:table t:name=\"Jiný\"><t:table-row>"
      "<t:table-cell value-type=\"string\" "
      "xmlns:p=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
      "<p:p>a</p:p></t:table-cell><table:table-cell/><t:table-cell t:formula=\"of:=1\"/>"
      "</t:table-row></t:table></spreadsheet></body></d>");
  ASSERT_EQ(read.outcome, SheetsReading::Outcome::Read);
  ASSERT_EQ(read.sheets.size(), 1u);
  const Table& sheet = read.sheets[0];
  EXPECT_EQ(sheet.name, QStringLiteral("Jiný"));
  // «table:» names another namespace here: its cell is none, and takes no column.
  ASSERT_EQ(sheet.columnCount, 2);
  // Column numbers count from 1. Had the foreign cell between the two taken a place, the formula
  // would stand in column 3.
  EXPECT_EQ(sheet.columnNumbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(sheet.At(0, 0).kind, TableCell::Kind::Text);
  EXPECT_EQ(sheet.At(0, 0).text, "a");
  EXPECT_EQ(sheet.At(0, 1).kind, TableCell::Kind::Formula);
}

}  // namespace

}  // namespace statistika::files
