// SPDX-License-Identifier: MIT
// The window's speed: the store command on a full list, a pasted list of 10,000 numbers, the
// item report of a full list, and the making of the window, with the sample introductory text
// and with large ones.
//
//   ui_bench                 Google Benchmark runs (offscreen unless QT_QPA_PLATFORM says else);
//                            under QT_SCALE_FACTOR=2 the chart is drawn at twice its size
//   ui_bench --start-once    starts as the program does, exits once the window is shown and
//                            prints the time from main() to then; run it under /usr/bin/time -v
//                            for the whole process's time and peak memory
//   ui_bench --full-once     the same, then fills the list to 10,000 items, stores, shows the
//                            item report and exits: the peak memory of a full list
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "full_list.h"
#include "process/command_line.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/components.h"

namespace statistika::ui {

namespace {

// Button2Click on 10,000 items: parse, store, recalculation, result texts, chart, intro text.
// Each round types another value, so that every store changes the list.
void BM_StoreOnFullList(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  if (state.range(0) == 1) form.Button5Click();  // the histogram
  FillList(form);
  const QString typed[] = {QStringLiteral("2,5"), QStringLiteral("3,75")};
  int round = 0;
  for (auto _ : state) {
    form.Edit2->setText(typed[round++ % 2]);
    form.Button2Click();
  }
  // The chart is drawn at the screen's device pixel ratio: QT_SCALE_FACTOR=2 for a 200 % screen.
  state.SetLabel(std::string(state.range(0) == 1 ? "histogram" : "value chart") + ", scale " +
                 std::to_string(form.Image1->devicePixelRatioF()).substr(0, 3));
}
BENCHMARK(BM_StoreOnFullList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A column of 10,000 numbers pasted into an empty list: splitting and parsing, the appends, one
// recalculation, the text fields and the chart.
void BM_PasteColumnIntoEmptyList(benchmark::State& state) {
  const QString column = SpreadColumn(core::ItemList::kCapacity);
  std::unique_ptr<TForm1> fresh;
  for (auto _ : state) {
    state.PauseTiming();
    // A new window each round: nothing remembered from the round before.
    fresh = std::make_unique<TForm1>();
    if (state.range(0) == 1) fresh->Button5Click();
    state.ResumeTiming();
    fresh->PasteList(column);
  }
  if (fresh && fresh->List().Count() != core::ItemList::kCapacity)
    state.SkipWithError("the column was not added");
  state.SetLabel(state.range(0) == 1 ? "histogram" : "value chart");
}
BENCHMARK(BM_PasteColumnIntoEmptyList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "uvod.txt" in the working directory, put back to the sample when the benchmark ends.
class IntroInPlace {
 public:
  explicit IntroInPlace(const QByteArray& bytes) { Write(bytes); }
  IntroInPlace(const IntroInPlace&) = delete;
  IntroInPlace& operator=(const IntroInPlace&) = delete;
  ~IntroInPlace() {
    QFile::remove(QStringLiteral("uvod.txt"));
    QFile::copy(QStringLiteral(SAMPLE_INTRO), QStringLiteral("uvod.txt"));
  }

 private:
  static void Write(const QByteArray& bytes) {
    QFile::remove(QStringLiteral("uvod.txt"));
    QFile file(QStringLiteral("uvod.txt"));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
};

// The largest text the window reads, in lines of a page's width.
QByteArray LargestIntroText() {
  QByteArray bytes;
  const QByteArray line = "Statistické výpočty nad seznamem reálných čísel, řádek za řádkem.\n";
  while (bytes.size() + line.size() <= 1024 * 1024) bytes += line;
  return bytes + QByteArray(1024 * 1024 - bytes.size(), 'x');
}

// The same store as BM_StoreOnFullList/0 with the largest text the window reads in place: the
// unchanged file is neither read nor laid out again.
void BM_StoreOnFullListLargeIntro(benchmark::State& state) {
  const IntroInPlace intro(LargestIntroText());
  BM_StoreOnFullList(state);
  state.SetLabel("value chart, 1 MiB uvod.txt");
}
BENCHMARK(BM_StoreOnFullListLargeIntro)->Arg(0)->Unit(benchmark::kMicrosecond);

// Painted at once, as the window is shown or the panel changes.
void PaintPanel(TForm1& form) {
  QCoreApplication::sendPostedEvents();
  form.Memo1->viewport()->repaint();
}

// The window made and shown with one line of 1 MiB without a blank as its introductory text,
// its panel painted.
void BM_WindowShownLongLine(benchmark::State& state) {
  const IntroInPlace intro(QByteArray(1024 * 1024, 'y'));
  for (auto _ : state) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
    PaintPanel(form);
  }
}
BENCHMARK(BM_WindowShownLongLine)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// Notes when the first paint of a widget after Arm() has ended.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
  void Arm() { painted_.reset(); }
  std::optional<Clock::time_point> Painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted_ || inside_) return false;
    inside_ = true;
    watched->event(event);
    inside_ = false;
    painted_ = Clock::now();
    return true;
  }

 private:
  std::optional<Clock::time_point> painted_;
  bool inside_ = false;
};

// A click on "Zobrazit seznam položek" with 10,000 items: /0 to the panel painted, /1 to the
// whole report in the panel and painted. A store between the clicks puts the introductory text
// back, so that each click replaces it with the report.
void BM_ItemReportOnFullList(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  FillList(form);
  PaintPanel(form);
  PaintWatch watch(*form.Memo1->viewport());
  for (auto _ : state) {
    watch.Arm();
    const Clock::time_point click = Clock::now();
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    PaintPanel(form);
    const Clock::time_point end =
        state.range(0) == 0 ? watch.Painted().value_or(click) : Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - click).count());
    form.Button2Click();
    PaintPanel(form);
  }
  state.SetLabel(state.range(0) == 0 ? "to the panel painted" : "to the whole report");
}
BENCHMARK(BM_ItemReportOnFullList)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window made, shown and exposed, in a running application.
void BM_WindowShown(benchmark::State& state) {
  for (auto _ : state) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  }
}
BENCHMARK(BM_WindowShown)->Unit(benchmark::kMillisecond);

int StartOnce(int argc, char** argv, std::chrono::steady_clock::time_point begin, bool fill) {
  // The command line is read twice, before and after the application, as main() does.
  if (process::ReadCommandLine(process::ArgumentsOf(argc, argv)).action !=
      process::CommandLine::Action::Start)
    return 1;
  TApplication application(argc, argv);
  if (process::ReadCommandLine(application.arguments()).action !=
      process::CommandLine::Action::Start)
    return 1;
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  const auto shown = std::chrono::steady_clock::now();
  std::printf("from main() to the window shown: %.1f ms\n",
              std::chrono::duration<double, std::milli>(shown - begin).count());
  if (fill) {
    FillList(form);
    form.Edit2->setText(QStringLiteral("2,5"));
    form.Button2Click();
    form.Button4Click();
    QTest::qWait(50);
  }
  return 0;
}

}  // namespace

}  // namespace statistika::ui

int main(int argc, char** argv) {
  const auto begin = std::chrono::steady_clock::now();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window reads "uvod.txt" from the working directory.
  QTemporaryDir dir;
  if (!dir.isValid() || !QFile::copy(QStringLiteral(SAMPLE_INTRO), dir.filePath("uvod.txt")) ||
      !QDir::setCurrent(dir.path())) {
    std::fputs("cannot prepare a working directory with uvod.txt\n", stderr);
    return 1;
  }
  // The windows' recovery copies go there too, never into the user's state folder.
  qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path()));
  // The program itself is started without arguments: the bench's own one is not passed on.
  if (argc == 2 && std::string_view(argv[1]) == "--start-once")
    return statistika::ui::StartOnce(1, argv, begin, false);
  if (argc == 2 && std::string_view(argv[1]) == "--full-once")
    return statistika::ui::StartOnce(1, argv, begin, true);

  statistika::ui::TApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
