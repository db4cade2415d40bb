// SPDX-License-Identifier: MIT
// Both charts of a full list on the raster canvas, as the window draws them after each edit, and
// the value chart as a picture at the scales of a screen's device pixel ratio.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "charts/chart_picture.h"
#include "charts/histogram_chart.h"
#include "charts/raster_canvas.h"
#include "charts/value_chart.h"
#include "core/item_list.h"
#include "core/statistics.h"

namespace {

namespace charts = statistika::charts;
namespace core = statistika::core;

struct FullList {
  core::ItemList list;
  core::Statistics stats;

  FullList() {
    for (int i = 0; i < core::ItemList::kCapacity; ++i) {
      list.Append();
      list.StoreCurrent((i * 37 % 101) - 20.5);
    }
    core::ComputeSummary(list, stats);
    core::ComputeHistogram(list, stats);
  }
};

const FullList& Data() {
  static const FullList data;
  return data;
}

void BM_DrawValueChart(benchmark::State& state) {
  const FullList& data = Data();
  charts::RasterCanvas canvas(342, 184);
  for (auto _ : state) {
    charts::DrawValueChart(canvas, data.list, data.stats);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawValueChart)->Unit(benchmark::kMicrosecond);

// The picture the window shows at a device pixel ratio of 1, 1.5 or 2 (the argument in tenths),
// made anew as after each edit: the raster canvas at 1, the painter canvas otherwise.
void BM_ValueChartImage(benchmark::State& state) {
  const FullList& data = Data();
  const double scale = static_cast<double>(state.range(0)) / 10;
  const charts::ChartDrawing draw = [&data](charts::Canvas& canvas) {
    charts::DrawValueChart(canvas, data.list, data.stats);
  };
  for (auto _ : state) {
    const QImage image = charts::ChartImage(draw, scale);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetLabel("scale " + std::to_string(scale).substr(0, 3));
}
BENCHMARK(BM_ValueChartImage)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DrawHistogramChart(benchmark::State& state) {
  const FullList& data = Data();
  charts::RasterCanvas canvas(342, 184);
  for (auto _ : state) {
    charts::DrawHistogramChart(canvas, data.list, data.stats);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawHistogramChart)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The canvas needs fonts, hence an application, but no screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
