// SPDX-License-Identifier: MIT
// The typeface and size of the charts' labels.
#pragma once

#include <QFont>

namespace statistika::charts {

// The application's typeface, which the window sets to its own, at the window's 8 points: 11
// pixels on the 96 pixels per inch the window is designed for.
inline constexpr int kLabelPixels = 11;
// The resolution every chart output is made at, so that a point size gives exact pixels.
inline constexpr int kDotsPerInch = 96;

// The label font kLabelPixels × scale pixels high (a fractional size included) on a device of
// kDotsPerInch. Needs the application object.
QFont LabelFont(double scale);

}  // namespace statistika::charts
