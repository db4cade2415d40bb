// SPDX-License-Identifier: MIT
// Saving and opening a full list through the window's commands: the text written through
// QSaveFile, and the file read, checked, parsed and shown as the new list.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <vector>

#include "core/item_list.h"
#include "ui/Unit1.h"

namespace statistika::ui {

namespace {

// Values with 16 or 17 significant digits: the longest lines a saved list has.
std::vector<double> LongDigitValues(unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> value(-1000, 1000);
  std::vector<double> values(core::ItemList::kCapacity);
  for (double& v : values) v = value(random);
  return values;
}

void BM_SaveFullList(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  form.ReplaceList(LongDigitValues(1));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seznam.txt"));
  for (auto _ : state) {
    if (!form.SaveListFile(path)) state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMillisecond);

// Two files of 10,000 items opened in turn, so that every open replaces the whole list.
void BM_OpenFullList(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  QTemporaryDir dir;
  const QString files[] = {dir.filePath(QStringLiteral("a.txt")),
                           dir.filePath(QStringLiteral("b.txt"))};
  for (unsigned k = 0; k < 2; ++k) {
    form.ReplaceList(LongDigitValues(k + 1));
    if (!form.SaveListFile(files[k])) state.SkipWithError("not saved");
  }
  int round = 0;
  for (auto _ : state) form.OpenListFile(files[round++ % 2]);
  if (form.List().Count() != core::ItemList::kCapacity) state.SkipWithError("not opened");
}
BENCHMARK(BM_OpenFullList)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace statistika::ui
