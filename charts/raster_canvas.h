// SPDX-License-Identifier: MIT
// The canvas on a QImage: what the window shows.
#pragma once

#include <QImage>

#include "charts/canvas.h"

class RasterCanvas : public Canvas {
public:
  // A white surface with a white brush, a solid black pen and the interface font of 8 points.
  RasterCanvas(int width, int height);

  const QImage& Image() const { return image_; }

  // Canvas operations: see charts/canvas.h (to be implemented).
};
