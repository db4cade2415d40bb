// SPDX-License-Identifier: MIT
// The history of a full list: taking a store and a pasted column back and making them again,
// and what 1,000 stores keep.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QLineEdit>
#include <QUndoStack>

#include "full_list.h"

namespace statistika::ui {

namespace {

// Undo and redo of one store at 10,000 items, each with its recalculation, fields and chart.
void BM_UndoRedoStoreOnFullList(benchmark::State& state) {
  TForm1 form;
  FillList(form);
  form.Edit2->setText(QStringLiteral("2,5"));
  form.Button2Click();
  for (auto _ : state) {
    form.History().undo();
    form.History().redo();
  }
  state.SetLabel("one undo and one redo");
}
BENCHMARK(BM_UndoRedoStoreOnFullList)->Unit(benchmark::kMicrosecond);

// Undo of a pasted column of 10,000 numbers: the list becomes empty again.
void BM_UndoPastedColumn(benchmark::State& state) {
  TForm1 form;
  form.PasteList(SpreadColumn(core::ItemList::kCapacity));
  for (auto _ : state) {
    form.History().undo();
    state.PauseTiming();
    form.History().redo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoPastedColumn)->Unit(benchmark::kMicrosecond);

// The heap that 1,000 recorded stores at 10,000 items keep.
void BM_HistoryOfThousandStores(benchmark::State& state) {
  for (auto _ : state) {
    TForm1 form;
    FillList(form);
    const std::size_t before = mallinfo2().uordblks;
    for (int k = 1; k <= 1000; ++k) {
      form.Edit2->setText(QString::number(k));
      form.Button2Click();
    }
    const std::size_t after = mallinfo2().uordblks;
    state.counters["history_bytes"] = static_cast<double>(after - before);
    state.counters["steps"] = form.History().count();
  }
}
BENCHMARK(BM_HistoryOfThousandStores)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace statistika::ui
