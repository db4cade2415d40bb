// SPDX-License-Identifier: MIT
#include "ui/components.h"

#include <QPainter>
#include <QStyleOptionButton>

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

TBlinkButton::TBlinkButton(QWidget* parent) : QPushButton(parent) {}

void TBlinkButton::SetGreyed(bool greyed) {
  if (greyed == greyed_) return;
  greyed_ = greyed;
  update();
}

// The style paints a greyed button from the state and colours of a disabled one, so that it
// looks exactly like one in every style; focus and a press still show, as they belong to an
// enabled button.
void TBlinkButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  if (!greyed_) return;
  option->state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver);
  option->palette.setCurrentColorGroup(QPalette::Disabled);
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
