// SPDX-License-Identifier: MIT
#include "files/table_warnings.h"

#include "core/number_text.h"
#include "files/table_columns.h"

namespace statistika::files {

namespace {

// Builds the Czech messages about a column taken from a table or refused. Counts are written out
// by Decimal, and ForCount picks the word form that fits them. The two refusals end with what
// NotDoneEnding makes of notDone, while TakenColumnText joins two CountedPhrase results into one
// sentence. No state is kept between calls.
QString Decimal(long long value) { return QString::fromStdString(core::IntToStr(value)); }

// The Czech words that go with a count: one for 1, another for 2 to 4, a third for the rest.
struct CountedWords {
  const char* one;
  const char* few;
  const char* many;
};
QString ForCount(long long count, CountedWords words) {
  // The whole count is compared, not its last digit, so 22 takes the third form, as do 0 and any
  // negative count.
  if (count == 1) return QString::fromUtf8(words.one);
  if (count >= 2 && count <= 4) return QString::fromUtf8(words.few);
  return QString::fromUtf8(words.many);
}

// "přidáno 27 čísel": the participle agrees with the count as the noun does.
QString CountedPhrase(long long count, CountedWords participle, CountedWords noun) {
  return ForCount(count, participle) + u' ' + Decimal(count) + u' ' + ForCount(count, noun);
}

}  // namespace

QString CzechCount(long long count, const char* one, const char* few, const char* many) {
  return Decimal(count) + u' ' + ForCount(count, {one, few, many});
}

QString BadCellText(const Table& table, int row, const TableCell& cell, const char* notDone) {
  // A text's cell returns here before its kind is looked at, so the wording below serves sheets
  // only.
  if (table.source == Table::Source::Text) return BadPieceText(row, cell.text, notDone);
  QString what;
  switch (cell.kind) {
    case TableCell::Kind::Date:
      what = QStringLiteral("datum");
      break;
    case TableCell::Kind::Time:
      what = QStringLiteral("čas");
      break;
    case TableCell::Kind::Boolean:
      what = QStringLiteral("logická hodnota");
      break;
    case TableCell::Kind::Formula:
      what = QStringLiteral("vzorec bez uložené hodnoty");
      break;
    // The switch has no default: each kind must set what, or the sentence would have a gap where
    // the cell is described.
    case TableCell::Kind::Text:
    case TableCell::Kind::Number:
    case TableCell::Kind::Empty:
      what = QStringLiteral("text");
      break;
  }
  // All three values go in by one arg call, so a "%1" inside the cell's own text is not taken for
  // a placeholder, as it could be with chained calls.
  return QStringLiteral("POZOR, řádek %1 („%2“) je %3, ne číslo")
             .arg(Decimal(row), ShownCell(table, cell), what) +
         NotDoneEnding(notDone);
}

QString NoCellBelowHeadingText(const Table& table, const char* notDone) {
  const QString what = table.name.isEmpty() ? QStringLiteral("tabulka")
                                            : QStringLiteral("list „%1“").arg(table.name);
  return QStringLiteral("POZOR, %1 má jen řádek záhlaví").arg(what) + NotDoneEnding(notDone);
}

QString TakenColumnText(const QString& heading, int columnNumber, int numbers, int emptyCells,
                        bool opened) {
  const QString column =
      heading.isEmpty() ? Decimal(columnNumber) : QStringLiteral("„%1“").arg(heading);
  const CountedWords participle = opened ? CountedWords{"načteno", "načtena", "načteno"}
                                         : CountedWords{"přidáno", "přidána", "přidáno"};
  // The participle and noun follow the same count: 1 empty cell gives "vynechána 1 prázdná buňka",
  // 5 give "vynecháno 5 prázdných buněk".
  return QStringLiteral("Ze sloupce %1 %2, %3.")
      .arg(column, CountedPhrase(numbers, participle, {"číslo", "čísla", "čísel"}),
           CountedPhrase(emptyCells, {"vynechána", "vynechány", "vynecháno"},
                         {"prázdná buňka", "prázdné buňky", "prázdných buněk"}));
}

}  // namespace statistika::files
