// SPDX-License-Identifier: MIT
#include "files/row_cut.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "files/xml_bytes.h"

namespace statistika::files {

namespace {

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

// Whether a tag's name ends at the byte after it.
bool EndsName(QByteArrayView xml, qsizetype at) {
  if (at >= xml.size()) return false;
  const char c = xml[at];
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/';
}

// The tags of the rows and of the sections' ends, in one pass over the bytes from a place on.
struct Tags {
  std::vector<qsizetype> rows;         // where each row's start tag starts
  std::vector<qsizetype> sectionEnds;  // where each section's end tag starts
  bool opaque = false;                 // a comment, character data, an instruction, a DTD
};

Tags FindTags(QByteArrayView xml, qsizetype from, QByteArrayView rowTag,
              QByteArrayView sectionEnd) {
  Tags tags;
  const char* const data = xml.data();
  const auto size = static_cast<std::size_t>(xml.size());
  for (auto at = static_cast<std::size_t>(from); at < size; ++at) {
    const void* found = std::memchr(data + at, '<', size - at);
    if (found == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    const QByteArrayView rest = xml.sliced(static_cast<qsizetype>(at));
    if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
      tags.opaque = true;
      break;
    }
    if (rest.startsWith(rowTag) && EndsName(rest, rowTag.size())) {
      tags.rows.push_back(static_cast<qsizetype>(at));
    } else if (rest.startsWith(sectionEnd)) {
      tags.sectionEnds.push_back(static_cast<qsizetype>(at));
    }
  }
  return tags;
}

// The attributes that declare a namespace, « xmlns="…"» and « xmlns:prefix="…"»; the word in a
// namespace's name («urn:…:xmlns:table:1.0») is none.
qsizetype CountDeclarations(QByteArrayView xml) {
  constexpr std::string_view kWord = "xmlns";
  qsizetype count = 0;
  const char* const data = xml.data();
  const auto size = static_cast<std::size_t>(xml.size());
  for (std::size_t at = 1; at < size;) {
    const void* found = memmem(data + at, size - at, kWord.data(), kWord.size());
    if (found == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    const char before = data[at - 1];
    const char after = at + kWord.size() < size ? data[at + kWord.size()] : '\0';
    if ((before == ' ' || before == '\t' || before == '\r' || before == '\n') &&
        (after == '=' || after == ':' || after == ' '))
      ++count;
    ++at;
  }
  return count;
}

QByteArray Escaped(const QString& value) {
  return value.toUtf8().replace('&', "&amp;").replace('<', "&lt;").replace('"', "&quot;");
}

}  // namespace

std::optional<RowCut> CutRows(const QByteArray& xml, QStringView rowNamespace,
                              QLatin1StringView rowName, QLatin1StringView sectionName,
                              qsizetype minBytes) {
  if (xml.size() < minBytes) return std::nullopt;
  const QByteArrayView bytes(xml);
  // Only tags start with «<» outside comments, character data and processing instructions; the
  // XML declaration alone may come first.
  const qsizetype declarationStart = bytes.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
  qsizetype declarationEnd = declarationStart;
  if (bytes.sliced(declarationStart).startsWith("<?")) {
    declarationEnd = bytes.indexOf("?>", declarationStart);
    if (declarationEnd < 0) return std::nullopt;
    declarationEnd += 2;
  }

  XmlReader root(xml);
  if (root.readNext() == QXmlStreamReader::StartDocument && !root.documentEncoding().isEmpty() &&
      root.documentEncoding().compare(u"UTF-8", Qt::CaseInsensitive) != 0)
    return std::nullopt;
  if (!root.readNextStartElement()) return std::nullopt;
  const QStringView rowsNamespace = rowNamespace.isEmpty() ? root.namespaceUri() : rowNamespace;
  const QXmlStreamNamespaceDeclarations declarations = root.namespaceDeclarations();
  QByteArray qualifier;
  bool declared = false;
  for (const QXmlStreamNamespaceDeclaration& declaration : declarations) {
    if (declaration.namespaceUri() != rowsNamespace) continue;
    if (!declaration.prefix().isEmpty()) qualifier = declaration.prefix().toUtf8() + ':';
    declared = true;
    break;
  }
  if (!declared) return std::nullopt;
  const QByteArray rowTag = '<' + qualifier + QByteArray(rowName.data(), rowName.size());
  const QByteArray sectionEnd =
      "</" + qualifier + QByteArray(sectionName.data(), sectionName.size()) + '>';

  const Tags tags = FindTags(bytes, declarationEnd, rowTag, sectionEnd);
  if (tags.opaque) return std::nullopt;
  // From the first row past the middle to the last row of its section.
  const auto cut = std::ranges::lower_bound(tags.rows, bytes.size() / 2);
  if (cut == tags.rows.end()) return std::nullopt;
  const auto section = std::ranges::upper_bound(tags.sectionEnds, *cut);
  if (section == tags.sectionEnds.end()) return std::nullopt;
  const auto cutEnd = std::ranges::lower_bound(tags.rows, *section) - 1;
  if (cutEnd <= cut) return std::nullopt;
  // The cut rows are read with the root's namespaces alone: no element around them may declare
  // others, or the same prefixes anew.
  if (CountDeclarations(bytes.first(*cut)) != declarations.size()) return std::nullopt;

  RowCut rows;
  rows.xml = bytes;
  rows.from = *cut;
  rows.to = *cutEnd;
  rows.rowsBeforeCut = cut - tags.rows.begin();
  rows.innerRows = cutEnd - cut;
  rows.outerRows = std::ssize(tags.rows) - rows.innerRows;
  rows.innerStart = xml.first(declarationEnd) + "<cut";
  for (const QXmlStreamNamespaceDeclaration& declaration : declarations) {
    rows.innerStart += " xmlns";
    if (!declaration.prefix().isEmpty()) rows.innerStart += ':' + declaration.prefix().toUtf8();
    rows.innerStart += "=\"" + Escaped(declaration.namespaceUri().toString()) + '"';
  }
  rows.innerStart += '>';
  return rows;
}

CutRowsReader::CutRowsReader(const RowCut& cut, const SheetBudget& budget, Read read)
    : cut_(cut),
      start_(budget),
      budget_(budget),
      sheet_(QString(), budget_),
      thread_([this, read = std::move(read)] {
        try {
          read_ = read(cut_.Inner(), sheet_);
        } catch (const std::bad_alloc&) {
          read_.reset();
        }
      }) {}

CutRowsReader::~CutRowsReader() = default;

bool CutRowsReader::PutInto(SheetBuilder& sheet, std::size_t at, qint64 firstRow) {
  // Room for the cut rows' cells, made while the thread may still be reading them: as many a
  // row as the rows read here hold, and never more than the budget allows.
  const auto put = static_cast<long long>(sheet.PutCount());
  const long long expected = put * cut_.innerRows / std::max<qint64>(1, cut_.outerRows);
  sheet.Reserve(put + std::min(expected, start_.cells) + 1);
  if (thread_.joinable()) thread_.join();
  if (!read_ || read_->rowTags != cut_.innerRows) return false;
  SheetBudget& budget = sheet.Budget();
  budget.cells -= start_.cells - budget_.cells;
  budget.textBytes -= start_.textBytes - budget_.textBytes;
  if (budget.cells < 0 || budget.textBytes < 0) return false;
  return sheet.Splice(at, firstRow, sheet_, read_->rows);
}

}  // namespace statistika::files
