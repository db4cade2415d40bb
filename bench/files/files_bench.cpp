// SPDX-License-Identifier: MIT
// Tables without a window: a pasted table and an English CSV file of 10,000 rows and 5 columns
// read to their columns, a column of 10,000 numbers to its list, and workbooks of 10,000 rows
// read from their bytes, each with the columns the dialog offers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "core/item_list.h"
#include "files/list_source.h"
#include "files/table_columns.h"
#include "files/text_list.h"
#include "files/workbook_file.h"
#include "workbook_writer.h"

namespace statistika::files {

namespace {

// A text's reading decided, its table split and its columns counted, as the dialog offers them:
// /0 a pasted table, /1 an English CSV file.
void BM_ReadPastedTable(benchmark::State& state) {
  const bool csv = state.range(0) == 1;
  const std::string text =
      csv ? bench::EnglishCsv().toStdString() : bench::PastedTable().toStdString();
  for (auto _ : state) {
    const TextListReading read = ReadTextList(text, csv, core::ItemList::kCapacity);
    if (read.outcome != TextListReading::Outcome::Choose) state.SkipWithError("no table");
    benchmark::DoNotOptimize(ColumnChoices(read.text.table, core::ItemList::kCapacity));
  }
  state.SetLabel(csv ? "English CSV" : "pasted cells");
}
BENCHMARK(BM_ReadPastedTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A spreadsheet's column of 10,000 numbers as a Czech one copies it, to its list: a heading,
// digits grouped by no-break spaces, decimal commas, CR LF.
void BM_ReadColumnText(benchmark::State& state) {
  std::string column = "Hodnota\r\n";
  for (int k = 0; k < core::ItemList::kCapacity; ++k)
    column +=
        "-12\xC2\xA0"
        "345,678\r\n";
  for (auto _ : state) {
    const TextListReading read = ReadTextList(column, false, core::ItemList::kCapacity);
    if (read.reading.values.size() != core::ItemList::kCapacity) state.SkipWithError("not read");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadColumnText)->Unit(benchmark::kMillisecond);

// /0: an .ods, /1: an .xlsx.
void BM_ReadWorkbook(benchmark::State& state) {
  QTemporaryDir dir;
  const bool xlsx = state.range(0) == 1;
  const QString path = bench::WriteWorkbook(dir, xlsx);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("not written");
  const QByteArray bytes = file.readAll();
  for (auto _ : state) {
    const WorkbookReading read = ReadWorkbook(path, bytes);
    if (read.sheets.empty()) state.SkipWithError("not read");
    benchmark::DoNotOptimize(ColumnChoices(read.sheets.front(), core::ItemList::kCapacity));
  }
  state.SetLabel(xlsx ? ".xlsx" : ".ods");
}
BENCHMARK(BM_ReadWorkbook)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace statistika::files

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
