// SPDX-License-Identifier: MIT
// How much of two lists is the same, bit for bit, at their start and at their end: what an edit
// of a list left alone, for the copies that follow the list.
#pragma once

#include <cstddef>
#include <span>

namespace statistika::core {

// How many leading items a and b share.
std::size_t SharedLead(std::span<const double> a, std::span<const double> b);
// How many trailing items a and b share.
std::size_t SharedTail(std::span<const double> a, std::span<const double> b);

}  // namespace statistika::core
