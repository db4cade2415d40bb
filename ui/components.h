// SPDX-License-Identifier: MIT
// The components Qt does not offer as such: a timer that is switched on and off, a button whose
// caption blinks without the button ever going off, and the image control that shows the chart.
#pragma once

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "charts/chart_description.h"
#include "charts/chart_picture.h"
#include "ui/chart_menu.h"

namespace statistika::ui {

// A timer that is either on or off. Switching on a timer that is already on leaves its interval
// running: QTimer::start would begin the interval anew, and a blink that is re-triggered while
// it runs must not last longer.
class TTimer : public QTimer {
 public:
  TTimer(int intervalMs, bool on, QObject* parent);

  void SetEnabled(bool on);
};

// A push button whose caption can be greyed exactly as a disabled button's is, while the button
// stays enabled: it takes every click and keeps its place in the tab order. A blink that
// disabled the button would throw away the clicks that fall into it.
class TBlinkButton : public QPushButton {
 public:
  explicit TBlinkButton(QWidget* parent);

  void SetGreyed(bool greyed);
  bool Greyed() const { return greyed_; }

 protected:
  void initStyleOption(QStyleOptionButton* option) const override;

 private:
  bool greyed_ = false;
};

// Shows the chart at the screen's device pixel ratio: as the exact raster at 1, drawn anew at
// the ratio's size otherwise. The window hands over each chart as its drawing, which the control
// keeps to draw it again when the ratio changes, and which its context menu saves or copies as a
// picture. Until the surface exists the control shows nothing; then it is white until a chart.
// Each chart comes with its description (UTF-8), which screen readers read as the control's.
class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent);

  void ShowChart(charts::ChartDrawing drawing, const std::string& description);
  // The surface as it comes into being, and as an empty list leaves it: white.
  void Clear() {
    ShowChart([](charts::Canvas&) {}, charts::kEmptyChartDescription);
  }
  // What the screen shows, at the device pixel ratio it keeps; null until the surface exists.
  const QImage* Picture() const { return picture_ ? &*picture_ : nullptr; }
  // Asks in place of the save dialog, for the tests.
  void SetFileQuestion(ChartFileQuestion question) { askFile_ = std::move(question); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Render();

  charts::ChartDrawing drawing_;
  std::optional<QImage> picture_;
  ChartFileQuestion askFile_ = [](QWidget& parent) {
    return AskChartFile(parent, QDir::homePath());
  };
};

}  // namespace statistika::ui
