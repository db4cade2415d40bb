// SPDX-License-Identifier: MIT
// Tables into the window: a pasted table of 10,000 rows and 5 columns, an English CSV file and
// workbooks (.ods, .xlsx) of 10,000 rows opened, each to the dialog «Vyberte sloupec» shown and to
// the list shown with the column selected at first (Enter).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "core/item_list.h"
#include "ui/Unit1.h"
#include "ui/table_choice.h"
#include "workbook_writer.h"

namespace statistika::ui {

namespace {

using Clock = std::chrono::steady_clock;

using bench::kTableRows;

// Answers the table dialog as soon as it shows: notes when, and then takes the column
// selected at first (Enter) or cancels (Escape).
class DialogAnswer : public QObject {
 public:
  explicit DialogAnswer(Qt::Key key) : key_(key) { qApp->installEventFilter(this); }
  std::optional<Clock::time_point> Shown() const { return shown_; }
  void Arm() { shown_.reset(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || shown_) return false;
    auto* dialog = dynamic_cast<TTableChoiceDialog*>(watched);
    if (dialog == nullptr) return false;
    shown_ = Clock::now();
    QTimer::singleShot(0, dialog, [dialog, key = key_] { QTest::keyClick(dialog, key); });
    return false;
  }

 private:
  Qt::Key key_;
  std::optional<Clock::time_point> shown_;
};

// /0: from the paste to the dialog shown; /1: to the list of 10,000 items shown.
void BM_PasteTable(benchmark::State& state) {
  const QString table = bench::PastedTable();
  const bool toList = state.range(0) == 1;
  DialogAnswer answer(toList ? Qt::Key_Return : Qt::Key_Escape);
  for (auto _ : state) {
    TForm1 form;
    answer.Arm();
    const Clock::time_point start = Clock::now();
    form.PasteList(table);
    const Clock::time_point end = toList ? Clock::now() : answer.Shown().value_or(start);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!answer.Shown()) state.SkipWithError("no dialog");
    if (toList && form.List().Count() != kTableRows)
      state.SkipWithError("the column was not added");
  }
  state.SetLabel(toList ? "to the list shown" : "to the dialog shown");
}
BENCHMARK(BM_PasteTable)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// /0, /1: an English CSV file to the dialog, to the list of a column.
void BM_OpenCsv(benchmark::State& state) {
  const bool toList = state.range(0) == 1;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tabulka.csv"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bench::EnglishCsv()) < 0)
    state.SkipWithError("not written");
  file.close();
  DialogAnswer answer(toList ? Qt::Key_Return : Qt::Key_Escape);
  for (auto _ : state) {
    TForm1 form;
    answer.Arm();
    const Clock::time_point start = Clock::now();
    form.OpenListFile(path);
    const Clock::time_point end = toList ? Clock::now() : answer.Shown().value_or(start);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!answer.Shown()) state.SkipWithError("no dialog");
    if (toList && form.List().Count() != kTableRows) state.SkipWithError("the list was not opened");
  }
  state.SetLabel(toList ? "to the list shown" : "to the dialog shown");
}
BENCHMARK(BM_OpenCsv)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// /0, /1: an .ods to the dialog, to the list; /2, /3: an .xlsx.
void BM_OpenWorkbook(benchmark::State& state) {
  const bool xlsx = state.range(0) >= 2;
  const bool toList = state.range(0) % 2 == 1;
  QTemporaryDir dir;
  const QString path = bench::WriteWorkbook(dir, xlsx);
  DialogAnswer answer(toList ? Qt::Key_Return : Qt::Key_Escape);
  for (auto _ : state) {
    TForm1 form;
    answer.Arm();
    const Clock::time_point start = Clock::now();
    form.OpenListFile(path);
    const Clock::time_point end = toList ? Clock::now() : answer.Shown().value_or(start);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!answer.Shown()) state.SkipWithError("no dialog");
    if (toList && form.List().Count() != kTableRows) state.SkipWithError("the list was not opened");
  }
  state.SetLabel(
      QStringLiteral("%1, %2 kB, %3")
          .arg(xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".ods"))
          .arg(QFile(path).size() / 1024)
          .arg(toList ? QStringLiteral("to the list shown") : QStringLiteral("to the dialog shown"))
          .toStdString());
}
BENCHMARK(BM_OpenWorkbook)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace statistika::ui
