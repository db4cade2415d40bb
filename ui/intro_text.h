// SPDX-License-Identifier: MIT
// The introductory text: the file "uvod.txt" in the working directory, shown in the text panel.
#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <stdexcept>

inline constexpr char IntroFileName[] = "uvod.txt";

// A file that cannot be read. The message follows "Cannot open file "%s". %s".
class FileOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lines of a text. A byte-order mark selects UTF-8, UTF-16 little-endian or UTF-16
// big-endian; without one the text is in the locale's encoding. Bytes that are not valid in the
// encoding become U+FFFD. Lines end at CR LF, CR or LF; an empty text has no lines.
QStringList DecodeTextLines(QByteArrayView bytes);

// The lines of "uvod.txt" in the current working directory. Throws FileOpenError when the file
// cannot be opened or is larger than the text panel is meant for.
QStringList ReadIntroText();
