// SPDX-License-Identifier: MIT
// The recalculation at the full 10,000 items, the number text both ways, and the reading of a
// pasted column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/figure_rows.h"
#include "core/list_number.h"
#include "core/list_text.h"
#include "core/number_text.h"
#include "core/sort_doubles.h"
#include "core/statistics.h"

namespace statistika::core {

namespace {

ItemList RandomList(int count, unsigned seed = 42) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> value(0.001, 1000);
  ItemList list;
  for (int i = 0; i < count; ++i) {
    list.Append();
    list.StoreCurrent(value(random));
  }
  return list;
}

// What the window does after each command: the list has changed in one item.
void BM_RecalculateAfterStore(benchmark::State& state) {
  ItemList list = RandomList(ItemList::kCapacity);
  Statistics stats;
  ComputeSummary(list, stats);
  double next = 1;
  for (auto _ : state) {
    list.StoreCurrent(next += 0.5);
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);
    benchmark::DoNotOptimize(stats.Modus);
  }
}
BENCHMARK(BM_RecalculateAfterStore)->Unit(benchmark::kMicrosecond);

// The same with the texts of every figure of the window and of the report, as the window and
// the report write them.
void BM_RecalculateAfterStoreWithTexts(benchmark::State& state) {
  ItemList list = RandomList(ItemList::kCapacity);
  Statistics stats;
  ComputeSummary(list, stats);
  double next = 1;
  for (auto _ : state) {
    list.StoreCurrent(next += 0.5);
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);
    benchmark::DoNotOptimize(WindowFigures(stats));
    benchmark::DoNotOptimize(FurtherFigures(list, stats));
  }
}
BENCHMARK(BM_RecalculateAfterStoreWithTexts)->Unit(benchmark::kMicrosecond);

// Items whose decimals span the whole double range, 1e-300 to 1e300, of both signs: their exact
// sums need hundreds of digits.
ItemList WideList(unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> significand(1, 10);
  ItemList list;
  for (int k = 0; k < ItemList::kCapacity; ++k) {
    list.Append();
    const double magnitude = significand(random) * std::pow(10.0, -300 + (600 * k) / 9999);
    list.StoreCurrent(k % 2 == 0 ? magnitude : -magnitude);
  }
  return list;
}

// A store in such a list, and the whole of such a list anew, as after an open.
void BM_RecalculateWideList(benchmark::State& state) {
  const ItemList lists[] = {WideList(1), WideList(2)};
  ItemList stored = lists[0];
  Statistics stats;
  ComputeSummary(stored, stats);
  int which = 0;
  double next = 1;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      stored.StoreCurrent(next += 0.5);
      ComputeSummary(stored, stats);
      ComputeHistogram(stored, stats);
    } else {
      const ItemList& list = lists[which ^= 1];
      ComputeSummary(list, stats);
      ComputeHistogram(list, stats);
    }
    benchmark::DoNotOptimize(stats.SampleVariance);
  }
  state.SetLabel(state.range(0) == 0 ? "after a store" : "every decimal anew");
}
BENCHMARK(BM_RecalculateWideList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every item on a bound between two bins, 0; 0,01; …; 1 a hundred times over: too close to call
// in extended precision, each bound is settled by exact comparisons, a binary search's worth.
void BM_RecalculateItemsOnBounds(benchmark::State& state) {
  ItemList list;
  for (int k = 0; k < ItemList::kCapacity; ++k) {
    list.Append();
    list.StoreCurrent((k % 101) / 100.0);
  }
  Statistics stats;
  ComputeSummary(list, stats);
  int bound = 0;
  for (auto _ : state) {
    list.StoreCurrent((bound = (bound + 37) % 101) / 100.0);
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);
    benchmark::DoNotOptimize(stats.Modus);
  }
}
BENCHMARK(BM_RecalculateItemsOnBounds)->Unit(benchmark::kMicrosecond);

// A removal from the middle shifts half the items.
void BM_RecalculateAfterRemoveAndAppend(benchmark::State& state) {
  ItemList list = RandomList(ItemList::kCapacity);
  Statistics stats;
  ComputeSummary(list, stats);
  for (auto _ : state) {
    while (list.Current() > ItemList::kCapacity / 2) list.StepDown();
    list.RemoveCurrent();
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);
    list.Append();
    list.StoreCurrent(500);
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);
    benchmark::DoNotOptimize(stats.Modus);
  }
  state.SetItemsProcessed(state.iterations() * 2);  // two recalculations an iteration
}
BENCHMARK(BM_RecalculateAfterRemoveAndAppend)->Unit(benchmark::kMicrosecond);

// A list that shares no item with the last one, as after a paste or an open: the whole list is
// sorted anew.
void BM_RecalculateCold(benchmark::State& state) {
  const ItemList lists[] = {RandomList(ItemList::kCapacity, 1), RandomList(ItemList::kCapacity, 2)};
  Statistics stats;
  int which = 0;
  for (auto _ : state) {
    const ItemList& list = lists[which ^= 1];
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);
    benchmark::DoNotOptimize(stats.Modus);
  }
}
BENCHMARK(BM_RecalculateCold)->Unit(benchmark::kMicrosecond);

// The first recalculation of fresh statistics, which also pays for their memory.
void BM_RecalculateFresh(benchmark::State& state) {
  const ItemList list = RandomList(ItemList::kCapacity);
  for (auto _ : state) {
    Statistics stats;
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);
    benchmark::DoNotOptimize(stats.Modus);
  }
}
BENCHMARK(BM_RecalculateFresh)->Unit(benchmark::kMicrosecond);

// The sorted copy alone, against the standard library's sort of the same items.
void BM_SortAscending(benchmark::State& state) {
  const ItemList list = RandomList(ItemList::kCapacity);
  std::vector<double> sorted;
  for (auto _ : state) {
    SortAscending(list.Items(), sorted);
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_SortAscending)->Unit(benchmark::kMicrosecond);

void BM_StdSort(benchmark::State& state) {
  const ItemList list = RandomList(ItemList::kCapacity);
  std::vector<double> sorted;
  for (auto _ : state) {
    sorted.assign(list.Items().begin(), list.Items().end());
    std::sort(sorted.begin(), sorted.end());
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_StdSort)->Unit(benchmark::kMicrosecond);

// Texts as typed into the value field.
void BM_ReadListNumber(benchmark::State& state) {
  const std::string texts[] = {"2,5", "-1234.5678e-3", "  987 654 321,123456789", "abc"};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReadListNumber(texts[i++ % 4]));
}
BENCHMARK(BM_ReadListNumber);

void BM_FormatNumber(benchmark::State& state) {
  const double values[] = {2.5, -1234.5678e-3, 987654321.123456789, 1.0 / 3, 6.02214076e23};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(values[i++ % 5]));
}
BENCHMARK(BM_FormatNumber);

// The text of a saved full list, every item with its shortest round-trip digits.
void BM_ListFileTextOfFullList(benchmark::State& state) {
  const ItemList list = RandomList(ItemList::kCapacity);
  for (auto _ : state) benchmark::DoNotOptimize(ListFileText(list.Items()));
}
BENCHMARK(BM_ListFileTextOfFullList)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace statistika::core
