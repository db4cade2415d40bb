// SPDX-License-Identifier: MIT
// A workbook opened once by a program just started, as a person's first open meets it: for
// timing the whole process from outside (/usr/bin/time), its start and its first reading with
// all their cold caches and first page faults. «workbook_open --write DIR» writes the benchmarks'
// workbooks of 10,000 rows there (tabulka.ods, tabulka.xlsx); «workbook_open FILE» reads FILE
// as the window opens it, to the columns the dialog offers, and prints how many it offers.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "core/item_list.h"
#include "files/list_source.h"
#include "files/table_columns.h"
#include "workbook_writer.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 3 && arguments[1] == QLatin1StringView("--write")) {
    const QDir dir(arguments[2]);
    statistika::bench::WriteOds(dir.filePath(QStringLiteral("tabulka.ods")));
    statistika::bench::WriteXlsx(dir.filePath(QStringLiteral("tabulka.xlsx")));
    return 0;
  }
  if (arguments.size() != 2) {
    std::fputs("usage: workbook_open --write DIR | workbook_open FILE\n", stderr);
    return 2;
  }
  const statistika::files::ListSource source = statistika::files::ReadListSource(arguments[1]);
  if (source.outcome != statistika::files::ListSource::Outcome::Workbook) {
    std::fputs(qPrintable(source.message + u'\n'), stderr);
    return 1;
  }
  std::printf("%zu\n", statistika::files::ColumnChoices(source.sheets.front(),
                                                        statistika::core::ItemList::kCapacity)
                           .size());
  return 0;
}
