// SPDX-License-Identifier: MIT
// The recovery copy of a list with unsaved changes: what it keeps, its text and its file. A
// window writes one within seconds of a change, so that a program that never got to ask about
// its unsaved list (a dead battery, a frozen machine, a killed process) loses nothing typed.
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "files/regular_file.h"

namespace statistika::files {

// The list as its window showed it.
struct RecoveryCopy {
  QString file;         // the list's file, absolute; empty for a list that never went to one
  std::string heading;  // the file's heading line, UTF-8; empty for none
  int position = 0;     // the selected item, 1 to the count; 0 for no items
  QDateTime changed;    // the list's last change, in UTC to the millisecond
  std::vector<double> items;
  bool fromTable = false;  // a column of the table or workbook in file, never to be written over
};

// The copy's text, UTF-8. Its first line names the format and its version, so that a file of
// anything else is told at once:
//   Statistika – obnovovací kopie seznamu, verze 1
//   soubor /home/eva/výšky.csv
//   tabulka ano              (only for a column of a table or a workbook)
//   nadpis Výška [cm]
//   pozice 2
//   změna 2024-05-03T12:32:05.123Z
//   položky 3
// and then the items, one a line with the shortest digits that read back to the same double
// (std::to_chars), "." as the decimal point whatever the regional settings, so that they read
// back bit for bit. In the file and the heading a line break is written "\n" and
// a backslash "\\".
std::string RecoveryCopyText(const RecoveryCopy& copy);

// The text read back strictly: anything a copy does not hold, or a copy the window could not
// have written (more items than a list holds, a position outside the list, a number that does
// not read back), makes it damaged.
struct RecoveryCopyReading {
  bool read = false;
  RecoveryCopy copy;
  QString damage;  // why it is no copy, e.g. «řádek 4 je poškozený»
};
RecoveryCopyReading ReadRecoveryCopyText(std::string_view utf8);

// A copy holds at most a list file's heading, its two escaped characters doubled, the file's
// name and 10,000 numbers; anything larger is no copy.
inline constexpr qint64 kMaxRecoveryCopyBytes = 40 * kBytesPerMiB;

// Writes the copy whole or not at all, as a saved list is written: the old copy stays until the
// new one is complete. Returns an empty string on success, otherwise the reason.
QString WriteRecoveryCopy(const QString& path, const RecoveryCopy& copy);

// A copy's file, read back at the next start.
struct LeftCopy {
  enum class Outcome {
    Read,        // copy: the list
    Damaged,     // reason: what is wrong with the file; it holds no copy to restore
    Unreadable,  // reason: the system's words; the file may well hold a copy
  };
  Outcome outcome = Outcome::Read;
  RecoveryCopy copy;
  QString reason;
};
LeftCopy ReadRecoveryCopy(const QString& path);

}  // namespace statistika::files
