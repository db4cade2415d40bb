// SPDX-License-Identifier: MIT
// Tables without a window: a pasted table of 10,000 rows and 5 columns split into cells, and
// workbooks of 10,000 rows read from their bytes, each with the columns the dialog offers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "files/list_source.h"
#include "files/table_columns.h"
#include "files/table_text.h"
#include "files/workbook_file.h"
#include "workbook_writer.h"

namespace statistika::files {

namespace {

void BM_ReadPastedTable(benchmark::State& state) {
  const std::string text = bench::PastedTable().toStdString();
  for (auto _ : state) {
    const std::optional<Table> table = ReadTextTable(text);
    if (!table) state.SkipWithError("no table");
    benchmark::DoNotOptimize(ColumnChoices(*table));
  }
}
BENCHMARK(BM_ReadPastedTable)->Unit(benchmark::kMillisecond);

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
    benchmark::DoNotOptimize(ColumnChoices(read.sheets.front()));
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
