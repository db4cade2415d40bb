// SPDX-License-Identifier: MIT
// The typeface the program is designed for: the window, the charts' labels and the printed
// description write in it.
#pragma once

class QFont;

namespace statistika::charts {

inline constexpr char kDesignedFamily[] = "Tahoma";

// A text too wide for its place is written in the face narrowed, in steps of kStretchStep, down
// to kNarrowestStretch per cent of its width at most; narrower, digits no longer read apart.
inline constexpr int kStretchStep = 5;
inline constexpr int kNarrowestStretch = 70;

// Makes "Tahoma" a family the program can use: an installed Tahoma as it is; otherwise the
// free Tahoma and Tahoma Bold with the same metrics from Debian's fonts-wine, which lie outside
// the system's font path (the bold one with its strokes thickened as drawn); without either, the
// condensed DejaVu face, whose widths come closest.
// Called once, by the application object as it is made.
void ProvideDesignedTypeface();

// Whether the font engine makes the font bold by thickening a lighter face's strokes, as it does
// with the free Tahoma Bold: the font asks for bold, and the face it gets is lighter.
bool EmboldenedByFontEngine(const QFont& font);

}  // namespace statistika::charts
