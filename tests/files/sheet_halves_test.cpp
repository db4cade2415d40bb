// SPDX-License-Identifier: MIT
// Long sheets read by two threads, the later half of the rows by the second: the same tables,
// the same outcome and the same budget left as one thread reads, whatever the XML. Where the XML
// cannot be cut between two rows of one sheet, one thread reads it all.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>
#include <vector>

#include "files/ods_content.h"
#include "files/row_cut.h"
#include "files/table_columns.h"
#include "files/xlsx_package.h"
#include "files/zip_package.h"
#include "zipped.h"

namespace statistika::files {

namespace {

using Outcome = SheetsReading::Outcome;

constexpr SheetBudget kBudget{1'000'000, 64 << 20};

void ExpectSameReading(const SheetsReading& two, const SheetsReading& one) {
  ASSERT_EQ(two.outcome, one.outcome);
  ASSERT_EQ(two.sheets.size(), one.sheets.size());
  for (std::size_t k = 0; k < one.sheets.size(); ++k) {
    const Table& a = two.sheets[k];
    const Table& b = one.sheets[k];
    SCOPED_TRACE(b.name.toStdString());
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.columnCount, b.columnCount);
    EXPECT_EQ(a.rowNumbers, b.rowNumbers);
    EXPECT_EQ(a.columnNumbers, b.columnNumbers);
    ASSERT_EQ(a.cells.size(), b.cells.size());
    for (std::size_t c = 0; c < b.cells.size(); ++c) {
      if (a.cells[c].kind != b.cells[c].kind || a.cells[c].text != b.cells[c].text) {
        ADD_FAILURE() << "cell " << c << ": «" << a.cells[c].text << "» instead of «"
                      << b.cells[c].text << "»";
        return;
      }
    }
  }
}

// ---- OpenDocument ----

QByteArray OdsContent(const QByteArray& tables, const QByteArray& bodyAttributes = {}) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body" +
         bodyAttributes + "><office:spreadsheet>" + tables +
         "</office:spreadsheet></office:body></office:document-content>";
}

QByteArray OdsTable(const char* name, const QByteArray& rows) {
  return "<table:table table:name=\"" + QByteArray(name) + "\">" + rows + "</table:table>";
}

// Rows of a pupil's name, a number and, in every third row, an empty cell before a second one;
// each row repeated as often as given.
QByteArray OdsRows(int from, int count, int repeated = 1) {
  QByteArray rows;
  for (int k = from; k < from + count; ++k) {
    const QByteArray number = QByteArray::number(k) + ".25";
    rows += "<table:table-row";
    if (repeated > 1) rows += " table:number-rows-repeated=\"" + QByteArray::number(repeated) + '"';
    rows += "><table:table-cell office:value-type=\"string\"><text:p>Žák " + QByteArray::number(k) +
            "</text:p></table:table-cell><table:table-cell office:value-type=\"float\" "
            "office:value=\"" +
            number + "\"><text:p>" + number + "</text:p></table:table-cell>";
    if (k % 3 == 0) {
      rows +=
          "<table:table-cell table:number-columns-repeated=\"2\"/><table:table-cell "
          "office:value-type=\"float\" office:value=\"" +
          QByteArray::number(-k) + "\"/>";
    }
    rows += "</table:table-row>\n";
  }
  return rows;
}

struct OdsCase {
  const char* name;
  QByteArray content;
  int readers;  // 2 where the XML is cut between rows
  SheetBudget budget = kBudget;
};

std::vector<OdsCase> OdsCases() {
  const QByteArray nested =
      "<table:table-row><table:table-cell><table:table table:name=\"vnořená\"><table:table-row>"
      "<table:table-cell office:value-type=\"float\" office:value=\"9\"/></table:table-row>"
      "</table:table></table:table-cell></table:table-row>";
  const QByteArray emptyRows =
      "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>";
  const QByteArray plain = OdsContent(OdsTable("A", OdsRows(0, 3000)));
  // 3000 rows of the three columns that hold cells, the empty ones between included.
  const long long plainCells = 3000 * 3;
  return {
      {"plain", plain, 2},
      {"rows repeated, and empty ones between",
       OdsContent(OdsTable("A", OdsRows(0, 1500, 3) + emptyRows + OdsRows(1500, 1500, 2))), 2},
      {"two sheets", OdsContent(OdsTable("A", OdsRows(0, 1500)) + OdsTable("B", OdsRows(0, 1500))),
       2},
      {"heading rows",
       OdsContent(OdsTable("A", "<table:table-header-rows>" + OdsRows(0, 1) +
                                    "</table:table-header-rows>" + OdsRows(1, 3000))),
       2},
      {"a group of rows across the middle",
       OdsContent(OdsTable("A", "<table:table-row-group>" + OdsRows(0, 2000) +
                                    "</table:table-row-group>" + OdsRows(2000, 1000))),
       1},
      {"a table in a cell",
       OdsContent(OdsTable("A", OdsRows(0, 2000) + nested + OdsRows(2000, 1000))), 1},
      // Its row is found, but not read as one of the sheet's: the cut would seem a row later.
      {"a table in a cell of the first half, and a sheet after",
       OdsContent(OdsTable("A", OdsRows(0, 500) + nested + OdsRows(500, 2500)) +
                  OdsTable("B", OdsRows(0, 10))),
       1},
      {"a comment",
       OdsContent(
           OdsTable("A", OdsRows(0, 2000) + "<!-- <table:table-row/> -->" + OdsRows(2000, 1000))),
       1},
      {"a namespace declared inside",
       OdsContent(OdsTable("A", OdsRows(0, 3000)),
                  " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""),
       1},
      {"damaged in the second half",
       OdsContent(OdsTable(
           "A", OdsRows(0, 2000) + "<table:table-row><table:table-cell>" + OdsRows(2000, 1000))),
       1},
      {"cells just within the budget", plain, 2, {plainCells, 64 << 20}},
      {"one cell too many", plain, 1, {plainCells - 1, 64 << 20}},
  };
}

TEST(SheetHalves, OdsReadsAsOneThreadDoes) {
  for (const OdsCase& test : OdsCases()) {
    SCOPED_TRACE(test.name);
    ASSERT_GE(test.content.size(), kCutFromBytes);
    SheetBudget budgetOne = test.budget;
    SheetBudget budgetTwo = test.budget;
    const SheetsReading one = ReadOdsContent(test.content, budgetOne, 1);
    const SheetsReading two = ReadOdsContent(test.content, budgetTwo, 2);
    EXPECT_EQ(one.readers, 1);
    EXPECT_EQ(two.readers, test.readers);
    ExpectSameReading(two, one);
    EXPECT_EQ(budgetTwo.cells, budgetOne.cells);
    EXPECT_EQ(budgetTwo.textBytes, budgetOne.textBytes);
  }
}

// ---- Office Open XML ----

// Rows of a shared string and a number, numbered or not. Numbered, a row of the later half comes
// again at the end, and its later cells are the ones kept.
QByteArray XlsxRows(int count, bool numbered) {
  QByteArray rows;
  const auto row = [&](int r, const QByteArray& number) {
    const QByteArray n = QByteArray::number(r);
    rows += (numbered ? "<row r=\"" + n + "\" spans=\"1:3\">" : QByteArray("<row>")) + "<c r=\"A" +
            n + "\" t=\"s\"><v>" + QByteArray::number(r % 2) + "</v></c><c r=\"C" + n + "\"><v>" +
            number + "</v></c></row>";
  };
  for (int r = 1; r <= count; ++r) row(r, QByteArray::number(r) + ".5");
  if (numbered) row(count * 4 / 5, "-1");
  return rows;
}

QByteArray Xlsx(const QByteArray& rows) {
  const QByteArray sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<worksheet "
      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
      "<sheetData>" +
      rows + "</sheetData></worksheet>";
  return Zip({
      {QStringLiteral("[Content_Types].xml"), "<Types/>"},
      {QStringLiteral("xl/workbook.xml"),
       "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
       "<sheets><sheet name=\"List1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {QStringLiteral("xl/_rels/workbook.xml.rels"),
       "<Relationships><Relationship Id=\"rId1\" Type=\"http://x/worksheet\" "
       "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
       "Type=\"http://x/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
      {QStringLiteral("xl/sharedStrings.xml"),
       "<sst><si><t>sudý</t></si><si><t>lichý</t></si></sst>"},
      {QStringLiteral("xl/worksheets/sheet1.xml"), sheet},
  });
}

TEST(SheetHalves, XlsxReadsAsOneThreadDoes) {
  const struct {
    const char* name;
    QByteArray rows;
    int readers;
  } cases[] = {
      {"numbered rows", XlsxRows(5000, true), 2},
      // A row's number then depends on the rows before it, which the other half reads.
      {"rows without their numbers", XlsxRows(6000, false), 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const QByteArray workbook = Xlsx(test.rows);
    SheetBudget budgetOne = kBudget;
    SheetBudget budgetTwo = kBudget;
    ZipPackage packageOne(workbook, 64 << 20);
    ZipPackage packageTwo(workbook, 64 << 20);
    const SheetsReading one = ReadXlsxPackage(packageOne, budgetOne, 1);
    const SheetsReading two = ReadXlsxPackage(packageTwo, budgetTwo, 2);
    ASSERT_EQ(one.outcome, Outcome::Read);
    EXPECT_EQ(two.readers, test.readers);
    ExpectSameReading(two, one);
    EXPECT_EQ(budgetTwo.cells, budgetOne.cells);
    EXPECT_EQ(budgetTwo.textBytes, budgetOne.textBytes);
  }
}

// A long sheet as LibreOffice saved it: cut, read by two threads as by one.
TEST(SheetHalves, SavedLongSheetIsReadInTwo) {
  for (const char* name : {"dlouhy.ods", "dlouhy.xlsx"}) {
    SCOPED_TRACE(name);
    QFile file(QStringLiteral(STATISTIKA_WORKBOOKS_DIR "/") + QString::fromUtf8(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    SheetsReading readings[2];
    for (const int threads : {1, 2}) {
      SheetBudget budget = kBudget;
      ZipPackage package(bytes, 64 << 20);
      SheetsReading& read = readings[threads - 1];
      if (QByteArray(name).endsWith(".ods")) {
        QByteArray content;
        ASSERT_EQ(package.Read(QStringLiteral("content.xml"), content), ZipPackage::Entry::Read);
        read = ReadOdsContent(content, budget, threads);
      } else {
        read = ReadXlsxPackage(package, budget, threads);
      }
      EXPECT_EQ(read.readers, threads);
    }
    ExpectSameReading(readings[1], readings[0]);
    ASSERT_EQ(readings[1].sheets.size(), 1u);
    const Table& sheet = readings[1].sheets[0];
    EXPECT_EQ(sheet.RowCount(), 1501);
    // Every seventh row's measurement is a gap.
    const ColumnReading lengths = ReadTableColumn(sheet, 1, 10'000);
    EXPECT_EQ(lengths.values.size(), 1500u - 214u);
    EXPECT_EQ(lengths.emptyCells, 214);
    EXPECT_EQ(lengths.values.back(), 500);
    // Sample 999 in row 1000: its measurement and the formula's value.
    EXPECT_EQ(sheet.At(999, 1).text, "963.99");
    EXPECT_EQ(sheet.At(999, 2).text, "1927.98");
  }
}

// The cut's two parts: the XML without the cut rows, and the cut rows alone in an element that
// declares the root's namespaces, each of which reads as XML.
TEST(SheetHalves, CutsFromTheMiddleToTheLastRowOfItsSection) {
  const QByteArray xml = OdsContent(OdsTable("A", OdsRows(0, 3000)));
  const std::optional<RowCut> cut =
      CutRows(xml, u"urn:oasis:names:tc:opendocument:xmlns:table:1.0",
              QLatin1StringView("table-row"), QLatin1StringView("table"));
  ASSERT_TRUE(cut);
  EXPECT_GE(cut->from, xml.size() / 2);
  EXPECT_EQ(cut->rowsBeforeCut + cut->innerRows + 1, 3000);
  EXPECT_EQ(cut->outerRows, cut->rowsBeforeCut + 1);
  const auto joined = [](const std::vector<QByteArrayView>& pieces) {
    QByteArray bytes;
    for (const QByteArrayView piece : pieces) bytes += piece;
    return bytes;
  };
  const QByteArray outer = joined(cut->Outer());
  EXPECT_TRUE(outer.endsWith(OdsRows(2999, 1) + "</table:table></office:spreadsheet></office:body>"
                                                "</office:document-content>"));
  const QByteArray inner = joined(cut->Inner());
  EXPECT_TRUE(inner.startsWith(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cut "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><table:table-row>"));
  EXPECT_TRUE(inner.endsWith(OdsRows(2998, 1) + "</cut>"));
  // Too short to be worth a thread.
  EXPECT_FALSE(CutRows(xml, u"urn:oasis:names:tc:opendocument:xmlns:table:1.0",
                       QLatin1StringView("table-row"), QLatin1StringView("table"), xml.size() + 1));
}

}  // namespace

}  // namespace statistika::files
