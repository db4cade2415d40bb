// SPDX-License-Identifier: MIT
// Writes core/student_quantile_table.h: the quantiles that the confidence interval takes, from
// Boost.Math in x86's 80-bit extended precision, as the program computed them before it kept
// them in a table. Run on x86-64, where long double has a 64-bit mantissa:
//   build/tests/core/make_student_quantile_table > core/student_quantile_table.h
//   clang-format-14 -i core/student_quantile_table.h
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/item_list.h"
#include "core/student_quantile.h"

int main() {
  using statistika::core::ItemList;
  using statistika::core::kInterval95Tail;
  using statistika::core::StudentUpperQuantile;
  if (std::numeric_limits<long double>::digits != 64) {
    std::fputs("The table is made where long double has a 64-bit mantissa (x86-64).\n", stderr);
    return 1;
  }
  constexpr unsigned long kDegrees = ItemList::kCapacity - 1;
  std::printf(
      "// SPDX-License-Identifier: MIT\n"
      "// Made by tests/core/make_student_quantile_table.cpp; not to be edited by hand.\n"
      "#pragma once\n\n"
      "#include <array>\n#include <cstdint>\n\n"
      "namespace statistika::core {\n\n"
      "// The 97.5 %% quantile of Student's t for 1 to %lu degrees of freedom, each the 64-bit\n"
      "// mantissa of t × 2^(63 − e) with e the exponent of t's leading bit (see\n"
      "// kStudentQuantileExponentEnds).\n"
      "inline constexpr std::array<std::uint64_t, %lu> kStudentQuantileMantissas = {\n",
      kDegrees, kDegrees);
  // The degrees of freedom after which t's leading bit is the next lower one.
  unsigned long ends[4] = {};
  int lastExponent = 0;
  for (unsigned long degrees = 1; degrees <= kDegrees; ++degrees) {
    int exponent = 0;
    const long double fraction =
        std::frexp(StudentUpperQuantile(kInterval95Tail, degrees), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    std::printf("0x%016llXu,%s", static_cast<unsigned long long>(mantissa),
                degrees % 4 == 0 ? "\n" : " ");
    if (degrees > 1 && exponent != lastExponent) ends[4 - lastExponent] = degrees - 1;
    lastExponent = exponent;
  }
  ends[4 - lastExponent] = kDegrees;
  std::printf(
      "};\n\n"
      "// t lies in [8, 16) up to the first number of degrees of freedom, in [4, 8) up to the\n"
      "// second, in [2, 4) up to the third and in [1, 2) up to the last.\n"
      "inline constexpr std::array<unsigned long, 4> kStudentQuantileExponentEnds = {%lu, %lu, "
      "%lu, "
      "%lu};\n\n"
      "}  // namespace statistika::core\n",
      ends[0], ends[1], ends[2], ends[3]);
  return 0;
}
