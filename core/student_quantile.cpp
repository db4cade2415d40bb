// SPDX-License-Identifier: MIT
#include "core/student_quantile.h"

#include <boost/math/distributions/students_t.hpp>

namespace statistika::core {

Extended StudentUpperQuantile(Extended tail, unsigned long degreesOfFreedom) {
  const boost::math::students_t_distribution<Extended> distribution(
      static_cast<Extended>(degreesOfFreedom));
  return boost::math::quantile(boost::math::complement(distribution, tail));
}

}  // namespace statistika::core
