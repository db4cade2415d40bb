// SPDX-License-Identifier: MIT
// The program's own small pictures: the window icon and the arrows of the two step buttons.
// They are drawn here rather than shipped as files, so they need no font and no resource.
#pragma once

#include <QIcon>
#include <QImage>

namespace statistika::ui {

// Two black capital letters "ST" on a yellow disc over a blue ground, size × size pixels,
// 32-bit colour with transparency. Sharpest at multiples of 16 pixels.
QImage DrawProgramIcon(int size);
// The window icon in its two sizes, 16 and 32 pixels.
QIcon ProgramIcon();

enum class ArrowDirection { Up, Down };
// A red arrow on a transparent 16 × 16 ground.
QIcon ArrowGlyph(ArrowDirection direction);

}  // namespace statistika::ui
