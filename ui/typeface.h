// SPDX-License-Identifier: MIT
// The typeface the window is designed for.
#pragma once

namespace statistika::ui {

// Makes "Tahoma" a family the program can use: an installed Tahoma as it is; otherwise the
// free Tahoma and Tahoma Bold with the same metrics from Debian's fonts-wine, which lie outside
// the system's font path (the bold one with its strokes thickened as drawn); without either, the
// condensed DejaVu face, whose widths come closest.
// Called once, by the application object as it is made.
void ProvideDesignedTypeface();

}  // namespace statistika::ui
