// SPDX-License-Identifier: MIT
// A least-significant-digit radix sort on the bits of the doubles, a byte a pass. Each pass is
// stable, so equal values keep their entry order; passes in which every key has the same byte
// are skipped, which for typical data leaves only a few.
#include "core/sort_doubles.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

struct Keyed {
  std::uint64_t key;
  double value;
};

// Keys that order as the doubles do, with -0 and +0 sharing one key.
std::uint64_t OrderKey(double x) {
  constexpr std::uint64_t kSign = 1ULL << 63;
  if (x == 0) return kSign;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return (bits & kSign) ? ~bits : bits | kSign;
}

}  // namespace

void SortAscending(std::span<const double> items, std::vector<double>& sorted) {
  const std::size_t n = items.size();
  std::vector<Keyed> a(n), b(n);
  std::array<std::array<std::size_t, 256>, 8> counts{};
  for (std::size_t i = 0; i < n; ++i) {
    a[i] = {OrderKey(items[i]), items[i]};
    for (int pass = 0; pass < 8; ++pass) ++counts[pass][(a[i].key >> (8 * pass)) & 0xFF];
  }
  for (int pass = 0; pass < 8; ++pass) {
    auto& count = counts[pass];
    const std::uint64_t someByte = n ? (a[0].key >> (8 * pass)) & 0xFF : 0;
    if (count[someByte] == n) continue;
    std::size_t offset = 0;
    for (auto& c : count) {
      const std::size_t here = c;
      c = offset;
      offset += here;
    }
    for (const Keyed& k : a) b[count[(k.key >> (8 * pass)) & 0xFF]++] = k;
    a.swap(b);
  }
  sorted.resize(n);
  for (std::size_t i = 0; i < n; ++i) sorted[i] = a[i].value;
}
