// SPDX-License-Identifier: MIT
// The contrast between two colours as the Web Content Accessibility Guidelines (WCAG 2) measure
// it, by which the window keeps its texts readable on whatever palette the desktop gives it.
#pragma once

#include <QColor>

namespace statistika::ui {

// Text and its background: at least this for ordinary text (level AA)…
inline constexpr double kTextContrast = 4.5;
// …and for the large or decorative text of the credit line.
inline constexpr double kDecorationContrast = 3.0;

// The colour's relative luminance, 0 for black to 1 for white.
double RelativeLuminance(const QColor& color);

// From 1 (the same luminance) to 21 (black and white), whichever of the two is lighter.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace statistika::ui
