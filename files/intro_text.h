// SPDX-License-Identifier: MIT
// The introductory text: the file "uvod.txt" in the working directory, or else the sample installed
// beside the program, shown in the text panel.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>

#include "files/regular_file.h"

namespace statistika::files {

inline constexpr char kIntroFileName[] = "uvod.txt";

// An introductory text is a page, not a book: a larger file is refused. Exactly this many bytes
// are still read.
inline constexpr qint64 kMaxIntroBytes = kBytesPerMiB;

// A file that cannot be read: «Soubor „…/uvod.txt“ nelze otevřít (soubor nebo složka
// neexistuje).»
class FileOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lines of a text. A byte-order mark selects UTF-8, UTF-16 little-endian or UTF-16
// big-endian; without one the text is in the locale's encoding. Bytes that are not valid in the
// encoding become U+FFFD. Lines end at CR LF, CR or LF; an empty text has no lines.
QStringList DecodeTextLines(QByteArrayView bytes);

// The panel's layout of one line costs time that grows with the square of its length: a line
// longer than this many characters is shown as lines of this length.
inline constexpr qsizetype kLongestPanelLine = 4096;

// The lines as the panel shows them: each longer than kLongestPanelLine split into pieces of at
// most that length, never inside a UTF-16 surrogate pair.
QStringList SplitLongLines(const QStringList& lines);

// What tells one state of a file from another without reading it.
struct FileStamp {
  QString path;
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;
  qint64 modifiedSeconds = 0;
  qint64 modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// The text as read from the file, with a number that is new for every reading: a panel that
// shows this number shows this text.
struct IntroText {
  QString text;  // the lines as SplitLongLines gives them, joined by LF
  quint64 reading = 0;
};

// Where the sample introductory text lies, in the order looked at: share/statistika/uvod.txt of
// the prefix the program is installed in (found from the program file's folder), then data/uvod.txt
// of the source tree a build tree's program was built from.
QStringList SampleIntroPaths();

// "uvod.txt" in the current working directory or, where there is none, the first of the samples
// that exists; read again only when it has changed. Only a regular file of at most
// kMaxIntroBytes is read, and it is opened without blocking: a pipe or a device in its place
// cannot stop the window.
class IntroTextFile {
 public:
  explicit IntroTextFile(QStringList samplePaths) : samplePaths_(std::move(samplePaths)) {}

  // Throws FileOpenError when the file cannot be read; when neither the working directory nor
  // a sample has one, the error names the file in the working directory.
  const IntroText& Read();

 private:
  QStringList samplePaths_;
  std::optional<FileStamp> stamp_;
  IntroText last_;
};

}  // namespace statistika::files
