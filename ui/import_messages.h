// SPDX-License-Identifier: MIT
// The Czech sentences about a list taken in from a text, a table or a workbook: why it is not,
// and what was passed over when it is. The readers below say what happened; the words are
// chosen here.
#pragma once

#include <QString>

#include "core/czech_plural.h"
#include "files/table.h"
#include "files/table_columns.h"
#include "files/table_text.h"

namespace statistika::ui {

// A count and its word in the form for it: «3 sloupce».
QString CountText(long long count, core::CzechForms forms);

// "POZOR, " + reason + ", " + notDone + "." — the warning that refuses a list.
QString RefusalText(const QString& reason, const char* notDone);

// Why a cell refuses its column: «řádek 7 („abc“) není reálné číslo» for a text, «řádek 4
// („2024-01-15“) je datum, ne číslo» for a sheet, and a formula without its result says so.
QString BadCellReason(const files::Table& table, int row, const files::TableCell& cell);
// What a person can do about formulas saved without their results: a sentence of its own.
QString FormulaAdvice();
// The list has freePlaces places left and count numbers came: «seznam pojme už jen 3 položky,
// vkládá se jich 12».
QString TooManyReason(int freePlaces, long long count);
// «řádky textu mají různý počet sloupců: řádek 5 má 2, řádek 1 má 3», the line that differs from
// the first one and the first one.
QString UnequalRowsReason(const files::UnequalRows& unequal);

// The warning for a column or a row that was not taken (its outcome is no Read).
QString ColumnRefusal(const files::Table& table, const files::ColumnReading& reading,
                      int freePlaces, const char* notDone);

// What a column taken passed over and how many of its numbers the doubles hold rounded, to be
// shown once the list is taken; empty when there is nothing to tell. name is the column's
// heading or number («„Body“», «2»), empty where the text had only this column; opened says
// «načteno» for «přidáno».
QString TakenNote(const QString& name, const files::ColumnReading& reading, bool opened);

// A column that the dialog offers but cannot be taken: the short note in its line, and the whole
// reason once it is chosen (the first cell that is no number found by reading it).
QString ObstacleNote(const files::ColumnChoice& choice, int freePlaces);
QString ObstacleReason(const files::Table& table, const files::ColumnChoice& choice,
                       int freePlaces);

}  // namespace statistika::ui
