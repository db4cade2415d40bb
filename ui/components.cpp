// SPDX-License-Identifier: MIT
#include "ui/components.h"

#include <QAccessible>
#include <QContextMenuEvent>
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

void TImage::ShowChart(charts::ChartDrawing drawing, const std::string& description) {
  drawing_ = std::move(drawing);
  Render();
  update();
  const QString text = QString::fromStdString(description);
  if (text == accessibleDescription()) return;
  setAccessibleDescription(text);
  // A screen reader that listens learns of the new chart at once.
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void TImage::Render() { picture_ = charts::ChartImage(drawing_, devicePixelRatioF()); }

void TImage::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  // The window went to a screen of another ratio.
  if (picture_->devicePixelRatio() != devicePixelRatioF()) Render();
  QPainter painter(this);
  painter.drawImage(0, 0, *picture_);
}

void TImage::contextMenuEvent(QContextMenuEvent* event) {
  if (!picture_) return;
  ShowChartMenu(*this, event->globalPos(), drawing_, askFile_);
}

}  // namespace statistika::ui
