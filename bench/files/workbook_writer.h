// SPDX-License-Identifier: MIT
// Tables of 10,000 rows and 5 columns for the benchmarks, as people have them: a name and four
// numbers a row, pasted from a spreadsheet, in an English CSV file, or in an .ods or an .xlsx as
// LibreOffice and Excel write them (a value and a paragraph in every cell of an .ods, shared
// strings in an .xlsx).
#pragma once

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace statistika::bench {

inline constexpr int kTableRows = 10'000;

// Numbers spread over a range, with up to 17 digits.
inline double TableValue(int k) { return 1.0 + static_cast<double>((k * 7919) % 10007) / 10.0; }

// The first column names a pupil; the four after it hold numbers.
inline QByteArray NameOf(int row) { return "Žák " + QByteArray::number(row); }
inline QByteArray NumberOf(int row, int column) {
  // The shortest digits that read back, as the spreadsheet programs write a value.
  return QByteArray::number(TableValue(row * 4 + column), 'g', QLocale::FloatingPointShortest);
}

// As a spreadsheet puts its cells on the clipboard: tabs, decimal commas.
inline QString PastedTable() {
  QString text = QStringLiteral("Jméno\tVýška\tHmotnost\tBody\tČas\n");
  for (int row = 1; row <= kTableRows; ++row) {
    text += QString::fromUtf8(NameOf(row));
    for (int column = 0; column < 4; ++column) {
      text += u'\t' + QString::fromUtf8(NumberOf(row, column)).replace(u'.', u',');
    }
    text += u'\n';
  }
  return text;
}

// As R, pandas or a spreadsheet write a CSV file in English: commas, decimal points, the text
// cells in quotes.
inline QByteArray EnglishCsv() {
  QByteArray text = "\"name\",\"height\",\"weight\",\"score\",\"time\"\n";
  for (int row = 1; row <= kTableRows; ++row) {
    text += '"' + NameOf(row) + '"';
    for (int column = 0; column < 4; ++column) text += ',' + NumberOf(row, column);
    text += '\n';
  }
  return text;
}

// The zip of a workbook's parts, deflated as the spreadsheet programs store them.
inline void WriteZip(const QString& path,
                     const std::vector<std::pair<QString, QByteArray>>& parts) {
  QuaZip zip(path);
  if (!zip.open(QuaZip::mdCreate)) return;
  for (const auto& [name, bytes] : parts) {
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) return;
    file.write(bytes);
    file.close();
  }
  zip.close();
}

// The content of an .ods as LibreOffice writes it: a value and a paragraph in every cell.
inline void WriteOds(const QString& path) {
  QByteArray content =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
      "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" "
      "office:version=\"1.3\"><office:body><office:spreadsheet>"
      "<table:table table:name=\"List1\" table:style-name=\"ta1\"><table:table-column "
      "table:style-name=\"co1\" table:number-columns-repeated=\"5\"/>";
  const auto text = [](const QByteArray& value) {
    return "<table:table-cell office:value-type=\"string\" calcext:value-type=\"string\">"
           "<text:p>" +
           value + "</text:p></table:table-cell>";
  };
  const auto number = [](const QByteArray& value) {
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + value +
           "\" calcext:value-type=\"float\"><text:p>" + value + "</text:p></table:table-cell>";
  };
  content += "<table:table-row table:style-name=\"ro1\">" + text("Jméno") + text("Výška") +
             text("Hmotnost") + text("Body") + text("Čas") + "</table:table-row>";
  for (int row = 1; row <= kTableRows; ++row) {
    content += "<table:table-row table:style-name=\"ro1\">" + text(NameOf(row));
    for (int column = 0; column < 4; ++column) content += number(NumberOf(row, column));
    content += "</table:table-row>";
  }
  content +=
      "<table:table-row table:style-name=\"ro1\" table:number-rows-repeated=\"1038575\">"
      "<table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
      "</table:table></office:spreadsheet></office:body></office:document-content>";
  WriteZip(path, {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                  {QStringLiteral("content.xml"), content}});
}

// An .xlsx with its names as shared strings, as Excel and LibreOffice write it.
inline void WriteXlsx(const QString& path) {
  QByteArray strings =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas."
      "openxmlformats.org/spreadsheetml/2006/main\">"
      "<si><t>Jméno</t></si><si><t>Výška</t></si><si><t>Hmotnost</t></si>"
      "<si><t>Body</t></si><si><t>Čas</t></si>";
  QByteArray sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas."
      "openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">"
      "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2"
      "</v></c><c r=\"D1\" t=\"s\"><v>3</v></c><c r=\"E1\" t=\"s\"><v>4</v></c></row>";
  const char* letters = "BCDE";
  for (int row = 1; row <= kTableRows; ++row) {
    const QByteArray r = QByteArray::number(row + 1);
    strings += "<si><t>" + NameOf(row) + "</t></si>";
    sheet += "<row r=\"" + r + "\"><c r=\"A" + r + "\" s=\"0\" t=\"s\"><v>" +
             QByteArray::number(row + 4) + "</v></c>";
    for (int column = 0; column < 4; ++column) {
      sheet += "<c r=\"" + QByteArray(1, letters[column]) + r + "\" s=\"0\" t=\"n\"><v>" +
               NumberOf(row, column) + "</v></c>";
    }
    sheet += "</row>";
  }
  strings += "</sst>";
  sheet += "</sheetData></worksheet>";
  const QByteArray relationships =
      "http://schemas.openxmlformats.org/officeDocument/2006/"
      "relationships";
  WriteZip(
      path,
      {{QStringLiteral("[Content_Types].xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas."
        "openxmlformats.org/package/2006/content-types\"/>"},
       {QStringLiteral("_rels/.rels"),
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
            relationships + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
       {QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"" +
            relationships +
            "\"><sheets><sheet name=\"List1\" sheetId=\"1\" r:id=\"rId2\"/></sheets></workbook>"},
       {QStringLiteral("xl/_rels/workbook.xml.rels"),
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
            relationships + "/styles\" Target=\"styles.xml\"/><Relationship Id=\"rId2\" Type=\"" +
            relationships +
            "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId3\" Type=\"" +
            relationships + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
       {QStringLiteral("xl/styles.xml"),
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<cellXfs count=\"1\"><xf numFmtId=\"0\"/></cellXfs></styleSheet>"},
       {QStringLiteral("xl/sharedStrings.xml"), strings},
       {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}});
}

// The workbook, an .xlsx or an .ods, written into dir as «tabulka»; its path.
inline QString WriteWorkbook(const QTemporaryDir& dir, bool xlsx) {
  const QString path =
      dir.filePath(xlsx ? QStringLiteral("tabulka.xlsx") : QStringLiteral("tabulka.ods"));
  if (xlsx) {
    WriteXlsx(path);
  } else {
    WriteOds(path);
  }
  return path;
}

}  // namespace statistika::bench
