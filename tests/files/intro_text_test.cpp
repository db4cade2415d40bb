// SPDX-License-Identifier: MIT
// The introductory text without a window: decoding by the byte-order mark, the panel's lines,
// which files are read, and when the file is read again.
#include "files/intro_text.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <ostream>

#include "working_folder.h"

namespace statistika::files {

namespace {

QByteArray Utf16(const QString& text, bool littleEndian) {
  QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (QChar c : text) {
    const char low = static_cast<char>(c.unicode() & 0xFF);
    const char high = static_cast<char>(c.unicode() >> 8);
    bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
  }
  return bytes;
}

const QString kCzech = QStringLiteral("Příliš žluťoučký kůň\núpěl ďábelské ódy");

constexpr char kNoSuchFile[] = "soubor nebo složka neexistuje";
constexpr char kNotRegular[] = "není obyčejný soubor";
constexpr char kFolder[] = "je to složka";

struct DecodeCase {
  const char* name;
  QByteArray bytes;
  QStringList lines;
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, LinesAsTheMarkSays) {
  EXPECT_EQ(DecodeTextLines(GetParam().bytes), GetParam().lines);
}

const QStringList kCzechLines = kCzech.split(u'\n');

INSTANTIATE_TEST_SUITE_P(
    ByteOrderMarks, Decode,
    ::testing::Values(
        DecodeCase{"Utf8Mark", QByteArray("\xEF\xBB\xBF") + kCzech.toUtf8(), kCzechLines},
        DecodeCase{"Utf16LittleEndianMark", Utf16(kCzech, true), kCzechLines},
        DecodeCase{"Utf16BigEndianMark", Utf16(kCzech, false), kCzechLines},
        // Without a mark the locale's encoding, UTF-8 here.
        DecodeCase{"NoMark", kCzech.toUtf8(), kCzechLines},
        // A UTF-16 mark is not taken for UTF-8, nor a UTF-8 mark for text.
        DecodeCase{"Utf16MarkOnly", QByteArray("\xFE\xFF"), {}},
        DecodeCase{"InvalidBytesBecomeReplacementCharacters",
                   QByteArray("a\xC3(b\xFF"),
                   {QStringLiteral("a\uFFFD(b\uFFFD")}},
        DecodeCase{"HalfAUtf16Character",
                   QByteArray("\xFF\xFE"
                              "a\0b",
                              5),
                   {QStringLiteral("a\uFFFD")}},
        DecodeCase{"EveryLineEnd",
                   QByteArray("one\r\ntwo\rthree\nfour\n"),
                   {"one", "two", "three", "four"}},
        DecodeCase{"LineEndsInUtf16", Utf16(QStringLiteral("a\r\nb\rc"), true), {"a", "b", "c"}},
        DecodeCase{"EmptyLinesKept", QByteArray("one\n\n\nfour"), {"one", "", "", "four"}},
        DecodeCase{"EmptyText", QByteArray(), {}},
        DecodeCase{"OnlyAMark", QByteArray("\xEF\xBB\xBF"), {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SplitLongLines, LongLinesBecomePiecesOfTheLongestLength) {
  const QString longest(kLongestPanelLine, u'y');
  const QStringList lines{QStringLiteral("krátký řádek"), QString(), longest,
                          longest + QStringLiteral("z")};
  EXPECT_EQ(SplitLongLines(lines),
            (QStringList{QStringLiteral("krátký řádek"), QString(), longest, longest, "z"}));

  const QStringList pieces = SplitLongLines({QString(1024 * 1024, u'y')});
  EXPECT_EQ(pieces.size(), 1024 * 1024 / kLongestPanelLine);
  EXPECT_EQ(pieces.join(QString()), QString(1024 * 1024, u'y'));
}

// A character outside the basic plane stays whole where a piece would end inside it.
TEST(SplitLongLines, SurrogatePairStaysWhole) {
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  const QString line = QString(kLongestPanelLine - 1, u'y') + clef + QStringLiteral("z");
  EXPECT_EQ(SplitLongLines({line}),
            (QStringList{QString(kLongestPanelLine - 1, u'y'), clef + QStringLiteral("z")}));
}

// "uvod.txt" in a working directory of its own.
class IntroFile : public InWorkingFolder {
 protected:
  QString Path() const { return FilePath(QStringLiteral("uvod.txt")); }
  QByteArray NativePath() const { return QFile::encodeName(Path()); }

  void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  void Write(const QByteArray& bytes) { Write(Path(), bytes); }

  struct stat Stat() const {
    struct stat info {};
    EXPECT_EQ(::stat(NativePath().constData(), &info), 0);
    return info;
  }
  // Puts the modification time back to what it was, to the nanosecond.
  void SetModified(const struct stat& before) {
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, NativePath().constData(), times, 0), 0);
  }

  std::string ErrorOf(IntroTextFile& file) {
    try {
      file.Read();
    } catch (const FileOpenError& error) {
      return error.what();
    }
    return "no error";
  }
  std::string Refusal(const char* reason) const {
    return QStringLiteral("Soubor „%1“ nelze otevřít (%2).")
        .arg(Path(), QString::fromUtf8(reason))
        .toStdString();
  }
};

// Only a regular file is read: a pipe or a device in its place would stop the window, waiting
// for a writer or reading without end.
TEST_F(IntroFile, WhatIsNoRegularFileIsRefused) {
  IntroTextFile file(QStringList{});
  ASSERT_EQ(::mkfifo(NativePath().constData(), 0600), 0);
  EXPECT_EQ(ErrorOf(file), Refusal(kNotRegular));

  ASSERT_TRUE(QFile::remove(Path()));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path()));
  EXPECT_EQ(ErrorOf(file), Refusal(kNotRegular));

  ASSERT_TRUE(QFile::remove(Path()));
  ASSERT_TRUE(QDir().mkdir(Path()));
  EXPECT_EQ(ErrorOf(file), Refusal(kFolder));
  ASSERT_TRUE(QDir().rmdir(Path()));

  EXPECT_EQ(ErrorOf(file), Refusal(kNoSuchFile));
}

TEST_F(IntroFile, MoreThanOneMebibyteIsRefused) {
  IntroTextFile file(QStringList{});
  Write(QByteArray(kMaxIntroBytes, 'y'));
  EXPECT_EQ(file.Read().text.size(), kMaxIntroBytes + kMaxIntroBytes / kLongestPanelLine - 1);

  Write(QByteArray(kMaxIntroBytes + 1, 'y'));
  EXPECT_EQ(ErrorOf(file), Refusal("soubor je příliš velký"));
}

// The same file, size and modification time: the text read last, even though the bytes were
// changed behind the program's back. That shows the file was not read again.
TEST_F(IntroFile, UnchangedFileIsNotReadAgain) {
  IntroTextFile file(QStringList{});
  Write("first");
  const struct stat before = Stat();
  const IntroText first = file.Read();
  EXPECT_EQ(first.text, QStringLiteral("first"));

  Write("fifth");
  SetModified(before);
  const IntroText again = file.Read();
  EXPECT_EQ(again.text, QStringLiteral("first"));
  EXPECT_EQ(again.reading, first.reading);
}

TEST_F(IntroFile, ChangedFileIsReadAgain) {
  IntroTextFile file(QStringList{});
  Write("first");
  const struct stat before = Stat();
  const quint64 firstReading = file.Read().reading;

  // Another size.
  Write("second");
  EXPECT_EQ(file.Read().text, QStringLiteral("second"));
  const struct stat second = Stat();

  // The same size and time, but another file put in its place, as an editor saves.
  const QString other = Path() + QStringLiteral(".new");
  Write(other, "third!");
  ASSERT_EQ(::rename(QFile::encodeName(other).constData(), NativePath().constData()), 0);
  SetModified(second);
  ASSERT_EQ(Stat().st_size, second.st_size);
  EXPECT_EQ(file.Read().text, QStringLiteral("third!"));

  // The same file and size, another modification time.
  Write("fourth");
  struct stat later = Stat();
  later.st_mtim.tv_sec = before.st_mtim.tv_sec + 10;
  SetModified(later);
  const IntroText fourth = file.Read();
  EXPECT_EQ(fourth.text, QStringLiteral("fourth"));
  EXPECT_GT(fourth.reading, firstReading);
}

// Started from a folder without "uvod.txt", the program shows the sample installed beside it.
enum class InWorkingDir { File, Nothing, Folder };

struct FallbackCase {
  const char* name;
  InWorkingDir workingDir;
  bool firstSample;
  bool secondSample;
  const char* text;    // the text read, or null for an error
  const char* reason;  // the error's reason, for the file in the working directory
};

class IntroFallback : public IntroFile, public ::testing::WithParamInterface<FallbackCase> {
 protected:
  QString Sample(const char* folder) const { return samples_.filePath(folder) + "/uvod.txt"; }
  void WriteSample(const char* folder) {
    ASSERT_TRUE(QDir(samples_.path()).mkpath(QString::fromUtf8(folder)));
    Write(Sample(folder), folder);
  }

  QTemporaryDir samples_;
};

TEST_P(IntroFallback, WorkingDirectoryFirstThenTheSamplesInOrder) {
  const FallbackCase& c = GetParam();
  if (c.workingDir == InWorkingDir::File) Write("working");
  if (c.workingDir == InWorkingDir::Folder) {
    ASSERT_TRUE(QDir().mkdir(Path()));
  }
  if (c.firstSample) WriteSample("first");
  if (c.secondSample) WriteSample("second");

  IntroTextFile file({Sample("first"), Sample("second")});
  if (c.text != nullptr) {
    EXPECT_EQ(file.Read().text, QString::fromUtf8(c.text));
  } else {
    EXPECT_EQ(ErrorOf(file), Refusal(c.reason));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntroFallback,
    ::testing::Values(
        FallbackCase{"WorkingDirectoryWins", InWorkingDir::File, true, true, "working", nullptr},
        FallbackCase{"FirstSample", InWorkingDir::Nothing, true, true, "first", nullptr},
        FallbackCase{"SecondSampleWhereTheFirstIsMissing", InWorkingDir::Nothing, false, true,
                     "second", nullptr},
        // The error names the file in the working directory, as without samples.
        FallbackCase{"NoneAnywhere", InWorkingDir::Nothing, false, false, nullptr, kNoSuchFile},
        // Only a missing file gives way to a sample.
        FallbackCase{"FolderInTheWorkingDirectory", InWorkingDir::Folder, true, true, nullptr,
                     kFolder}),
    [](const auto& row) { return std::string(row.param.name); });

// An installed program finds share/statistika of its own prefix; one in a build tree finds the
// sample of its source tree.
TEST(SampleIntroPaths, OwnPrefixThenTheSourceTree) {
  const QStringList paths = SampleIntroPaths();
  ASSERT_EQ(paths.size(), 2);
  EXPECT_EQ(paths[0], QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                      "/../share/statistika/uvod.txt"));
  EXPECT_TRUE(paths[1].endsWith(QStringLiteral("/data/uvod.txt"))) << paths[1].toStdString();
  IntroTextFile sample({paths[1]});
  QTemporaryDir empty;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(empty.path()));
  EXPECT_TRUE(sample.Read().text.startsWith(QStringLiteral("Statistické výpočty")));
  QDir::setCurrent(previous);
}

}  // namespace

}  // namespace statistika::files
