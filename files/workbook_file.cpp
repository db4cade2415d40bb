// SPDX-License-Identifier: MIT
#include "files/workbook_file.h"

#include <QDir>

#include "core/number_text.h"
#include "files/ods_content.h"
#include "files/sheet_builder.h"
#include "files/xlsx_package.h"
#include "files/zip_package.h"

namespace statistika::files {

namespace {

using Outcome = SheetsReading::Outcome;

// A zip with entries starts with the header of its first one; a zip without any holds only its
// closing record, which starts with the second mark.
constexpr QByteArrayView kZipStart("PK\x03\x04");
constexpr QByteArrayView kEmptyZipStart("PK\x05\x06");
constexpr QByteArrayView kOleStart("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
// The stream an encrypted Office Open XML file keeps its workbook in, as its OLE directory
// names it (UTF-16LE).
const QByteArray kEncryptedPackageName =
    QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
constexpr char kOdfMediaTypePrefix[] = "application/vnd.oasis.opendocument.";
// Compared as a prefix, so a spreadsheet template, whose media type goes on with "-template",
// passes too.
constexpr char kOdsMediaType[] = "application/vnd.oasis.opendocument.spreadsheet";

QString Quoted(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// 1000000 as «1 000 000», with no-break spaces.
QString Grouped(long long value) {
  QString digits = QString::fromStdString(core::IntToStr(value));
  // Going from the right keeps the places still to come valid: 1000000 is first split at 4, then
  // at 1. Three digits or fewer stay whole, as the loop starts at 0 or below.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QChar(0x00A0));
  return digits;
}

QString Warning(const QString& text, const char* notDone) {
  return QStringLiteral("POZOR, ") + text + NotDoneEnding(notDone);
}

QString OutcomeText(Outcome outcome, const QString& path, const WorkbookLimits& limits) {
  switch (outcome) {
    case Outcome::Damaged:
      return QStringLiteral("sešit %1 je poškozený a nelze jej přečíst").arg(Quoted(path));
    case Outcome::Encrypted:
      return QStringLiteral("sešit %1 je chráněný heslem; uložte jej bez hesla").arg(Quoted(path));
    case Outcome::NotSpreadsheet:
      return QStringLiteral("soubor %1 není sešit .ods ani .xlsx").arg(Quoted(path));
    case Outcome::TooLarge:
      // Both values go into one arg call, so a "%2" within the path is not taken for the number's
      // place. The division rounds down to whole MiB.
      return QStringLiteral("sešit %1 by se rozbalil na víc než %2 MiB")
          .arg(Quoted(path), Grouped(limits.unpackedBytes / kBytesPerMiB));
    case Outcome::TooManyCells:
      return QStringLiteral("sešit %1 má víc než %2 buněk")
          .arg(Quoted(path), Grouped(limits.cells));
    case Outcome::Read:
      break;
  }
  return {};
}

SheetsReading ReadOpenDocument(ZipPackage& package, SheetBudget& budget) {
  QByteArray bytes;
  // Only a media type that names another kind of OpenDocument file, such as a text, refuses the
  // package here. A missing, unreadable or unfamiliar one lets the reading go on to the content.
  if (package.Read(QStringLiteral("mimetype"), bytes) == ZipPackage::Entry::Read &&
      bytes.startsWith(kOdfMediaTypePrefix) && !bytes.startsWith(kOdsMediaType)) {
    return {Outcome::NotSpreadsheet, {}};
  }
  // The manifest tells a document saved with a password, whose content is no XML to read.
  if (package.Read(QStringLiteral("META-INF/manifest.xml"), bytes) == ZipPackage::Entry::Read &&
      OdsManifestEncrypts(bytes)) {
    return {Outcome::Encrypted, {}};
  }
  return ReadOdsContent(package, budget);
}

SheetsReading ReadPackage(const QByteArray& bytes, const WorkbookLimits& limits) {
  ZipPackage package(bytes, limits.unpackedBytes);
  if (!package.IsOpen()) return {Outcome::Damaged, {}};
  // The budget is passed on by reference, so that all sheets of the workbook draw on the same one.
  SheetBudget budget{limits.cells, limits.unpackedBytes};
  // Either part is enough: a package with only a mimetype still gets the media type check. A zip
  // that opens but has none of the three parts ends as NotSpreadsheet.
  if (package.Has(QStringLiteral("content.xml")) || package.Has(QStringLiteral("mimetype")))
    return ReadOpenDocument(package, budget);
  if (package.Has(QStringLiteral("[Content_Types].xml"))) return ReadXlsxPackage(package, budget);
  return {Outcome::NotSpreadsheet, {}};
}

}  // namespace

// The name alone is enough, in any case of letters: an empty "DATA.XLSX" counts as a workbook, and
// ReadWorkbook then reports it as damaged.
bool IsWorkbookFile(const QString& path, QByteArrayView bytes) {
  if (bytes.startsWith(kZipStart) || bytes.startsWith(kEmptyZipStart) ||
      bytes.startsWith(kOleStart))
    return true;
  const QString name = path.toLower();
  return name.endsWith(QLatin1StringView(".ods")) || name.endsWith(QLatin1StringView(".xlsx")) ||
         name.endsWith(QLatin1StringView(".xls"));
}

WorkbookReading ReadWorkbook(const QString& path, const QByteArray& bytes, const char* notDone,
                             WorkbookLimits limits) {
  if (bytes.startsWith(kOleStart)) {
    // The name is searched for in all the bytes, without reading the OLE directory. It has to come
    // before the .xls answer, since both kinds of file start alike.
    if (bytes.contains(kEncryptedPackageName))
      return {{}, Warning(OutcomeText(Outcome::Encrypted, path, limits), notDone)};
    return {{},
            Warning(QStringLiteral("soubor %1 je sešit ve starém formátu .xls, který program "
                                   "nečte; uložte jej jako .xlsx nebo .ods")
                        .arg(Quoted(path)),
                    notDone)};
  }
  if (!bytes.startsWith(kZipStart) && !bytes.startsWith(kEmptyZipStart))
    return {{}, Warning(OutcomeText(Outcome::Damaged, path, limits), notDone)};
  SheetsReading read = ReadPackage(bytes, limits);
  // One failure gives up the whole workbook: sheets read before it are not returned.
  if (read.outcome != Outcome::Read)
    return {{}, Warning(OutcomeText(read.outcome, path, limits), notDone)};
  WorkbookReading result;
  // Sheets without rows are dropped and the others keep their order. When none is left, the
  // warning below is set, so a result has either sheets or a warning.
  for (Table& sheet : read.sheets) {
    if (sheet.RowCount() > 0) result.sheets.push_back(std::move(sheet));
  }
  if (result.sheets.empty()) {
    result.warning = Warning(
        QStringLiteral("sešit %1 neobsahuje žádnou vyplněnou buňku").arg(Quoted(path)), notDone);
  }
  return result;
}

}  // namespace statistika::files
