// SPDX-License-Identifier: MIT
// The Czech sentences about a list taken in: the counts in their forms, what was passed over,
// and why a list or a column is refused.
#include "ui/import_messages.h"

#include <gtest/gtest.h>

#include "files/list_warnings.h"

namespace statistika::ui {

namespace {

// Checks the Czech import messages word for word, on tables and readings filled in by hand,
// without reading a file. The reason functions give a bare clause, which RefusalText closes into a
// sentence with what did not happen; ColumnRefusal goes from a failed reading to the whole text,
// and TakenNote reports what was taken in. The expected notes depend on how many values there are
// and not on what they are, so this helper fills the reading with ones.
files::ColumnReading Taken(int numbers, int emptyCells,
                           files::ColumnReading::Outcome outcome = {}) {
  files::ColumnReading reading;
  reading.outcome = outcome;
  // The count must not be negative: the cast would turn it into a huge size.
  reading.values.assign(static_cast<std::size_t>(numbers), 1.0);
  reading.emptyCells = emptyCells;
  return reading;
}

TEST(TooManyReason, CzechPluralOfTheFreePlaces) {
  // The noun follows the number: 1 položku, 2 to 4 položky, 5 and more položek. The row with 11
  // shows that the whole number decides, not its last digit. With 0 free places the sentence is a
  // different one, without a count of places.
  const std::pair<int, const char*> rows[] = {
      {1, "seznam pojme už jen 1 položku, vkládá se jich 12"},
      {2, "seznam pojme už jen 2 položky, vkládá se jich 12"},
      {4, "seznam pojme už jen 4 položky, vkládá se jich 12"},
      {5, "seznam pojme už jen 5 položek, vkládá se jich 12"},
      {11, "seznam pojme už jen 11 položek, vkládá se jich 12"},
      {0, "seznam je plný a nepojme žádnou z 12 vkládaných položek"},
  };
  for (const auto& [freePlaces, text] : rows) {
    EXPECT_EQ(TooManyReason(freePlaces, 12), QString::fromUtf8(text));
  }
  // RefusalText puts "POZOR, " before the clause, and a comma, the given ending and a full stop
  // after it.
  EXPECT_EQ(RefusalText(TooManyReason(5, 12), files::kListNotOpened),
            QStringLiteral("POZOR, seznam pojme už jen 5 položek, vkládá se jich 12, seznam nebyl "
                           "otevřen."));
}

TEST(UnequalRowsReason, NamesTheLineThatDiffers) {
  // The numbers are two pairs of row and column count, the differing row first: row 7 has 2
  // columns, row 1 has 3.
  EXPECT_EQ(RefusalText(UnequalRowsReason({7, 2, 1, 3}), files::kNothingAdded),
            QStringLiteral("POZOR, řádky textu mají různý počet sloupců: řádek 7 má 2, řádek 1 má "
                           "3, nic nebylo přidáno."));
}

TEST(BadCellReason, SaysWhatTheCellIs) {
  files::Table text;
  files::Table sheet;
  sheet.source = files::Table::Source::Sheet;
  using Kind = files::TableCell::Kind;
  // A long cell is quoted by its first 24 characters and an ellipsis, so the two-byte UTF-8
  // character after the 100 letters does not appear.
  EXPECT_EQ(BadCellReason(text, 3, {Kind::Text, std::string(100, 'x') + "\xC4\x8D"}),
            QStringLiteral("řádek 3 („%1…“) není reálné číslo").arg(QString(24, u'x')));
  // In a sheet the reason names the kind of the cell, where the text table above only says that it
  // is not a real number.
  EXPECT_EQ(BadCellReason(sheet, 4, {Kind::Date, "2024-01-15"}),
            QStringLiteral("řádek 4 („2024-01-15“) je datum, ne číslo"));
  EXPECT_EQ(BadCellReason(sheet, 2, {Kind::Boolean, "PRAVDA"}),
            QStringLiteral("řádek 2 („PRAVDA“) je logická hodnota, ne číslo"));
  EXPECT_EQ(BadCellReason(sheet, 5, {Kind::Formula, "of:=[.A1]*2"}),
            QStringLiteral("řádek 5 („of:=[.A1]*2“) je vzorec bez uložené hodnoty"));
}

// A formula without its result is told with what to do about it.
TEST(ColumnRefusal, AFormulaWithoutItsResultSaysHowToGetIt) {
  files::Table sheet;
  sheet.source = files::Table::Source::Sheet;
  files::ColumnReading reading;
  // The outcome selects the kind of refusal; the row and the cell set below supply its details,
  // and row 2 is printed as 2, without a shift.
  reading.outcome = files::ColumnReading::Outcome::BadCell;
  reading.badRow = 2;
  reading.badCell = {files::TableCell::Kind::Formula, "SUM(A1:A3)"};
  EXPECT_EQ(ColumnRefusal(sheet, reading, 100, files::kListNotOpened),
            QStringLiteral("POZOR, řádek 2 („SUM(A1:A3)“) je vzorec bez uložené hodnoty, seznam "
                           "nebyl otevřen. Sešit byl uložen bez výsledků vzorců: otevřete jej v "
                           "tabulkovém programu a uložte, výsledky se uloží s ním."));
}

TEST(TakenNote, CountsWhatWasPassedOverByKind) {
  files::ColumnReading marks = Taken(27, 3);
  marks.missingMarks = {{"NA", 2}};
  // Several kinds are listed with the empty cells first and then the marks in the order of this
  // vector, with "a" before the last one.
  files::ColumnReading threeKinds = Taken(4, 1);
  threeKinds.missingMarks = {{"NaN", 5}, {"#N/A", 1}};
  files::ColumnReading onlyMarks = Taken(2, 0);
  onlyMarks.missingMarks = {{"NA", 1}};
  // Nothing is passed over here, yet a note is due: numbers written with more digits than a real
  // number keeps add a sentence of their own.
  files::ColumnReading rounded = Taken(30, 0);
  rounded.notAsWritten = 3;
  files::ColumnReading roundedOne = Taken(1, 1);
  roundedOne.notAsWritten = 1;
  // The name goes into the note as given, quotes included, and an empty one drops "Ze sloupce".
  // The flag chooses between "načteno" and "přidáno". For a single kind passed over the verb
  // agrees with its count (vynechána 1, vynechány 3, vynecháno 5); for several it is "vynecháno",
  // even before "1 prázdná buňka". The last row expects an empty note: 5 numbers taken, nothing
  // passed over or rounded.
  const struct {
    QString name;
    files::ColumnReading reading;
    bool opened;
    const char* note;
  } rows[] = {
      {QStringLiteral("„Body“"), Taken(27, 3), false,
       "Ze sloupce „Body“ přidáno 27 čísel, vynechány 3 prázdné buňky."},
      {QStringLiteral("2"), Taken(1, 1), true,
       "Ze sloupce 2 načteno 1 číslo, vynechána 1 prázdná buňka."},
      {QStringLiteral("„x“"), Taken(4, 5), true,
       "Ze sloupce „x“ načtena 4 čísla, vynecháno 5 prázdných buněk."},
      {QStringLiteral("„Body“"), marks, false,
       "Ze sloupce „Body“ přidáno 27 čísel, vynecháno 3 prázdné buňky a 2 chybějící hodnoty NA."},
      {QStringLiteral("„y“"), threeKinds, false,
       "Ze sloupce „y“ přidána 4 čísla, vynecháno 1 prázdná buňka, 5 chybějících hodnot NaN a 1 "
       "chybějící hodnota #N/A."},
      {{}, onlyMarks, false, "Přidána 2 čísla, vynechána 1 chybějící hodnota NA."},
      {{},
       rounded,
       true,
       "Načteno 30 čísel. U 3 čísel je zapsáno víc platných číslic, než uchová reálné číslo; "
       "výpočty pracují s nejbližším reálným číslem."},
      {QStringLiteral("„z“"), roundedOne, false,
       "Ze sloupce „z“ přidáno 1 číslo, vynechána 1 prázdná buňka. U 1 čísla je zapsáno víc "
       "platných číslic, než uchová reálné číslo; výpočty pracují s nejbližším reálným číslem."},
      {QStringLiteral("„Body“"), Taken(5, 0), false, ""},
  };
  for (const auto& row : rows)
    EXPECT_EQ(TakenNote(row.name, row.reading, row.opened), QString::fromUtf8(row.note));
}

}  // namespace

}  // namespace statistika::ui
