// SPDX-License-Identifier: MIT
#include "charts/typeface.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace statistika::charts {

namespace {

const QString kTahoma = QString::fromLatin1(kDesignedFamily);
const QString kWineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
const QString kWineTahomaBold = QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf");

// The OS/2 table of a TrueType font: where it lies in the file and the fields read here.
constexpr qsizetype kTableCountAt = 4;
constexpr qsizetype kTableRecordsAt = 12;
constexpr qsizetype kTableRecordSize = 16;
constexpr qsizetype kRecordOffsetAt = 8;
constexpr qsizetype kWeightClassAt = 4;
constexpr qsizetype kSelectionAt = 62;
constexpr quint16 kSelectionBold = 0x20;
constexpr quint16 kSemiboldWeight = 600;
constexpr quint16 kBoldWeight = 700;

// fonts-wine's Tahoma Bold has the bold face's widths but strokes no heavier than the regular
// face's, and as it calls itself bold, Qt draws it as it is. Declared a semibold face instead, it
// still answers every request for bold Tahoma, and Qt thickens its strokes as it does for any
// face lighter than the bold asked for, leaving its widths as they are. The table's checksum in
// the font's directory is left stale by the change: FreeType, which reads the font, does not
// check table checksums.
QByteArray AsSemiboldFace(QByteArray font) {
  if (font.size() < kTableRecordsAt) return font;
  const int tables = qFromBigEndian<quint16>(font.constData() + kTableCountAt);
  for (int i = 0; i < tables; ++i) {
    const qsizetype record = kTableRecordsAt + i * kTableRecordSize;
    if (record + kTableRecordSize > font.size()) break;
    if (font.mid(record, 4) != "OS/2") continue;
    const qsizetype table = qFromBigEndian<quint32>(font.constData() + record + kRecordOffsetAt);
    if (table + kSelectionAt + 2 > font.size()) break;
    char* os2 = font.data() + table;
    qToBigEndian<quint16>(kSemiboldWeight, os2 + kWeightClassAt);
    const auto selection = qFromBigEndian<quint16>(os2 + kSelectionAt);
    qToBigEndian<quint16>(selection & ~kSelectionBold, os2 + kSelectionAt);
    break;
  }
  return font;
}

bool LoadWineTahoma() {
  const auto isTahoma = [](int id) {
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kTahoma);
  };
  bool loaded = isTahoma(QFontDatabase::addApplicationFont(kWineTahoma));
  QFile bold(kWineTahomaBold);
  if (bold.open(QIODevice::ReadOnly)) {
    loaded = isTahoma(QFontDatabase::addApplicationFontFromData(AsSemiboldFace(bold.readAll()))) ||
             loaded;
  }
  return loaded;
}

}  // namespace

void ProvideDesignedTypeface() {
  // The list of families, not hasFamily(): that one follows the system's aliases, which may
  // send "Tahoma" to another face.
  if (!QFontDatabase::families().contains(kTahoma, Qt::CaseInsensitive) && !LoadWineTahoma()) {
    QFont::insertSubstitution(kTahoma, QStringLiteral("DejaVu Sans Condensed"));
  }
}

bool EmboldenedByFontEngine(const QFont& font) {
  if (font.weight() < QFont::Bold) return false;
  const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
  return os2.size() >= kWeightClassAt + 2 &&
         qFromBigEndian<quint16>(os2.constData() + kWeightClassAt) < kBoldWeight;
}

}  // namespace statistika::charts
