// SPDX-License-Identifier: MIT
#include "core/czech_plural.h"

namespace statistika::core {

const char* CzechForm(long long count, CzechForms forms) {
  constexpr long long kFewUpTo = 4;
  if (count == 1) return forms.one;
  if (count >= 2 && count <= kFewUpTo) return forms.few;
  // The whole count decides, not its last digit: 22 and 104 come here, as 0 does.
  return forms.many;
}

}  // namespace statistika::core
