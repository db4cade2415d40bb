// SPDX-License-Identifier: MIT
// The PDF of a full list through "Uložit jako PDF…": laid out, painted with both charts and
// 10,000 items, and written through QSaveFile. The counter "bytes" is the file's size.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "full_list.h"
#include "ui/Unit1.h"

namespace statistika::ui {

namespace {

void BM_SaveFullListPdf(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  FillList(form);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seznam.pdf"));
  for (auto _ : state) {
    if (!form.SaveListPdfFile(path)) state.SkipWithError("not saved");
  }
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
  state.counters["items"] = form.List().Count();
}
BENCHMARK(BM_SaveFullListPdf)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace statistika::ui
