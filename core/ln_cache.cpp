// SPDX-License-Identifier: MIT
#include "core/ln_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace statistika::core {

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

Extended LnExtended(Extended x) { return std::log(x); }

std::span<const Extended> LnCache::Update(std::span<const double> items) {
  const std::size_t n = items.size();
  const std::size_t old = items_.size();
  const std::size_t shorter = std::min(n, old);

  // The items before and after the edited stretch are the same as last time.
  std::size_t prefix = 0;
  while (prefix < shorter && SameBits(items[prefix], items_[prefix])) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && SameBits(items[n - 1 - suffix], items_[old - 1 - suffix])) {
    ++suffix;
  }

  // Move the kept tail to its new place, then compute the stretch between.
  if (n > old) {
    logs_.resize(n);
    std::move_backward(logs_.begin() + static_cast<std::ptrdiff_t>(old - suffix),
                       logs_.begin() + static_cast<std::ptrdiff_t>(old), logs_.end());
  } else if (n < old) {
    std::move(logs_.begin() + static_cast<std::ptrdiff_t>(old - suffix), logs_.end(),
              logs_.begin() + static_cast<std::ptrdiff_t>(n - suffix));
    logs_.resize(n);
  }
  for (std::size_t i = prefix; i < n - suffix; ++i) {
    logs_[i] = items[i] > 0 ? LnExtended(items[i]) : 0;
  }
  items_.assign(items.begin(), items.end());
  return logs_;
}

}  // namespace statistika::core
