// SPDX-License-Identifier: MIT
// The histogram of a list over the exact range of its items' decimals (see core/item_decimal.h):
// the bins divide the range from the minimum to the maximum into kBinCount equal parts, and an
// item belongs to the bin its decimal falls into, however close it lies to a bound.
#pragma once

#include <array>
#include <span>

namespace statistika::core {

// The number of bins. The last one holds the maximum too, so the modus lies between the minimum
// and the maximum.
inline constexpr int kBinCount = 100;

// 1-based: Bins[b] is the count of items in bin b; Bins[0] stays 0.
using Bins = std::array<int, kBinCount + 1>;

// Counts the items, sorted ascending and not empty, into the bins. An item on a bound belongs to
// the upper bin; one equal to the maximum to bin kBinCount. When all items are equal, bin 1
// holds them all.
Bins CountIntoBins(std::span<const double> sorted);

// The fullest bin, the lowest of equally full ones.
int FullestBin(const Bins& bins);

// Which of `parts` equal parts of the range from the minimum to the maximum the value's decimal
// falls into, from 0, by the bins' rule: a value on a bound in the upper part, the maximum in the
// last. With three parts a bin, a value's part lies within its bin's. 0 where the range is 0.
int PartOfRange(double value, double minimum, double maximum, int parts);

// The centre of a bin and half the bins' width, each the exact value for the decimals of the
// minimum and the maximum rounded to double once. Both fit a double whenever the range does.
struct BinCentre {
  double Centre = 0;
  double HalfWidth = 0;
};
BinCentre CentreOfBin(double minimum, double maximum, int bin);

}  // namespace statistika::core
