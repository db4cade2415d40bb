// SPDX-License-Identifier: MIT
// The item commands, the chart toggle and the recalculation that follows every change of a
// non-empty list.
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "charts/histogram_chart.h"
#include "charts/value_chart.h"
#include "core/number_text.h"
#include "ui/Unit1.h"
#include "ui/components.h"
#include "ui/field_text.h"
#include "ui/message_boxes.h"

namespace charts = statistika::charts;

namespace {

QString QText(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void TForm1::ShowCurrentItem() {
  SetFieldText(*Edit1, QText(Unit1::List.PositionText()));
  SetFieldText(*Edit2, QText(Unit1::List.CurrentValueText()));
}

void TForm1::UndoOnOverflow(std::string_view notDone, const std::function<void()>& change) {
  // The figures too: the summary may have been written before the histogram overflowed.
  const auto listBefore = std::make_unique<const core::ItemList>(Unit1::List);
  const core::Statistics statsBefore = Unit1::Stats;
  try {
    change();
  } catch (const core::FigureOverflow& overflow) {
    Unit1::List = *listBefore;
    Unit1::Stats = statsBefore;
    ShowCurrentItem();
    throw core::FigureOverflow(std::string(overflow.what()) + ", " + std::string(notDone));
  }
}

void TForm1::Button1Click() {
  // An item of 0 at the end changes no figure of the list beyond the largest item's magnitude,
  // so appending needs no undo.
  if (!Unit1::List.Append()) {
    ShowWarningBox(QStringLiteral("POZOR, seznam je plný, další položku nelze přidat!"));
    return;
  }
  ShowCurrentItem();
  Recalculate();
}

void TForm1::Button2Click() {
  if (Unit1::List.Count() < 1) {
    SetFieldText(*Edit2, QStringLiteral("---"));
    return;
  }
  if (const std::optional<double> value = core::ParseValueText(Edit2->text().toStdString())) {
    UndoOnOverflow("položka nebyla uložena", [&] {
      Unit1::List.StoreCurrent(*value);
      SetFieldText(*Edit2, QText(Unit1::List.CurrentValueText()));
      Recalculate();
    });
  } else {
    ShowWarningBox(QStringLiteral("POZOR, výraz není reálné číslo, hodnota nebyla změněna!"));
    SetFieldText(*Edit2, QText(Unit1::List.CurrentValueText()));
  }
}

void TForm1::Button3Click() {
  UndoOnOverflow("položka nebyla odebrána", [this] {
    if (Unit1::List.Count() > 0) {
      Unit1::List.RemoveCurrent();
      ShowCurrentItem();
    }
    // An emptied list keeps its last figures in the result fields and its value chart.
    if (Unit1::List.Count() > 0) {
      Recalculate();
    } else {
      DrawValueChart();
    }
  });
}

void TForm1::BitBtn1Click() {
  Unit1::List.StepUp();
  ShowCurrentItem();
}

void TForm1::BitBtn2Click() {
  Unit1::List.StepDown();
  ShowCurrentItem();
}

void TForm1::Button5Click() {
  // The caption names the chart a press switches to. From any other caption (a start-up that
  // ended early) a press selects the histogram.
  bool switchedToValues = false;
  if (Button5->text() == QString::fromUtf8(kShowValuesCaption)) {
    Button5->setText(QString::fromUtf8(kShowHistogramCaption));
    if (Unit1::List.Count() > 0) DrawValueChart();
    switchedToValues = true;
  }
  if (!(Button5->text() == QString::fromUtf8(kShowHistogramCaption) && switchedToValues)) {
    Button5->setText(QString::fromUtf8(kShowValuesCaption));
    if (Unit1::List.Count() > 0) DrawHistogramChart();
  }
}

void TForm1::Recalculate() {
  core::ComputeSummary(Unit1::List, Unit1::Stats);
  core::ComputeHistogram(Unit1::List, Unit1::Stats);

  const core::Statistics& stats = Unit1::Stats;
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

void TForm1::DrawValueChart() {
  charts::DrawValueChart(Image1->Surface(), Unit1::List, Unit1::Stats);
  Image1->Changed();
}

void TForm1::DrawHistogramChart() {
  charts::DrawHistogramChart(Image1->Surface(), Unit1::List, Unit1::Stats);
  Image1->Changed();
}
