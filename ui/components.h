// SPDX-License-Identifier: MIT
// The components Qt does not offer as such: a timer that is switched on and off, a button whose
// caption blinks without the button ever going off, and the image control that shows the chart
// surface.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "charts/raster_canvas.h"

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

// Shows the chart surface. The surface comes into being on the first call of Surface(): white,
// of the control's size. Whoever draws on it calls Changed() so that the control repaints.
class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent);

  statistika::charts::RasterCanvas& Surface();
  // Null until the surface exists.
  const QImage* Picture() const { return surface_ ? &surface_->Image() : nullptr; }
  void Changed() { update(); }
  // The surface as it comes into being: white, with the canvas's first settings.
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<statistika::charts::RasterCanvas> surface_;
};

}  // namespace statistika::ui
