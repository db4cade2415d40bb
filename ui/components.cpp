// SPDX-License-Identifier: MIT
#include "ui/components.h"

#include <QPainter>

namespace statistika::ui {

TTimer::TTimer(int intervalMs, bool on, QObject* parent) : QTimer(parent) {
  setInterval(intervalMs);
  SetEnabled(on);
}

void TTimer::SetEnabled(bool on) {
  if (!on) {
    stop();
  } else if (!isActive()) {
    start();
  }
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

statistika::charts::RasterCanvas& TImage::Surface() {
  if (!surface_) surface_.emplace(width(), height());
  return *surface_;
}

void TImage::Clear() {
  surface_.emplace(width(), height());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (!surface_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, surface_->Image());
}

}  // namespace statistika::ui
