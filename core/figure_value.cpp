// SPDX-License-Identifier: MIT
#include "core/figure_value.h"

#include <cmath>

#include "core/number_text.h"

namespace statistika::core {

// Words a figure by its status, which FittedFigure sets from the rounded result; the number is
// read only under Value.
std::string FigureValueText(const FigureValue& figure) {
  switch (figure.status) {
    case FigureStatus::Meaningless:
      return "nemá smysl";
    case FigureStatus::OutOfRange:
      return "mimo rozsah";
    case FigureStatus::Value:
      break;
  }
  return FormatNumber(figure.value);
}

FigureValue FittedFigure(double rounded, bool exactlyZero) {
  // Infinity of either sign is caught; 0 with exactlyZero true passes on as Value 0.
  if (std::isinf(rounded) || (rounded == 0 && !exactlyZero)) return {FigureStatus::OutOfRange, 0};
  return {FigureStatus::Value, rounded};
}

}  // namespace statistika::core
