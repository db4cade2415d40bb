// SPDX-License-Identifier: MIT
#include "core/student_quantile.h"

#include <boost/math/distributions/students_t.hpp>

#include "core/item_list.h"
#include "core/student_quantile_table.h"

namespace statistika::core {

static_assert(kStudentQuantileMantissas.size() == ItemList::kCapacity - 1,
              "the table of quantiles covers every count of items");

long double StudentUpperQuantile(long double tail, unsigned long degreesOfFreedom) {
  const boost::math::students_t_distribution<long double> distribution(
      static_cast<long double>(degreesOfFreedom));
  return boost::math::quantile(boost::math::complement(distribution, tail));
}

BinaryQuantile IntervalQuantile(unsigned long degreesOfFreedom) {
  // The leading bit's exponent, 3 for t in [8, 16) down to 0 for t in [1, 2).
  int lead = 3;
  // t falls as the degrees of freedom grow, so each end passed halves the range t lies in; an end
  // itself still belongs to the higher exponent.
  for (const unsigned long end : kStudentQuantileExponentEnds) {
    if (degreesOfFreedom <= end) break;
    --lead;
  }
  // The mantissa's top bit is worth 2^63, so taking 63 off makes it worth 2^lead: t ≈ 12.7, for 1
  // degree, gets 3 − 63 = −60.
  return {kStudentQuantileMantissas[degreesOfFreedom - 1], lead - 63};
}

}  // namespace statistika::core
