// SPDX-License-Identifier: MIT
// Tables without a window: a pasted table of 10,000 rows and 5 columns split into cells, and
// workbooks of 10,000 rows read from their files, each with the columns the dialog offers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "files/list_source.h"
#include "files/table_columns.h"
#include "files/table_text.h"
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
  const QString path = dir.filePath(state.range(0) == 1 ? QStringLiteral("tabulka.xlsx")
                                                        : QStringLiteral("tabulka.ods"));
  if (state.range(0) == 1) {
    bench::WriteXlsx(path);
  } else {
    bench::WriteOds(path);
  }
  for (auto _ : state) {
    const ListSource source = ReadListSource(path);
    if (source.outcome != ListSource::Outcome::Workbook) state.SkipWithError("not read");
    benchmark::DoNotOptimize(ColumnChoices(source.sheets.front()));
  }
  state.SetLabel(state.range(0) == 1 ? ".xlsx" : ".ods");
}
BENCHMARK(BM_ReadWorkbook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
