// SPDX-License-Identifier: MIT
// Where both charts put their bars, axis and labels, in pixels from the surface's top left
// corner. The surface is 342 × 184; the charts draw for that size and do not scale.
#pragma once

namespace statistika::charts {

// The axis is the row the bars stand on; it runs from its left end up to, not including, its
// right end.
inline constexpr int kBaseline = 150;
inline constexpr int kAxisLeft = 30;
inline constexpr int kAxisRight = 339;

// Bars are this wide and follow each other without a gap: bar 1 starts 3 pixels into the axis.
inline constexpr int kBarPitch = 3;
// The height of a bar for the maximum, or for a bin that holds every item.
inline constexpr int kFullHeight = 100;

// The left edge of bar (or tick) position n: position 0 is the axis's start.
constexpr int BarLeft(int n) { return kBarPitch * n + kAxisLeft; }

// The value chart's ticks hang below the axis in the middle column of each bar position: a long
// one every 10 positions (0 included), a middle one every 5, a short one elsewhere.
inline constexpr int kLongTickEvery = 10;
inline constexpr int kMiddleTickEvery = 5;
inline constexpr int kLongTickLength = 6;
inline constexpr int kMiddleTickLength = 4;
inline constexpr int kShortTickLength = 2;

// Tops of the label rows below the axis: the value chart's position labels at the long ticks,
// its count label under the last bar, and the histogram chart's "min" and "max".
inline constexpr int kPositionLabelTop = 155;
inline constexpr int kCountLabelTop = 166;
inline constexpr int kRangeLabelTop = 153;
// The histogram chart's "max" stands near the axis's right end.
inline constexpr int kMaxLabelLeft = 320;

// The value chart labels its maximum and mean lines in this column, this far above the line.
inline constexpr int kLevelLabelLeft = 250;
inline constexpr int kLevelLabelRise = 15;

}  // namespace statistika::charts
