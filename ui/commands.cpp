// SPDX-License-Identifier: MIT
// The item commands, the chart toggle and the recalculation that follows every change of a
// non-empty list.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "charts/chart_description.h"
#include "charts/histogram_chart.h"
#include "charts/value_chart.h"
#include "core/list_number.h"
#include "core/number_text.h"
#include "ui/Unit1.h"
#include "ui/components.h"
#include "ui/field_text.h"
#include "ui/message_boxes.h"

namespace statistika::ui {

namespace {

QString QText(const std::string& utf8) { return QString::fromStdString(utf8); }

// What a field shows where there is no item or no figure.
const QString kNothing = QStringLiteral("---");

}  // namespace

void TForm1::ShowCurrentItem() {
  SetFieldText(*Edit1, QText(list_.PositionText()));
  SetFieldText(*Edit2, QText(list_.CurrentValueText()));
}

void TForm1::ShowNoItem() {
  SetFieldText(*Edit1, kNothing);
  // Empty, showing its greyed placeholder "---".
  SetFieldText(*Edit2, QString());
}

void TForm1::ShowCurrentOrNoItem() {
  if (list_.Count() > 0) {
    ShowCurrentItem();
  } else {
    ShowNoItem();
  }
}

void TForm1::EnableFigureCommands(bool enabled) {
  for (QAction* command : {CopyResultsAction, PrintAction, SavePdfAction}) {
    command->setEnabled(enabled);
  }
}

void TForm1::ChangeList(std::string_view notDone, const std::function<void()>& change,
                        std::unique_ptr<ListStep> step) {
  try {
    change();
    if (list_.Count() > 0) ComputeFigures();
  } catch (const core::FigureOverflow& overflow) {
    // The step knows what the change did and takes it back. The figures too: the summary may
    // have been written before the histogram overflowed. The list as it was had its figures,
    // and the copies that follow the list find them again from the few items that changed.
    // Without a step the change left the items as they were.
    if (step) step->TakeBack();
    if (list_.Count() > 0) ComputeFigures();
    ShowCurrentOrNoItem();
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
  const QString typed = Edit2->text();
  // An empty list's field stays empty, its placeholder shown, until something is typed into it.
  if (list_.Count() < 1 && typed.isEmpty()) return;
  // Read as a pasted number is, so that «1 234» is 1234 typed or pasted.
  const std::optional<double> value = core::ReadListNumber(typed.toStdString());
  if (!value) {
    ShowWarningBox(QStringLiteral("POZOR, výraz není reálné číslo, hodnota nebyla změněna!"));
    if (list_.Count() < 1) {
      ShowNoItem();
    } else {
      SetFieldText(*Edit2, QText(list_.CurrentValueText()));
    }
    return;
  }
  if (list_.Count() < 1) {
    StoreFirstItem(*value);
    return;
  }
  const int position = list_.Current();
  const double before = list_.Value(position);
  // The same value again changes nothing that could be taken back.
  std::unique_ptr<ListStep> step;
  if (!core::SameItems(std::span(&before, 1), std::span(&*value, 1))) {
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

void TForm1::StoreFirstItem(double value) {
  const std::vector<double> items{value};
  ChangeList(
      "položka nebyla uložena",
      [&] {
        list_.AppendAll(items);
        ShowCurrentItem();
      },
      std::make_unique<AppendColumnStep>(list_, Refresher(), list_.Current(), items));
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

void TForm1::ReplaceList(std::vector<double> items, ListDocument document) {
  const std::span<const double> old = list_.Items();
  const bool sameDocument =
      document.file == document_.file && document.heading == document_.heading;
  std::unique_ptr<ListStep> step;
  if (!core::SameItems(old, items) || !sameDocument) {
    step = std::make_unique<ReplaceListStep>(list_, Refresher(),
                                             std::vector<double>(old.begin(), old.end()),
                                             list_.Current(), items, document_, document_);
  }
  // The list as it is now is the one opened or begun, and its file holds it as last written.
  document.saved = step ? NextState() : CurrentState();
  document.write = fileWrites_.value(document.file);
  ChangeList(
      "seznam nebyl otevřen",
      [&] {
        list_.Assign(items, static_cast<int>(items.size()));
        document_ = std::move(document);
        ShowCurrentOrNoItem();
      },
      std::move(step));
  ShowTitle();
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
  SetFieldText(*Edit10, QText(core::SampleDeviationText(stats)));
  SetFieldText(*Edit11, QText(core::SampleVarianceText(stats)));
  EnableFigureCommands(true);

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
  for (QLineEdit* result : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11}) {
    SetFieldText(*result, kNothing);
  }
  EnableFigureCommands(false);
  Image1->Clear();
}

// Each drawing keeps what it draws, so that the chart saved or copied later is the one on the
// screen, whatever the list has become since: the items and three figures, or the bins.
void TForm1::DrawValueChart() {
  const std::span<const double> items = list_.Items();
  Image1->ShowChart([items = std::vector<double>(items.begin(), items.end()),
                     figures = charts::ValueChartFiguresOf(stats_)](
                        charts::Canvas& canvas) { charts::DrawValueChart(canvas, items, figures); },
                    charts::ValueChartDescription(list_, stats_));
}

void TForm1::DrawHistogramChart() {
  Image1->ShowChart([figures = charts::HistogramChartFiguresOf(list_, stats_)](
                        charts::Canvas& canvas) { charts::DrawHistogramChart(canvas, figures); },
                    charts::HistogramDescription(stats_));
}

}  // namespace statistika::ui
