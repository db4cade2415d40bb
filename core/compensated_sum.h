// SPDX-License-Identifier: MIT
// A sum in extended precision that also keeps what each addition rounded away, so that 10,000
// terms come out as exact as one, and the sum and the mean can be rounded to double once.
#pragma once

#include "core/extended.h"

namespace statistika::core {

// A value held as its rounding to extended and the exact remainder that the rounding left.
struct RoundedWithRest {
  Extended value;
  Extended rest;
};

// Knuth's TwoSum: a + b rounded, and its rounding error, exact in extended, found without
// comparing the operands, so that a loop of additions has no branch.
inline RoundedWithRest TwoSum(Extended a, Extended b) {
  const Extended sum = a + b;
  const Extended bPart = sum - a;
  const Extended aPart = sum - bPart;
  return {sum, (a - aPart) + (b - bPart)};
}

class CompensatedSum {
 public:
  void Add(Extended term) {
    const RoundedWithRest sum = TwoSum(sum_, term);
    sum_ = sum.value;
    lost_ += sum.rest;
  }

  // The sum, and the sum divided by count, in extended and ready for a rounding to double that
  // comes out as if the true value were rounded once.
  Extended SumForDouble() const;
  Extended MeanForDouble(Extended count) const;

 private:
  Extended sum_ = 0;
  Extended lost_ = 0;
};

}  // namespace statistika::core
