// SPDX-License-Identifier: MIT
// Workbooks opened or dropped as lists: the .ods and .xlsx that LibreOffice wrote
// (tests/files/workbooks, made by its make_workbooks.sh), and packages built here to show what
// is refused: damaged, encrypted, legacy, of another kind, too large unpacked, too many cells,
// XML that is broken or brings a document type.
#include "files/workbook_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "files/list_source.h"
#include "files/table_columns.h"
#include "working_folder.h"
#include "zipped.h"

namespace statistika::files {

namespace {

QString Workbook(const char* name) {
  return QStringLiteral(STATISTIKA_WORKBOOKS_DIR "/") + QString::fromUtf8(name);
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

WorkbookReading Read(const char* name, WorkbookLimits limits = {}) {
  return ReadWorkbook(Workbook(name), Bytes(Workbook(name)), kListNotOpened, limits);
}

// Makes the zip's directory claim another unpacked size for the entry: the size 24 bytes into
// the entry's header, which ends in its name 46 bytes in, written last in the zip.
void ClaimSize(QByteArray& zip, const char* entry, quint32 size) {
  const qsizetype header = zip.lastIndexOf(entry) - 46;
  ASSERT_EQ(zip.mid(header, 4), QByteArray("PK\x01\x02"));
  for (int k = 0; k < 4; ++k) zip[header + 24 + k] = static_cast<char>(size >> (8 * k));
}

const QByteArray kOdsType = "application/vnd.oasis.opendocument.spreadsheet";

// An .ods's content.xml around one table's rows.
QByteArray OdsContent(const QByteArray& rows) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
         "<office:body><office:spreadsheet><table:table table:name=\"List1\">" +
         rows + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

QByteArray Ods(const QByteArray& rows) {
  return Zip(
      {{QStringLiteral("mimetype"), kOdsType}, {QStringLiteral("content.xml"), OdsContent(rows)}});
}

const QByteArray kNumberCell =
    "<table:table-cell office:value-type=\"float\" office:value=\"1\"><text:p>1</text:p>"
    "</table:table-cell>";

std::vector<double> ColumnValues(const Table& table, int column) {
  const ColumnReading read = ReadTableColumn(table, column, 100);
  EXPECT_EQ(read.outcome, ColumnReading::Outcome::Read);
  return read.values;
}

class SavedWorkbook : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Name(const char* base) const { return std::string(base) + "." + GetParam(); }
};

// The two sheets that hold cells, by their names; the empty third one is left out.
TEST_P(SavedWorkbook, HoldsTheSheetsWithCells) {
  const WorkbookReading read = Read(Name("tabulka").c_str());
  ASSERT_TRUE(read.warning.isEmpty()) << read.warning.toStdString();
  ASSERT_EQ(read.sheets.size(), 2u);
  EXPECT_EQ(read.sheets[0].name, QStringLiteral("Měření"));
  EXPECT_EQ(read.sheets[1].name, QStringLiteral("Teploty"));
  const Table& sheet = read.sheets[0];
  EXPECT_EQ(sheet.source, Table::Source::Sheet);
  EXPECT_EQ(sheet.columnCount, 6);
  EXPECT_EQ(sheet.rowNumbers, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(HasHeadingRow(sheet));

  const struct {
    int row, column;
    TableCell::Kind kind;
    std::string text;
  } cells[] = {
      {0, 1, TableCell::Kind::Text, "Výška [cm]"}, {1, 1, TableCell::Kind::Number, "165.5"},
      {1, 2, TableCell::Kind::Date, "2011-03-14"}, {3, 2, TableCell::Kind::Time, "12:30:00"},
      {1, 3, TableCell::Kind::Number, "331"},  // a formula's value
      {3, 3, TableCell::Kind::Text, "#DIV/0!"},    {3, 4, TableCell::Kind::Boolean, "PRAVDA"},
      {4, 4, TableCell::Kind::Text, "12"},         {3, 1, TableCell::Kind::Empty, ""},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.column);
    EXPECT_EQ(sheet.At(c.row, c.column).kind, c.kind);
    EXPECT_EQ(sheet.At(c.row, c.column).text, c.text);
  }
}

// Numbers as the file writes them: 0,1 is the decimal 0,1, the percentage its value.
TEST_P(SavedWorkbook, GivesTheNumbersOfAColumn) {
  const WorkbookReading read = Read(Name("tabulka").c_str());
  ASSERT_EQ(read.sheets.size(), 2u);
  const Table& sheet = read.sheets[0];
  EXPECT_EQ(ColumnValues(sheet, 5), (std::vector<double>{0.1, 1e-5, 0.25, -12345678.9}));
  const ColumnReading heights = ReadTableColumn(sheet, 1, 100);
  EXPECT_EQ(heights.values, (std::vector<double>{165.5, 180, 172.25}));
  EXPECT_EQ(heights.heading, "Výška [cm]");
  EXPECT_EQ(heights.emptyCells, 1);
  const ColumnReading dates = ReadTableColumn(sheet, 2, 100);
  EXPECT_EQ(dates.outcome, ColumnReading::Outcome::BadCell);
  EXPECT_EQ(dates.badRow, 2);
  EXPECT_EQ(dates.badCell.kind, TableCell::Kind::Date);
  const ColumnReading formulas = ReadTableColumn(sheet, 3, 100);
  EXPECT_EQ(formulas.outcome, ColumnReading::Outcome::BadCell);
  EXPECT_EQ(formulas.badRow, 4);
  EXPECT_EQ(formulas.badCell.text, "#DIV/0!");

  const Table& temperatures = read.sheets[1];
  EXPECT_EQ(ShapeOf(temperatures).kind, TableShape::Kind::Column);
  const ColumnReading column = ReadTableColumn(temperatures, 0, 100);
  EXPECT_EQ(column.values, (std::vector<double>{21.5, -3, 18.5}));
  EXPECT_EQ(column.heading, "Teplota °C");
}

TEST_P(SavedWorkbook, OfOneColumnIsAList) {
  const WorkbookReading read = Read(Name("sloupec").c_str());
  ASSERT_EQ(read.sheets.size(), 1u);
  EXPECT_EQ(ShapeOf(read.sheets[0]).kind, TableShape::Kind::Column);
  EXPECT_EQ(ColumnValues(read.sheets[0], 0), (std::vector<double>{7, 9.5, 10}));
}

// Formulas whose results are errors give the errors' texts.
TEST_P(SavedWorkbook, GivesErrorsAsTexts) {
  const WorkbookReading read = Read(Name("chyby").c_str());
  ASSERT_EQ(read.sheets.size(), 1u);
  const Table& sheet = read.sheets[0];
  ASSERT_EQ(sheet.RowCount(), 6);
  const struct {
    TableCell::Kind kind;
    std::string text;
  } results[] = {
      {TableCell::Kind::Text, "#DIV/0!"}, {TableCell::Kind::Text, "#N/A"},
      {TableCell::Kind::Text, "#VALUE!"}, {TableCell::Kind::Text, "#NAME?"},
      {TableCell::Kind::Number, "6"},
  };
  for (int row = 1; row <= 5; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    EXPECT_EQ(sheet.At(row, 1).kind, results[row - 1].kind);
    EXPECT_EQ(sheet.At(row, 1).text, results[row - 1].text);
  }
}

// A long sheet: 1500 rows of a name, a measurement and its double by a formula, every seventh
// row's measurement a gap.
TEST_P(SavedWorkbook, ReadsALongSheet) {
  const WorkbookReading read = Read(Name("dlouhy").c_str());
  ASSERT_EQ(read.sheets.size(), 1u);
  const Table& sheet = read.sheets[0];
  EXPECT_EQ(sheet.RowCount(), 1501);
  const ColumnReading lengths = ReadTableColumn(sheet, 1, 10'000);
  EXPECT_EQ(lengths.values.size(), 1500u - 214u);
  EXPECT_EQ(lengths.emptyCells, 214);
  EXPECT_EQ(lengths.values.back(), 500);
  // Sample 999 in row 1000: its measurement and the formula's value.
  EXPECT_EQ(sheet.At(999, 1).text, "963.99");
  EXPECT_EQ(sheet.At(999, 2).text, "1927.98");
}

INSTANTIATE_TEST_SUITE_P(LibreOffice, SavedWorkbook, ::testing::Values("ods", "xlsx"));

struct Refusal {
  const char* name;
  QString path;
  QByteArray bytes;
  QString message;  // after "POZOR, ", before ", seznam nebyl otevřen."
  WorkbookLimits limits = {};
};

TEST(ReadWorkbook, RefusesWithACzechMessage) {
  const QString damaged = Workbook("poskozeny.xlsx");
  const QString legacy = Workbook("stary.xls");
  // Stored, so that a changed byte of the XML is a wrong CRC.
  QByteArray badCrc = Zip({{QStringLiteral("mimetype"), kOdsType},
                           {QStringLiteral("content.xml"), OdsContent("<table:table-row/>")}},
                          true);
  badCrc[badCrc.indexOf("List1")] = 'X';
  const QByteArray encryptedManifest =
      "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
      "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\">"
      "<manifest:encryption-data manifest:checksum-type=\"SHA1/1K\"/>"
      "</manifest:file-entry></manifest:manifest>";
  // What an encrypted .xlsx is: an OLE compound file whose directory names its streams.
  QByteArray encryptedXlsx("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  encryptedXlsx +=
      QByteArray(504, '\0') + QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
  // Two mebibytes of spaces inflate from a few kilobytes.
  const QByteArray bomb =
      Zip({{QStringLiteral("mimetype"), kOdsType},
           {QStringLiteral("content.xml"), OdsContent(QByteArray(2 * kBytesPerMiB, ' '))}});
  // A tiny file whose one row of two cells is repeated a million times.
  const QByteArray repeatedRow = Ods("<table:table-row table:number-rows-repeated=\"1000000\">" +
                                     kNumberCell + kNumberCell + "</table:table-row>");

  // Sizes in the zip's directory are only claims: one that claims less than its entry holds is
  // read no further than the claim, and the entry's CRC then fails.
  QByteArray lyingSize =
      Zip({{QStringLiteral("mimetype"), kOdsType},
           {QStringLiteral("content.xml"), OdsContent(QByteArray(2 * kBytesPerMiB, ' '))}});
  ClaimSize(lyingSize, "content.xml", 1024);

  const Refusal cases[] = {
      {"CutShort", damaged, Bytes(damaged),
       QStringLiteral("sešit „%1“ je poškozený a nelze jej přečíst").arg(damaged)},
      {"WrongCrc", QStringLiteral("/x/a.ods"), badCrc,
       QStringLiteral("sešit „/x/a.ods“ je poškozený a nelze jej přečíst")},
      {"NoZipUnderTheName", QStringLiteral("/x/a.xlsx"), "1;2\n",
       QStringLiteral("sešit „/x/a.xlsx“ je poškozený a nelze jej přečíst")},
      {"BrokenXml", QStringLiteral("/x/a.ods"), Ods("<table:table-row>"),
       QStringLiteral("sešit „/x/a.ods“ je poškozený a nelze jej přečíst")},
      {"LegacyXls", legacy, Bytes(legacy),
       QStringLiteral("soubor „%1“ je sešit ve starém formátu .xls, který program nečte; uložte "
                      "jej jako .xlsx nebo .ods")
           .arg(legacy)},
      {"EncryptedOds", QStringLiteral("/x/a.ods"),
       Zip({{QStringLiteral("mimetype"), kOdsType},
            {QStringLiteral("META-INF/manifest.xml"), encryptedManifest},
            {QStringLiteral("content.xml"), "\x93\x11\xfe binary"}}),
       QStringLiteral("sešit „/x/a.ods“ je chráněný heslem; uložte jej bez hesla")},
      {"EncryptedXlsx", QStringLiteral("/x/a.xlsx"), encryptedXlsx,
       QStringLiteral("sešit „/x/a.xlsx“ je chráněný heslem; uložte jej bez hesla")},
      {"TextDocument", QStringLiteral("/x/a.odt"),
       Zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
            {QStringLiteral("content.xml"), OdsContent({})}}),
       QStringLiteral("soubor „/x/a.odt“ není sešit .ods ani .xlsx")},
      {"OtherZip", QStringLiteral("/x/a.zip"), Zip({{QStringLiteral("a.txt"), "1\n"}}),
       QStringLiteral("soubor „/x/a.zip“ není sešit .ods ani .xlsx")},
      {"ZipBomb",
       QStringLiteral("/x/a.ods"),
       bomb,
       QStringLiteral("sešit „/x/a.ods“ by se rozbalil na víc než 1 MiB"),
       {kBytesPerMiB, kMaxWorkbookCells}},
      {"LyingSize",
       QStringLiteral("/x/a.ods"),
       lyingSize,
       QStringLiteral("sešit „/x/a.ods“ je poškozený a nelze jej přečíst"),
       {kBytesPerMiB, kMaxWorkbookCells}},
      {"RepeatedRows",
       QStringLiteral("/x/a.ods"),
       repeatedRow,
       QStringLiteral("sešit „/x/a.ods“ má víc než 100\u00A0000 buněk"),
       {kMaxUnpackedBytes, 100'000}},
      {"NoCell", QStringLiteral("/x/a.ods"),
       Ods("<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
           "table:number-columns-repeated=\"16384\"/></table:table-row>"),
       QStringLiteral("sešit „/x/a.ods“ neobsahuje žádnou vyplněnou buňku")},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkbookReading read = ReadWorkbook(c.path, c.bytes, kListNotOpened, c.limits);
    EXPECT_EQ(read.warning,
              QStringLiteral("POZOR, ") + c.message + QStringLiteral(", seznam nebyl otevřen."));
    EXPECT_TRUE(read.sheets.empty());
  }
}

// XML that is no sheet's, wherever the parser finds it, is a damaged workbook.
TEST(ReadWorkbook, RefusesBrokenXmlAsDamaged) {
  QByteArray rows;
  for (int k = 0; k < 2000; ++k) rows += "<table:table-row>" + kNumberCell + "</table:table-row>";
  // Entities that would expand to a gigabyte: a document type, which no workbook has.
  const QByteArray laughs =
      "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
      "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i "
      "\"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>" +
      OdsContent(
          "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>&i;"
          "</text:p></table:table-cell></table:table-row>")
          .sliced(38);
  const struct {
    const char* name;
    QByteArray zip;
  } cases[] = {
      {"a document type",
       Zip({{QStringLiteral("mimetype"), kOdsType}, {QStringLiteral("content.xml"), laughs}})},
      {"a prefix declared nowhere", Ods("<table:table-row><x:c/></table:table-row>")},
      {"an end that is not the element's, far in",
       Ods(rows + "<table:table-row></table:table-cell>" + rows)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkbookReading read = ReadWorkbook(QStringLiteral("/x/a.ods"), c.zip);
    EXPECT_EQ(read.warning, QStringLiteral("POZOR, sešit „/x/a.ods“ je poškozený a nelze jej "
                                           "přečíst, nic nebylo přidáno."));
    EXPECT_TRUE(read.sheets.empty());
  }
}

// The package's own limit: 64 MiB. An entry that claims more is refused before it is inflated.
TEST(ReadWorkbook, UnpacksAtMost64Mebibytes) {
  QByteArray bomb = Zip(
      {{QStringLiteral("mimetype"), kOdsType}, {QStringLiteral("content.xml"), OdsContent({})}});
  ClaimSize(bomb, "content.xml", kMaxUnpackedBytes + 1);
  EXPECT_EQ(ReadWorkbook(QStringLiteral("/x/a.ods"), bomb).warning,
            QStringLiteral("POZOR, sešit „/x/a.ods“ by se rozbalil na víc než 64 MiB, nic "
                           "nebylo přidáno."));
}

// Repeated cells and rows as LibreOffice writes them: the same value in neighbouring cells, and
// the empty rest of a sheet.
TEST(ReadWorkbook, PutsRepeatedCellsOneByOne) {
  const WorkbookReading read = ReadWorkbook(
      QStringLiteral("/x/a.ods"),
      Ods("<table:table-row table:number-rows-repeated=\"2\">"
          "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"float\" "
          "office:value=\"2.5\"/><table:table-cell/>" +
          kNumberCell +
          "</table:table-row><table:table-row table:number-rows-repeated=\"1048574\">"
          "<table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
          "<table:table-row><table:table-cell office:value-type=\"string\">"
          "<text:p>a<text:s text:c=\"2\"/>b</text:p><text:p>c</text:p>"
          "<office:annotation><text:p>komentář</text:p></office:annotation>"
          "</table:table-cell></table:table-row>"));
  ASSERT_EQ(read.sheets.size(), 1u);
  const Table& sheet = read.sheets[0];
  // The third column holds no cell and is left out.
  ASSERT_EQ(sheet.columnCount, 3);
  EXPECT_EQ(sheet.rowNumbers, (std::vector<int>{1, 2, 1048577}));
  EXPECT_EQ(sheet.columnNumbers, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(sheet.At(1, 1).text, "2.5");
  EXPECT_EQ(sheet.At(1, 2).text, "1");
  EXPECT_EQ(sheet.At(2, 1).kind, TableCell::Kind::Empty);
  EXPECT_EQ(sheet.At(2, 0).text, "a  b\nc");
}

class ListSourceTest : public InWorkingFolder {
 protected:
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = QDir::current().absoluteFilePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
};

TEST_F(ListSourceTest, TellsATextFromAWorkbook) {
  using Outcome = ListSource::Outcome;
  const ListSource text = ReadListSource(Write("a.csv", "x;y\n1;2\n"));
  EXPECT_EQ(text.outcome, Outcome::Text);
  EXPECT_EQ(text.text, QByteArray("x;y\n1;2\n"));

  // By its bytes, whatever its name.
  const ListSource workbook = ReadListSource(Write("tabulka.dat", Bytes(Workbook("tabulka.xlsx"))));
  EXPECT_EQ(workbook.outcome, Outcome::Workbook);
  EXPECT_EQ(workbook.sheets.size(), 2u);

  const QString cp1250 = Write("mereni.csv", "V\xFD\x9Aka;Hmotnost\n1;2\n");
  const ListSource notUtf8 = ReadListSource(cp1250);
  EXPECT_EQ(notUtf8.outcome, Outcome::Refused);
  EXPECT_EQ(notUtf8.message,
            QStringLiteral("POZOR, soubor „%1“ není text v kódování UTF-8, nic nebylo přidáno.")
                .arg(cp1250));

  const ListSource emptyWorkbook = ReadListSource(Write("prazdny.xlsx", ""), kListNotOpened);
  EXPECT_EQ(emptyWorkbook.outcome, Outcome::Refused);

  const ListSource missing = ReadListSource(QDir::current().absoluteFilePath("nic.ods"));
  EXPECT_EQ(missing.outcome, Outcome::Unreadable);
}

}  // namespace

}  // namespace statistika::files
