// SPDX-License-Identifier: MIT
#include "print/page_chart.h"

#include <QPainter>
#include <QPicture>
#include <QRectF>

#include "charts/chart_font.h"
#include "charts/chart_geometry.h"
#include "charts/painter_canvas.h"

namespace statistika::print {

namespace {

// The chart recorded as painter commands, which a page plays back as vectors. The painter canvas
// takes its device at kDotsPerInch; a plain QPicture would take the screen's resolution, which
// would make the labels larger or smaller against the bars on another desktop.
class ChartRecording final : public QPicture {
 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return charts::kDotsPerInch;
      default:
        return QPicture::metric(metric);
    }
  }
};

}  // namespace

void DrawChartOnPage(QPainter& painter, const QRectF& target, const charts::ChartDrawing& drawing) {
  ChartRecording recording;
  {
    charts::PainterCanvas canvas(recording, charts::kSurfaceWidth, charts::kSurfaceHeight, 1);
    drawing(canvas);
  }
  painter.save();
  // The surface's edge cuts what runs past it (a long label), as on the screen.
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  painter.scale(target.width() / charts::kSurfaceWidth, target.height() / charts::kSurfaceHeight);
  // A picture plays back scaled from the screen's resolution to the device's; the chart's surface
  // pixels are the page's already.
  const QPicture plain;
  painter.scale(static_cast<double>(plain.logicalDpiX()) / painter.device()->logicalDpiX(),
                static_cast<double>(plain.logicalDpiY()) / painter.device()->logicalDpiY());
  painter.drawPicture(0, 0, recording);
  painter.restore();
}

}  // namespace statistika::print
