// SPDX-License-Identifier: MIT
// The recovery copy of a full list, which the window writes within seconds of every change of
// an unsaved list: its text alone, the text written whole through QSaveFile, and the window's
// own write from its timer.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "core/item_list.h"
#include "files/recovery_copy.h"
#include "ui/Unit1.h"

namespace statistika::ui {

namespace {

// 10,000 values with 16 or 17 significant digits: the longest text a copy of a list has.
files::RecoveryCopy FullCopy() {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> value(-1000, 1000);
  files::RecoveryCopy copy{QStringLiteral("/home/eva/měření.csv"),
                           "Hodnota",
                           core::ItemList::kCapacity,
                           QDateTime::currentDateTimeUtc(),
                           {}};
  copy.items.resize(core::ItemList::kCapacity);
  for (double& item : copy.items) item = value(random);
  return copy;
}

void BM_RecoveryCopyText(benchmark::State& state) {
  const files::RecoveryCopy copy = FullCopy();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = files::RecoveryCopyText(copy);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecoveryCopyText)->Unit(benchmark::kMicrosecond);

void BM_WriteRecoveryCopy(benchmark::State& state) {
  const files::RecoveryCopy copy = FullCopy();
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kopie.obnova"));
  for (auto _ : state) {
    if (!files::WriteRecoveryCopy(path, copy).isEmpty()) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_WriteRecoveryCopy)->Unit(benchmark::kMillisecond);

// The window's timer with 10,000 unsaved items, as long as it keeps the window from the person:
// the list handed to the writer's thread. Each write is waited for, outside the time measured, so
// a fixed count of them.
void BM_WindowHandsOverRecoveryCopy(benchmark::State& state) {
  // A state folder for this run alone: a window that goes without a close leaves its copy.
  const QTemporaryDir folder;
  const QByteArray before = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", QFile::encodeName(folder.path()));
  TForm1 form;
  std::mt19937_64 random(2);
  std::uniform_real_distribution<double> value(-1000, 1000);
  std::vector<double> items(core::ItemList::kCapacity - 1);
  for (double& item : items) item = value(random);
  form.ReplaceList(std::move(items));
  form.Button1Click();  // the 10,000th item, a change since the list was begun: unsaved
  for (auto _ : state) {
    form.RecoveryTimerTimer();
    state.PauseTiming();
    form.WaitForRecoveryCopy();
    state.ResumeTiming();
  }
  if (QDir(files::RecoveryFolder()).entryList({QStringLiteral("*.obnova")}).size() != 1)
    state.SkipWithError("no copy written");
  qputenv("XDG_STATE_HOME", before);
}
BENCHMARK(BM_WindowHandsOverRecoveryCopy)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace statistika::ui
