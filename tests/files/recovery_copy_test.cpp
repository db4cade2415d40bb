// SPDX-License-Identifier: MIT
// The recovery copy's text, written and read back strictly, and its file.
#include "files/recovery_copy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <limits>
#include <string>
#include <vector>

#include "core/item_list.h"
#include "core/number_text.h"
#include "recovery_copies.h"
#include "working_folder.h"

namespace statistika::files {

namespace {

// Checks the recovery copy's text in both directions, then its file. SampleCopy and kSampleText
// are one copy, as a value and as text, and must be changed together: the writing test and the
// file test compare one with the other. The damaged cases are mostly made from the same text, and
// many expect a line number, so adding or moving a line in the sample shifts those too. ExpectSame
// compares the copies that are read back.
RecoveryCopy SampleCopy() {
  return {QStringLiteral("/home/eva/výšky.csv"),
          "Výška [cm]",
          2,
          QDateTime::fromString(QStringLiteral("2024-05-03T12:32:05.123Z"), Qt::ISODateWithMs),
          {0.1, -0.0, 1e-320, 0.30000000000000004, std::numeric_limits<double>::max(),
           123456789012345678.0}};
}

const std::string kSampleText =
    "Statistika – obnovovací kopie seznamu, verze 1\n"
    "soubor /home/eva/výšky.csv\n"
    "nadpis Výška [cm]\n"
    "pozice 2\n"
    "změna 2024-05-03T12:32:05.123Z\n"
    "položky 6\n"
    "0.1\n"
    "-0\n"
    "1e-320\n"
    "0.30000000000000004\n"
    "1.7976931348623157e+308\n"
    "123456789012345680\n";

// The checks do not stop at a failure, so one run shows each field that differs. A field added to
// RecoveryCopy needs a line here, or its loss in a round trip would go unnoticed.
void ExpectSame(const RecoveryCopy& read, const RecoveryCopy& written) {
  EXPECT_EQ(read.file, written.file);
  EXPECT_EQ(read.heading, written.heading);
  EXPECT_EQ(read.position, written.position);
  EXPECT_EQ(read.changed, written.changed);
  EXPECT_TRUE(core::SameItems(read.items, written.items));
  EXPECT_EQ(read.fromTable, written.fromTable);
}

// The items as a saved list writes them, but with "." under any regional settings, so that the
// copy reads back the same whatever the settings are at the next start.
TEST(RecoveryCopyText, IsWrittenLineByLineWithAPoint) {
  // The separator is a setting of the whole program. The comma is in force only while the text is
  // written, and the point is put back before anything is checked or another test runs.
  core::SetDecimalSeparator(U',');
  const std::string text = RecoveryCopyText(SampleCopy());
  core::SetDecimalSeparator(U'.');
  EXPECT_EQ(text, kSampleText);
  // Reads the fixed text and not the one just written, so a mistake shared by writer and reader
  // cannot cancel out.
  const RecoveryCopyReading reading = ReadRecoveryCopyText(kSampleText);
  ASSERT_TRUE(reading.read) << reading.damage.toStdString();
  ExpectSame(reading.copy, SampleCopy());
}

// A file's name and a heading may hold a line break or a backslash; a list may be empty.
TEST(RecoveryCopyText, ReadsBackWhatItWrites) {
  RecoveryCopy odd = SampleCopy();
  odd.file = QStringLiteral("/tmp/a\\b\nc.txt");
  // Here a backslash stands before a real letter n. Unless the backslash is escaped as well, the
  // pair would read back as a line break.
  odd.heading = "x\\ny\n";
  RecoveryCopy empty = SampleCopy();
  empty.file.clear();
  empty.heading.clear();
  empty.items.clear();
  // Position 0 goes only with an empty list; the same 0 with six items is one of the damaged cases
  // below.
  empty.position = 0;
  RecoveryCopy column = SampleCopy();
  column.file = QStringLiteral("/home/eva/třída.xlsx");
  column.fromTable = true;
  for (const RecoveryCopy& copy : {odd, empty, column, FullListCopy(7)}) {
    const RecoveryCopyReading reading = ReadRecoveryCopyText(RecoveryCopyText(copy));
    ASSERT_TRUE(reading.read) << reading.damage.toStdString();
    ExpectSame(reading.copy, copy);
  }
  // A round trip would pass with any reversible escaping, so the written form is pinned too: a
  // backslash is doubled and a line break becomes \n.
  EXPECT_NE(RecoveryCopyText(odd).find("soubor /tmp/a\\\\b\\nc.txt\nnadpis x\\\\ny\\n\n"),
            std::string::npos);
  // A column of a workbook says so after its file, so that it is never saved over the workbook.
  EXPECT_NE(RecoveryCopyText(column).find("soubor /home/eva/třída.xlsx\ntabulka ano\nnadpis "),
            std::string::npos);
}

// The sample text with its first occurrence of what replaced by by.
std::string Changed(const std::string& what, const std::string& by) {
  std::string text = kSampleText;
  return text.replace(text.find(what), what.size(), by);
}

struct DamagedCase {
  const char* name;
  std::string text;
  const char* damage;
};

class DamagedCopy : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedCopy, IsNoCopy) {
  const RecoveryCopyReading reading = ReadRecoveryCopyText(GetParam().text);
  EXPECT_FALSE(reading.read);
  EXPECT_EQ(reading.damage, QString::fromUtf8(GetParam().damage));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedCopy,
    ::testing::Values(
        DamagedCase{"Empty", "", "neznámý formát"},
        DamagedCase{"AList", "1\n2\n", "neznámý formát"},
        DamagedCase{"NewerVersion", Changed("verze 1", "verze 2"), "neznámý formát"},
        DamagedCase{"WindowsLineEnds", Changed("verze 1\n", "verze 1\r\n"), "neznámý formát"},
        DamagedCase{"NotUtf8", Changed("Výška", "V\xFD\x9Aka"), "není text v kódování UTF-8"},
        DamagedCase{"CutAfterThePosition", kSampleText.substr(0, kSampleText.find("změna")),
                    "končí předčasně, na řádku 5"},
        DamagedCase{"LastLineWithoutBreak", kSampleText.substr(0, kSampleText.size() - 1),
                    "končí předčasně, na řádku 12"},
        DamagedCase{"FewerItemsThanCounted", Changed("položky 6", "položky 7"),
                    "končí předčasně, na řádku 13"},
        DamagedCase{"MoreLinesThanCounted", kSampleText + "5\n",
                    "za poslední položkou pokračuje řádkem 13"},
        DamagedCase{"UnknownKey", Changed("pozice", "poloha"), "řádek 4 je poškozený"},
        DamagedCase{"TableWithoutAFile",
                    Changed("soubor /home/eva/výšky.csv\n", "soubor \ntabulka ano\n"),
                    "řádek 3 je poškozený"},
        DamagedCase{"TableLineWithAnotherWord", Changed("nadpis", "tabulka ne\nnadpis"),
                    "řádek 3 je poškozený"},
        DamagedCase{"UnknownEscape", Changed("/home", "\\home"), "řádek 2 je poškozený"},
        DamagedCase{"EscapeAtTheEnd", Changed("Výška [cm]", "Výška\\"), "řádek 3 je poškozený"},
        DamagedCase{"PositionPastTheList", Changed("pozice 2", "pozice 7"), "řádek 4 je poškozený"},
        DamagedCase{"NoPositionInAList", Changed("pozice 2", "pozice 0"), "řádek 4 je poškozený"},
        DamagedCase{"NegativePosition", Changed("pozice 2", "pozice -1"), "řádek 4 je poškozený"},
        DamagedCase{"TimeWithoutItsZone", Changed("05.123Z", "05.123"), "řádek 5 je poškozený"},
        DamagedCase{"TimeWithoutMilliseconds", Changed("05.123Z", "05Z"), "řádek 5 je poškozený"},
        DamagedCase{"MoreItemsThanAListHolds", Changed("položky 6", "položky 10001"),
                    "řádek 6 je poškozený"},
        DamagedCase{"DecimalComma", Changed("0.1\n", "0,1\n"), "řádek 7 je poškozený"},
        DamagedCase{"BlankAfterANumber", Changed("-0\n", "-0 \n"), "řádek 8 je poškozený"},
        DamagedCase{"Infinity", Changed("1e-320", "inf"), "řádek 9 je poškozený"},
        DamagedCase{"NotANumber", Changed("1e-320", "nan"), "řádek 9 je poškozený"},
        DamagedCase{"BeyondADouble", Changed("1.7976931348623157e+308", "1e309"),
                    "řádek 11 je poškozený"},
        DamagedCase{"EmptyItemLine", Changed("0.1\n", "\n"), "řádek 7 je poškozený"}),
    [](const auto& row) { return std::string(row.param.name); });

class RecoveryCopyFile : public InWorkingFolder {};

// What is no copy is told apart from what cannot be read: only the first is damaged.
TEST_F(RecoveryCopyFile, TellsDamagedFromUnreadable) {
  const QString written = FilePath(QStringLiteral("a.obnova"));
  // An empty string means that the copy was written.
  ASSERT_EQ(WriteRecoveryCopy(written, SampleCopy()), QString());
  QFile file(written);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), kSampleText);
  const QString loop = FilePath(QStringLiteral("smyčka.obnova"));
  // A link to itself fails to open for any user, while a file with its permissions taken away
  // could still be read by root.
  ASSERT_TRUE(QFile::link(loop, loop));
  ASSERT_TRUE(QDir().mkdir(FilePath(QStringLiteral("složka.obnova"))));
  QFile foreign(FilePath(QStringLiteral("cizí.obnova")));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.write("Hello\n");
  // Closed now so that the bytes are on disk before the copy is read by its path.
  foreign.close();

  using Outcome = LeftCopy::Outcome;
  // A folder counts as damaged, although it can never hold a copy's text; of these rows only the
  // link loop is unreadable.
  const struct {
    QString path;
    Outcome outcome;
    QString reason;
  } rows[] = {
      {written, Outcome::Read, {}},
      {loop, Outcome::Unreadable, QStringLiteral("příliš mnoho symbolických odkazů za sebou")},
      {FilePath(QStringLiteral("složka.obnova")), Outcome::Damaged, "je to složka"},
      {foreign.fileName(), Outcome::Damaged, "neznámý formát"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path.toStdString());
    const LeftCopy left = ReadRecoveryCopy(row.path);
    EXPECT_EQ(left.outcome, row.outcome);
    EXPECT_EQ(left.reason, row.reason);
  }
  // The first row has already checked that this file reads well; here its contents are compared.
  ExpectSame(ReadRecoveryCopy(written).copy, SampleCopy());
}

}  // namespace

}  // namespace statistika::files
