// SPDX-License-Identifier: MIT
// A figure that may have no meaning for the list, or no double to hold it.
#pragma once

#include <string>

namespace statistika::core {

enum class FigureStatus {
  Meaningless,  // «nemá smysl»: too few items, or every item equal
  Value,
  OutOfRange,  // «mimo rozsah»: beyond the largest double, or not 0 but below the smallest
};

struct FigureValue {
  FigureStatus status = FigureStatus::Meaningless;
  double value = 0;
};

// The figure's value as the window writes it, or the word for its status.
std::string FigureValueText(const FigureValue& figure);

// The rounded value of a figure, out of range when it is infinite or when it rounded to 0 from an
// exact value that is not.
FigureValue FittedFigure(double rounded, bool exactlyZero);

}  // namespace statistika::core
