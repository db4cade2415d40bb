// SPDX-License-Identifier: MIT
// The item commands, the chart toggle and the recalculation that follows every change of a
// non-empty list.
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

#include "charts/chart_description.h"
#include "charts/histogram_chart.h"
#include "charts/value_chart.h"
#include "core/number_text.h"
#include "ui/Unit1.h"
#include "ui/components.h"
#include "ui/field_text.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

QString QText(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void TForm1::ShowCurrentItem() {
  SetFieldText(*Edit1, QText(list_.PositionText()));
  SetFieldText(*Edit2, QText(list_.CurrentValueText()));
}

void TForm1::ChangeList(std::string_view notDone, const std::function<void()>& change,
                        std::unique_ptr<ListStep> step) {
  // The figures too: the summary may have been written before the histogram overflowed.
  const auto listBefore = std::make_unique<const core::ItemList>(list_);
  const core::Statistics statsBefore = stats_;
  try {
    change();
    if (list_.Count() > 0) ComputeFigures();
  } catch (const core::FigureOverflow& overflow) {
    list_ = *listBefore;
    stats_ = statsBefore;
    ShowCurrentItem();
    throw core::FigureOverflow(std::string(overflow.what()) + ", " + std::string(notDone));
  }
  if (step) Record(step.release());
  // Shown after the step is recorded: a missing introductory text ends the showing, not the
  // change.
  if (list_.Count() > 0) {
    ShowFigures();
  } else {
    ShowEmptyList();
  }
}

void TForm1::FocusValueField() {
  Edit2->setFocus(Qt::OtherFocusReason);
  // Selected from its end back to its start: the field keeps showing the value's first digits.
  const auto length = static_cast<int>(Edit2->text().size());
  Edit2->setSelection(length, -length);
}

void TForm1::Button1Click() {
  // An item of 0 at the end changes no figure of the list beyond the largest item's magnitude,
  // so appending never overflows.
  const int currentBefore = list_.Current();
  if (list_.Count() >= core::ItemList::kCapacity) {
    ShowWarningBox(QStringLiteral("POZOR, seznam je plný, další položku nelze přidat!"));
    return;
  }
  ChangeList(
      "položka nebyla přidána",
      [this] {
        list_.Append();
        ShowCurrentItem();
        FocusValueField();
      },
      std::make_unique<AppendStep>(list_, Refresher(), currentBefore));
}

void TForm1::Button2Click() {
  if (list_.Count() < 1) {
    SetFieldText(*Edit2, QStringLiteral("---"));
    return;
  }
  const std::optional<double> value = core::ParseValueText(Edit2->text().toStdString());
  if (!value) {
    ShowWarningBox(QStringLiteral("POZOR, výraz není reálné číslo, hodnota nebyla změněna!"));
    SetFieldText(*Edit2, QText(list_.CurrentValueText()));
    return;
  }
  const int position = list_.Current();
  const double before = list_.Value(position);
  // The same value again changes nothing that could be taken back.
  std::unique_ptr<ListStep> step;
  if (std::bit_cast<std::uint64_t>(before) != std::bit_cast<std::uint64_t>(*value)) {
    step = std::make_unique<StoreStep>(list_, Refresher(), position, before, *value);
  }
  ChangeList(
      "položka nebyla uložena",
      [&] {
        list_.StoreCurrent(*value);
        SetFieldText(*Edit2, QText(list_.CurrentValueText()));
      },
      std::move(step));
}

void TForm1::Button3Click() {
  if (list_.Count() == 0) {
    ShowEmptyList();
    return;
  }
  const int position = list_.Current();
  ChangeList(
      "položka nebyla odebrána",
      [this] {
        list_.RemoveCurrent();
        ShowCurrentItem();
      },
      std::make_unique<RemoveStep>(list_, Refresher(), position, list_.Value(position)));
}

void TForm1::ReplaceList(std::vector<double> items) {
  const std::span<const double> old = list_.Items();
  const bool same =
      std::equal(old.begin(), old.end(), items.begin(), items.end(), [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
      });
  std::unique_ptr<ListStep> step;
  if (!same) {
    step = std::make_unique<ReplaceListStep>(
        list_, Refresher(), std::vector<double>(old.begin(), old.end()), list_.Current(), items);
  }
  ChangeList(
      "seznam nebyl otevřen",
      [&] {
        list_.Assign(items, static_cast<int>(items.size()));
        ShowCurrentItem();
      },
      std::move(step));
}

// While a held button repeats, the keyboard stays on it: a button that loses the keyboard lets
// go. The click of its release brings up the value field.
void TForm1::BitBtn1Click() {
  list_.StepUp();
  ShowCurrentItem();
  if (!BitBtn1->isDown()) FocusValueField();
}

void TForm1::BitBtn2Click() {
  list_.StepDown();
  ShowCurrentItem();
  if (!BitBtn2->isDown()) FocusValueField();
}

void TForm1::Edit2ItemKey(ItemKey key) {
  switch (key) {
    case ItemKey::Up:
      BitBtn1Click();
      return;
    case ItemKey::Down:
      BitBtn2Click();
      return;
    case ItemKey::First:
      list_.SetCurrent(1);
      break;
    case ItemKey::Last:
      list_.SetCurrent(list_.Count());
      break;
  }
  ShowCurrentItem();
  FocusValueField();
}

void TForm1::Button5Click() {
  // The caption names the chart a press switches to. From any other caption (a start-up that
  // ended early) a press selects the histogram.
  bool switchedToValues = false;
  if (Button5->text() == QString::fromUtf8(kShowValuesCaption)) {
    Button5->setText(QString::fromUtf8(kShowHistogramCaption));
    if (list_.Count() > 0) DrawValueChart();
    switchedToValues = true;
  }
  if (!(Button5->text() == QString::fromUtf8(kShowHistogramCaption) && switchedToValues)) {
    Button5->setText(QString::fromUtf8(kShowValuesCaption));
    if (list_.Count() > 0) DrawHistogramChart();
  }
}

void TForm1::Recalculate() {
  ComputeFigures();
  ShowFigures();
}

void TForm1::ComputeFigures() {
  core::ComputeSummary(list_, stats_);
  core::ComputeHistogram(list_, stats_);
}

void TForm1::ShowFigures() {
  const core::Statistics& stats = stats_;
  SetFieldText(*Edit3, QText(core::FormatNumber(stats.Sum)));
  SetFieldText(*Edit4, QText(core::FormatNumber(stats.Mean)));
  SetFieldText(*Edit6, QText(core::FormatNumber(stats.Minimum)));
  SetFieldText(*Edit7, QText(core::FormatNumber(stats.Maximum)));
  SetFieldText(*Edit5, QText(core::GeometricMeanText(stats)));
  SetFieldText(*Edit9, QText(core::ModusText(stats)));
  SetFieldText(*Edit8, QText(core::FormatNumber(stats.Median)));

  const QString mode = Button5->text();
  if (mode == QString::fromUtf8(kShowValuesCaption)) {
    DrawHistogramChart();
  } else if (mode == QString::fromUtf8(kShowHistogramCaption)) {
    DrawValueChart();
  }
  // The text panel returns to the introductory text, replacing an item report.
  LoadIntroText();
}

void TForm1::ShowEmptyList() {
  for (QLineEdit* result : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9}) {
    SetFieldText(*result, QStringLiteral("---"));
  }
  Image1->Clear();
}

// Each drawing keeps the list and the figures it was made from, so that the chart saved or copied
// later is the one on the screen, whatever the list has become since.
void TForm1::DrawValueChart() {
  Image1->ShowChart([list = list_, stats = stats_](
                        charts::Canvas& canvas) { charts::DrawValueChart(canvas, list, stats); },
                    charts::ValueChartDescription(list_, stats_));
}

void TForm1::DrawHistogramChart() {
  Image1->ShowChart(
      [list = list_, stats = stats_](charts::Canvas& canvas) {
        charts::DrawHistogramChart(canvas, list, stats);
      },
      charts::HistogramDescription(stats_));
}

}  // namespace statistika::ui
