// SPDX-License-Identifier: MIT
// A sum in extended precision that also keeps what each addition rounded away (Neumaier's
// compensated summation), so that 10,000 terms come out as exact as one.
#pragma once

#include <cmath>

#include "core/extended.h"

namespace statistika::core {

class CompensatedSum {
 public:
  void Add(Extended term) {
    const Extended sum = sum_ + term;
    // The rounding error of the addition is exact in extended; the larger operand keeps it.
    lost_ += std::fabs(sum_) >= std::fabs(term) ? (sum_ - sum) + term : (term - sum) + sum_;
    sum_ = sum;
  }

  // The sum rounded once.
  Extended Value() const { return sum_ + lost_; }
  // The sum divided by count, with the rounding error of the sum kept apart until the end.
  Extended DividedBy(Extended count) const { return sum_ / count + lost_ / count; }

 private:
  Extended sum_ = 0;
  Extended lost_ = 0;
};

}  // namespace statistika::core
