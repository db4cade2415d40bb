// SPDX-License-Identifier: MIT
// A least-significant-digit radix sort on keys made from the doubles' bits, 11 bits a pass.
// Passes in which every key has the same digit are skipped. Equal doubles have equal bits, so
// their order cannot be told apart, except for -0 and +0: those share a key, and their run is
// written again from the items afterwards, in entry order.
#include "core/sort_doubles.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace statistika::core {

namespace {

constexpr std::uint64_t kSign = 1ULL << 63;
constexpr int kDigitBits = 11;
constexpr int kPasses = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::uint64_t kDigitMask = (1U << kDigitBits) - 1;

// Keys that order as the doubles do; both zeros get the key of +0.
std::uint64_t OrderKey(double x) {
  if (x == 0) return kSign;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return (bits & kSign) ? ~bits : bits | kSign;
}

double FromKey(std::uint64_t key) {
  return std::bit_cast<double>((key & kSign) ? key & ~kSign : ~key);
}

unsigned Digit(std::uint64_t key, int pass) {
  return static_cast<unsigned>((key >> (kDigitBits * pass)) & kDigitMask);
}

}  // namespace

void SortAscending(std::span<const double> items, std::vector<double>& sorted) {
  const std::size_t n = items.size();
  std::vector<std::uint64_t> keys(n), scratch(n);
  std::array<std::array<std::uint32_t, kDigitMask + 1>, kPasses> counts{};
  std::size_t belowZero = 0;
  bool negativeZero = false;
  for (std::size_t i = 0; i < n; ++i) {
    keys[i] = OrderKey(items[i]);
    belowZero += items[i] < 0;
    negativeZero |= items[i] == 0 && std::signbit(items[i]);
    for (int pass = 0; pass < kPasses; ++pass) ++counts[pass][Digit(keys[i], pass)];
  }
  for (int pass = 0; pass < kPasses && n > 0; ++pass) {
    auto& count = counts[pass];
    if (count[Digit(keys[0], pass)] == n) continue;
    std::uint32_t offset = 0;
    for (auto& c : count) offset += std::exchange(c, offset);
    for (std::uint64_t key : keys) scratch[count[Digit(key, pass)]++] = key;
    keys.swap(scratch);
  }
  sorted.resize(n);
  for (std::size_t i = 0; i < n; ++i) sorted[i] = FromKey(keys[i]);
  if (negativeZero) {
    std::size_t at = belowZero;
    for (double x : items) {
      if (x == 0) sorted[at++] = x;
    }
  }
}

}  // namespace statistika::core
