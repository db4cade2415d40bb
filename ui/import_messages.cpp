// SPDX-License-Identifier: MIT
#include "ui/import_messages.h"

#include <QStringList>

#include "core/number_text.h"
#include "files/list_warnings.h"

namespace statistika::ui {

namespace {

// Both triples list the forms for one, for two to four and for other counts. These nouns are in
// the nominative, as what was read; kItems is in the accusative, as the object of «pojme»: 1
// položku, 3 položky, 12 položek.
constexpr core::CzechForms kNumbers = {"číslo", "čísla", "čísel"};
constexpr core::CzechForms kItems = {"položku", "položky", "položek"};

QString Decimal(long long value) { return QString::fromStdString(core::IntToStr(value)); }

// The word alone, without its number, for participles that stand before the count but still have
// to agree with it.
QString Form(long long count, core::CzechForms forms) {
  return QString::fromUtf8(core::CzechForm(count, forms));
}

// The mark itself follows its count: the pair ("NA", 2) becomes «2 chybějící hodnoty NA».
QString CountedMark(const std::pair<std::string, int>& mark) {
  return CountText(mark.second, {"chybějící hodnota", "chybějící hodnoty", "chybějících hodnot"}) +
         u' ' + QString::fromStdString(mark.first);
}

// «vynecháno 3 prázdné buňky a 2 chybějící hodnoty NA»; empty where nothing was passed over.
QString PassedOverText(const files::ColumnReading& reading) {
  // Empty cells come first, then one entry for each mark, so different marks are counted apart.
  QStringList kinds;
  if (reading.emptyCells > 0) {
    kinds << CountText(reading.emptyCells, {"prázdná buňka", "prázdné buňky", "prázdných buněk"});
  }
  for (const auto& mark : reading.missingMarks) kinds << CountedMark(mark);
  if (kinds.isEmpty()) return {};
  // One kind: the participle agrees with its count as its noun does.
  if (kinds.size() == 1) {
    // With a single kind, either there are empty cells and no marks, or no empty cells and exactly
    // one mark, so front() has an element to return.
    const long long count =
        reading.emptyCells > 0 ? reading.emptyCells : reading.missingMarks.front().second;
    // For empty cells this gives «vynechána 1 prázdná buňka», «vynechány 3 prázdné buňky» or
    // «vynecháno 5 prázdných buněk».
    return Form(count, {"vynechána", "vynechány", "vynecháno"}) + u' ' + kinds.front();
  }
  // The last kind is taken out before the join, so that it follows « a » and not a comma: three
  // kinds read «A, B a C». With several kinds the participle stays «vynecháno», whatever their
  // counts.
  const QString last = kinds.takeLast();
  return QStringLiteral("vynecháno ") + kinds.join(QStringLiteral(", ")) + QStringLiteral(" a ") +
         last;
}

// The preposition «U» takes the genitive, so the forms differ from kNumbers and the last two are
// alike: «U 1 čísla», «U 3 čísel», «U 8 čísel».
QString RoundedText(int count) {
  return QStringLiteral(
             "U %1 je zapsáno víc platných číslic, než uchová reálné číslo; výpočty "
             "pracují s nejbližším reálným číslem.")
      .arg(CountText(count, {"čísla", "čísel", "čísel"}));
}

QString ColumnName(const files::ColumnChoice& choice) {
  return QStringLiteral("„%1“").arg(choice.title);
}

}  // namespace

QString CountText(long long count, core::CzechForms forms) {
  return Decimal(count) + u' ' + Form(count, forms);
}

// The reason has to be a bare clause without a full stop, because the ending added here closes the
// sentence. BadCellReason and TooManyReason return such clauses, and ObstacleReason adds the full
// stop itself.
QString RefusalText(const QString& reason, const char* notDone) {
  return QStringLiteral("POZOR, ") + reason + files::NotDoneEnding(notDone);
}

// The row is printed as it is given; nothing here turns an index from zero into a row number.
QString BadCellReason(const files::Table& table, int row, const files::TableCell& cell) {
  const QString shown = files::ShownCell(table, cell);
  // The kind of the cell plays no part for a text source: one wording covers whatever stands on
  // the line.
  if (table.source == files::Table::Source::Text)
    return QStringLiteral("řádek %1 („%2“) není reálné číslo").arg(Decimal(row), shown);
  QString what;
  switch (cell.kind) {
    case files::TableCell::Kind::Date:
      what = QStringLiteral("datum");
      break;
    case files::TableCell::Kind::Time:
      what = QStringLiteral("čas");
      break;
    case files::TableCell::Kind::Boolean:
      what = QStringLiteral("logická hodnota");
      break;
    // A formula leaves the switch with its own sentence, since the ending «ne číslo» does not suit
    // it. The advice is not included, because it has to follow the full stop that the caller adds.
    case files::TableCell::Kind::Formula:
      return QStringLiteral("řádek %1 („%2“) je vzorec bez uložené hodnoty")
          .arg(Decimal(row), shown);
    case files::TableCell::Kind::Text:
    case files::TableCell::Kind::Number:
    case files::TableCell::Kind::Empty:
      what = QStringLiteral("text");
      break;
  }
  // All values go into one arg call, which replaces the places in a single pass: a cell that
  // contains «%3» is shown as it is and does not swallow the next value.
  return QStringLiteral("řádek %1 („%2“) je %3, ne číslo").arg(Decimal(row), shown, what);
}

QString FormulaAdvice() {
  return QStringLiteral(
      "Sešit byl uložen bez výsledků vzorců: otevřete jej v tabulkovém programu "
      "a uložte, výsledky se uloží s ním.");
}

// The count covers all the numbers that came, also those that would still fit. A negative
// freePlaces reads as a full list.
QString TooManyReason(int freePlaces, long long count) {
  if (freePlaces <= 0) {
    return QStringLiteral("seznam je plný a nepojme žádnou z %1 vkládaných položek")
        .arg(Decimal(count));
  }
  // Only the free places need a noun in agreement; «vkládá se jich» fits any count.
  return QStringLiteral("seznam pojme už jen %1, vkládá se jich %2")
      .arg(CountText(freePlaces, kItems), Decimal(count));
}

QString UnequalRowsReason(const files::UnequalRows& unequal) {
  return QStringLiteral("řádky textu mají různý počet sloupců: řádek %1 má %2, řádek %3 má %4")
      .arg(Decimal(unequal.line), Decimal(unequal.cells), Decimal(unequal.firstLine),
           Decimal(unequal.firstCells));
}

// A reading with the outcome Read gives an empty text.
QString ColumnRefusal(const files::Table& table, const files::ColumnReading& reading,
                      int freePlaces, const char* notDone) {
  switch (reading.outcome) {
    case files::ColumnReading::Outcome::BadCell: {
      QString text = RefusalText(BadCellReason(table, reading.badRow, reading.badCell), notDone);
      // The advice is a whole sentence, so it goes after the closed warning and not into its
      // reason.
      if (reading.badCell.kind == files::TableCell::Kind::Formula) text += u' ' + FormulaAdvice();
      return text;
    }
    case files::ColumnReading::Outcome::TooMany:
      return RefusalText(TooManyReason(freePlaces, reading.numberCount), notDone);
    case files::ColumnReading::Outcome::Read:
      break;
  }
  return {};
}

QString TakenNote(const QString& name, const files::ColumnReading& reading, bool opened) {
  const QString passedOver = PassedOverText(reading);
  // The size of the column alone is not worth a note: without skipped cells or rounded numbers the
  // result is empty.
  if (passedOver.isEmpty() && reading.notAsWritten == 0) return {};
  const auto count = static_cast<long long>(reading.values.size());
  // The neuter participle agrees with the count: načteno 1 číslo, načtena 3 čísla, načteno 12
  // čísel.
  const QString participle = opened ? Form(count, {"načteno", "načtena", "načteno"})
                                    : Form(count, {"přidáno", "přidána", "přidáno"});
  QString text = participle + u' ' + CountText(count, kNumbers);
  if (!passedOver.isEmpty()) text += QStringLiteral(", ") + passedOver;
  text += u'.';
  if (name.isEmpty()) {
    // The text begins with the participle, so it has a first character. It is made a capital only
    // here; after «Ze sloupce …» the participle stands inside the sentence. Twelve numbers and
    // three empty cells give «Načteno 12 čísel, vynechány 3 prázdné buňky.»
    text[0] = text[0].toUpper();
  } else {
    text = QStringLiteral("Ze sloupce %1 ").arg(name) + text;
  }
  if (reading.notAsWritten > 0) text += u' ' + RoundedText(reading.notAsWritten);
  return text;
}

// A short phrase without a capital or a full stop; an empty one means that the column can be
// taken. freePlaces matters only for TooMany, where a negative value is shown as 0.
QString ObstacleNote(const files::ColumnChoice& choice, int freePlaces) {
  switch (choice.obstacle) {
    case files::ColumnChoice::Obstacle::NoNumber:
      return QStringLiteral("nemá číslo");
    case files::ColumnChoice::Obstacle::Formulas:
      return QStringLiteral("vzorce bez hodnot");
    case files::ColumnChoice::Obstacle::Others:
      return QStringLiteral("nejen čísla");
    case files::ColumnChoice::Obstacle::TooMany:
      return QStringLiteral("seznam pojme jen %1").arg(Decimal(std::max(freePlaces, 0)));
    case files::ColumnChoice::Obstacle::None:
      break;
  }
  return {};
}

QString ObstacleReason(const files::Table& table, const files::ColumnChoice& choice,
                       int freePlaces) {
  const QString column = QStringLiteral("Sloupec %1 nelze vzít: ").arg(ColumnName(choice));
  switch (choice.obstacle) {
    case files::ColumnChoice::Obstacle::NoNumber:
      return column + QStringLiteral("nemá žádné číslo.");
    case files::ColumnChoice::Obstacle::TooMany:
      return column + TooManyReason(freePlaces, choice.numbers) + u'.';
    case files::ColumnChoice::Obstacle::Formulas:
    case files::ColumnChoice::Obstacle::Others: {
      // The sentence needs the row and the content of the offending cell, so the column is read
      // again to get them. A negative freePlaces is passed on as 0.
      const files::ColumnReading reading =
          files::ReadTableColumn(table, choice.column, std::max(freePlaces, 0));
      QString text = column + BadCellReason(table, reading.badRow, reading.badCell) + u'.';
      if (choice.obstacle == files::ColumnChoice::Obstacle::Formulas)
        text += u' ' + FormulaAdvice();
      return text;
    }
    case files::ColumnChoice::Obstacle::None:
      break;
  }
  return {};
}

}  // namespace statistika::ui
