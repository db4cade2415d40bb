// SPDX-License-Identifier: MIT
// The widest floating type at hand, for the charts' coordinates, whose pixels are rounded from it.
// No figure depends on its format: x86-64's 80-bit long double, arm64's 128-bit one and a plain
// double all serve.
#pragma once

namespace statistika::core {

using Extended = long double;

}  // namespace statistika::core
