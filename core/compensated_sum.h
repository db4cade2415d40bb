// SPDX-License-Identifier: MIT
// A sum in extended precision that also keeps what each addition rounded away, so that 10,000
// terms come out as exact as one, and the sum and the mean can be rounded to double once.
#pragma once

#include "core/extended.h"

namespace statistika::core {

class CompensatedSum {
 public:
  // Knuth's TwoSum: the rounding error of the addition, exact in extended, found without
  // comparing the operands, so a loop of additions has no branch.
  void Add(Extended term) {
    const Extended sum = sum_ + term;
    const Extended termPart = sum - sum_;
    const Extended sumPart = sum - termPart;
    lost_ += (sum_ - sumPart) + (term - termPart);
    sum_ = sum;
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
