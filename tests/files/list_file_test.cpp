// SPDX-License-Identifier: MIT
// A file dropped onto the window or opened as a list, read without a window: only UTF-8 text
// from a regular file of a bounded size.
#include "files/list_file.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "working_folder.h"

namespace statistika::files {

namespace {

// Checks what ReadDroppedFile makes of good, oversized, missing and foreign files. The one test
// puts its inputs in the current folder, then walks a table whose rows give a path, a limit and
// the expected outcome and message. The small files are created by write() while the table itself
// is being initialised, so they exist before the loop starts. Messages are compared whole, path
// included.
class DroppedFileTest : public InWorkingFolder {};

TEST_F(DroppedFileTest, RefusesWhatIsNoUtf8TextFile) {
  using Outcome = DroppedFile::Outcome;
  // The expected messages quote paths built from this same string, so a path spelled in another
  // way would fail the comparison.
  const QString dir = QDir::currentPath();
  // The list's limit, with a file that only claims the size: it is refused before it is read.
  QFile big(dir + QStringLiteral("/velky.txt"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // One byte past the limit is the smallest size to be refused. The message still says 16 MiB,
  // because it gives the limit and not the file's size.
  ASSERT_TRUE(big.resize(kMaxListFileBytes + 1));
  big.close();
  const QString fifo = dir + QStringLiteral("/roura");
  // Opening a pipe that has no writer blocks, so a reader that opened it before looking at its
  // type would hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Returns the path for use in a table row. The file is closed, and so flushed, when the lambda
  // ends. ASSERT_TRUE cannot be used here, since it needs a function returning void.
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile file(dir + u'/' + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  // The same boundary with a few bytes.
  constexpr qint64 kSmallLimit = 4;

  const struct {
    const char* name;
    QString path;
    Outcome outcome;
    QString message;
    // Last in the struct so that rows may leave it out. With the limit of 4, "1\n2\n" is exactly 4
    // bytes and accepted, "1\n2\n3" is 5 and refused.
    qint64 maxBytes = kMaxListFileBytes;
  } cases[] = {
      {"Utf8", write("a.txt", "1\n2,5\n"), Outcome::Text, {}},
      {"Empty", write("prazdny.txt", ""), Outcome::Text, {}},
      {"AtTheLimit", write("mez.txt", "1\n2\n"), Outcome::Text, {}, kSmallLimit},
      {"OverTheLimit", write("pres.txt", "1\n2\n3"), Outcome::Unreadable,
       QStringLiteral("Soubor „%1/pres.txt“ je větší než 4 B, nic nebylo přidáno.").arg(dir),
       kSmallLimit},
      {"OverTheListLimit", big.fileName(), Outcome::Unreadable,
       QStringLiteral("Soubor „%1“ je větší než 16 MiB, nic nebylo přidáno.").arg(big.fileName())},
      {"Folder", dir, Outcome::Unreadable,
       QStringLiteral("„%1“ je složka, ne textový soubor, nic nebylo přidáno.").arg(dir)},
      {"Pipe", fifo, Outcome::Unreadable,
       QStringLiteral("„%1“ není obyčejný soubor, nic nebylo přidáno.").arg(fifo)},
      {"Missing", dir + QStringLiteral("/nic.txt"), Outcome::Unreadable,
       QStringLiteral("Soubor „%1/nic.txt“ nelze přečíst (soubor nebo složka neexistuje), nic "
                      "nebylo přidáno.")
           .arg(dir)},
      {"Latin2", write("latin2.txt", "1\n\xE8\xED\x73lo\n"), Outcome::NotText,
       QStringLiteral("POZOR, soubor „%1/latin2.txt“ není text v kódování UTF-8, nic nebylo "
                      "přidáno.")
           .arg(dir)},
      {"Utf16",
       write("utf16.txt", QByteArray("\xFF\xFE"
                                     "1\0\n\0",
                                     6)),
       Outcome::NotText,
       QStringLiteral("POZOR, soubor „%1/utf16.txt“ není text v kódování UTF-8, nic nebylo "
                      "přidáno.")
           .arg(dir)},
      {"Binary", write("data.bin", QByteArray("1\n\x01\x02\x03", 5)), Outcome::NotText,
       QStringLiteral("POZOR, soubor „%1/data.bin“ není text v kódování UTF-8, nic nebylo "
                      "přidáno.")
           .arg(dir)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DroppedFile read = ReadDroppedFile(c.path, c.maxBytes);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.message, c.message);
  }
  // The table checks no contents, so the text is compared here, with the default limit. It needs
  // a.txt, written by the first row.
  EXPECT_EQ(ReadDroppedFile(dir + QStringLiteral("/a.txt")).text, QByteArray("1\n2,5\n"));
}

}  // namespace

}  // namespace statistika::files
