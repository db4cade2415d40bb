// SPDX-License-Identifier: MIT
// The Czech rule of a word's form after a count, written once for every message that counts.
#pragma once

namespace statistika::core {

// The forms of a word after a count: for 1, for 2 to 4, and for any other count (0, 5 and more):
// «1 položka», «3 položky», «5 položek». UTF-8.
struct CzechForms {
  const char* one;
  const char* few;
  const char* many;
};

const char* CzechForm(long long count, CzechForms forms);

}  // namespace statistika::core
