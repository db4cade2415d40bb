// SPDX-License-Identifier: MIT
// Sets the decimal separator for one test and puts the default back afterwards.
#pragma once

#include "core/number_text.h"

namespace statistika::core {

class ScopedSeparator {
 public:
  explicit ScopedSeparator(char32_t separator) { SetDecimalSeparator(separator); }
  ~ScopedSeparator() { SetDecimalSeparator(U'.'); }
  ScopedSeparator(const ScopedSeparator&) = delete;
  ScopedSeparator& operator=(const ScopedSeparator&) = delete;
};

}  // namespace statistika::core
