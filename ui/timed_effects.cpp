// SPDX-License-Identifier: MIT
// The blink of the save button after every change of the value field, and the credit line.
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "ui/Unit1.h"
#include "ui/components.h"
#include "ui/layout.h"

namespace statistika::ui {

namespace {

// The window's font in the face "Courier New", drawn without smoothing so that every character
// is in exactly its colour.
const QFont& CreditFont() {
  static const QFont font = [] {
    QFont f = WindowFont();
    f.setFamilies({QStringLiteral("Courier New")});
    f.setStyleHint(QFont::TypeWriter);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
  }();
  return font;
}

QRect CreditCell(const CreditGlyph& glyph) {
  const QFontMetrics metrics(CreditFont());
  return {glyph.topLeft, QSize(metrics.horizontalAdvance(glyph.character), metrics.height())};
}

}  // namespace

void TForm1::Edit2Change() { Timer1->SetEnabled(true); }

// Every 100 ms while the blink lasts: the save button's caption goes grey and back. The button
// itself stays on, so that a click in the blink stores.
void TForm1::Timer1Timer() {
  Timer2->SetEnabled(true);
  Button2->SetGreyed(!Button2->Greyed());
}

// 500 ms after the blink's first tick: the blink ends with the caption in its colour.
void TForm1::Timer2Timer() {
  Timer2->SetEnabled(false);
  Timer1->SetEnabled(false);
  Button2->SetGreyed(false);
}

void TForm1::Timer3Timer() { StepCreditMarquee(); }

void TForm1::StepCreditMarquee() {
  const CreditGlyph& glyph = credit_.Step(width() + kFrameWidth, height() + kFrameHeight);
  update(CreditCell(glyph));
}

// The window's own painting keeps the credit characters written so far, each on the window's
// colour, so that they survive a repaint. Their colours come from the palette of the moment:
// a palette changed while the line is written repaints it in the new one.
void TForm1::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setFont(CreditFont());
  const QFontMetrics metrics(CreditFont());
  const QColor window = palette().color(QPalette::Window);
  for (const CreditGlyph& glyph : credit_.Written()) {
    if (!glyph.written) continue;
    const QRect cell = CreditCell(glyph);
    if (!event->rect().intersects(cell)) continue;
    painter.fillRect(cell, window);
    painter.setPen(glyph.shade == kTextShade ? palette().color(QPalette::WindowText)
                                             : CreditShadeColor(glyph.shade, window));
    painter.drawText(glyph.topLeft + QPoint(0, metrics.ascent()), QString(glyph.character));
  }
}

// A new size moves the line; what was written at the old place goes with the repaint.
void TForm1::resizeEvent(QResizeEvent* event) {
  credit_.ForgetWritten();
  QWidget::resizeEvent(event);
}

}  // namespace statistika::ui
