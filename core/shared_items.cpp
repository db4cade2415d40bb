// SPDX-License-Identifier: MIT
#include "core/shared_items.h"

#include <algorithm>
#include <cstring>

namespace statistika::core {

namespace {

// Items are compared bit for bit, a block at a time while the blocks agree.
constexpr std::size_t kBlock = 64;

// Comparing bytes tells -0 from +0, which == would call equal, and finds a NaN the same as its own
// copy.
bool SameBits(const double* a, const double* b, std::size_t n) {
  return std::memcmp(a, b, n * sizeof(double)) == 0;
}

}  // namespace

// Whole blocks first, then single items up to the first difference: with 70 shared items, one
// block gives 64 and six single steps the rest.
std::size_t SharedLead(std::span<const double> a, std::span<const double> b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t shared = 0;
  while (shared + kBlock <= n && SameBits(&a[shared], &b[shared], kBlock)) shared += kBlock;
  while (shared < n && SameBits(&a[shared], &b[shared], 1)) ++shared;
  return shared;
}

// Counted independently of SharedLead, so both may count the same items: {1, 1} and {1, 1, 1}
// share two at either end.
std::size_t SharedTail(std::span<const double> a, std::span<const double> b) {
  const std::size_t n = std::min(a.size(), b.size());
  const double* aEnd = a.data() + a.size();
  const double* bEnd = b.data() + b.size();
  std::size_t shared = 0;
  while (shared + kBlock <= n && SameBits(aEnd - shared - kBlock, bEnd - shared - kBlock, kBlock)) {
    shared += kBlock;
  }
  while (shared < n && SameBits(aEnd - shared - 1, bEnd - shared - 1, 1)) ++shared;
  return shared;
}

}  // namespace statistika::core
