// SPDX-License-Identifier: MIT
// Where both charts put their bars, axis and labels, in pixels from the surface's top left
// corner. The charts are laid out for a surface of kSurfaceWidth × kSurfaceHeight; a larger
// output draws the same layout scaled.
#pragma once

#include "core/statistics.h"

namespace statistika::charts {

// The chart surface: the size of the image control that shows it.
inline constexpr int kSurfaceWidth = 342;
inline constexpr int kSurfaceHeight = 184;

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

// The bar positions the axis holds, position 0 included: bar 102 ends at the axis's right end.
inline constexpr int kAxisPositions = (kAxisRight - kAxisLeft) / kBarPitch;
static_assert(BarLeft(kAxisPositions) == kAxisRight);

// The histogram chart draws a bar for each bin, bins 1 to kDrawnBins.
inline constexpr int kDrawnBins = core::kBinCount;
static_assert(BarLeft(kDrawnBins) + kBarPitch <= kAxisRight);

// The value chart's ticks hang below the axis in the middle column of each position they mark:
// a long one at every labelled position (0 included), a middle one halfway between, a short one
// at each tenth of the way. With bars of kBarPitch the label step is 10 positions.
inline constexpr int kLongTickLength = 6;
inline constexpr int kMiddleTickLength = 4;
inline constexpr int kShortTickLength = 2;
inline constexpr int kShortTicksPerLabel = 10;
inline constexpr int kMiddleTicksPerLabel = 2;

// Tops of the label rows below the axis: the value chart's position labels at the long ticks,
// its count label under the last item, and the histogram chart's "min" and "max".
inline constexpr int kPositionLabelTop = 155;
inline constexpr int kCountLabelTop = 166;
inline constexpr int kRangeLabelTop = 153;
// The histogram chart's "max" stands near the axis's right end.
inline constexpr int kMaxLabelLeft = 320;
// The histogram chart writes the minimum's and the maximum's values under "min" and "max", in
// the row of the value chart's count label.
inline constexpr int kRangeValueTop = kCountLabelTop;
// The least room between two position labels.
inline constexpr int kLabelGap = 4;

// The value chart labels its maximum and mean lines in this column (or further left, to end at
// the axis's right end), this far above the line; a label below its line starts this far below
// it, leaving as many rows free as a label above does.
inline constexpr int kLevelLabelLeft = 250;
inline constexpr int kLevelLabelRise = 15;
inline constexpr int kLevelLabelDrop = 3;

// The histogram chart writes what its fullest bin holds at the top left, above the bars.
inline constexpr int kPeakLabelTop = kBaseline - kFullHeight - kLevelLabelRise;

// The box plot stands in a band above that label, on the histogram's horizontal scale: the
// minimum at the left edge of bar 1, the maximum at the right edge of the last bar.
inline constexpr int kScaleLeft = BarLeft(1);
inline constexpr int kScaleWidth = kDrawnBins * kBarPitch;
// The box's rows [top, bottom), the whiskers' row in its middle, their end caps' rows, and the
// outliers' marks, squares of kOutlierMarkSize around the whiskers' row.
inline constexpr int kBoxTop = 10;
inline constexpr int kBoxBottom = 27;
inline constexpr int kWhiskerRow = (kBoxTop + kBoxBottom - 1) / 2;
inline constexpr int kWhiskerCapTop = kBoxTop + 3;
inline constexpr int kWhiskerCapBottom = kBoxBottom - 3;
inline constexpr int kOutlierMarkSize = 5;
static_assert(kBoxBottom <= kPeakLabelTop);

}  // namespace statistika::charts
