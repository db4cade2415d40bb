// SPDX-License-Identifier: MIT
#include "core/geometric_mean.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "core/item_list.h"

namespace statistika::core {

namespace {

// The fields of a double.
constexpr int kFractionWidth = std::numeric_limits<double>::digits - 1;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionWidth) - 1;
constexpr int kExponentBias = std::numeric_limits<double>::max_exponent - 1;
constexpr std::uint64_t kExponentOfOne = std::uint64_t{kExponentBias} << kFractionWidth;

// A subnormal item is scaled up by 2^kSubnormalLift, exactly, to have a significand of its own.
constexpr int kSubnormalLift = 64;
const double kSubnormalScale = std::ldexp(1.0, kSubnormalLift);

// Separate products, so that the multiplications of neighbouring items overlap. Significands
// lie in [1, 2), so even the product of all of them stays inside the range of extended.
constexpr std::size_t kProducts = 4;
static_assert(ItemList::kCapacity < std::numeric_limits<Extended>::max_exponent);

// x's significand, in [1, 2); x's binary exponent is added to exponentSum.
double Significand(double x, long long& exponentSum) {
  const bool subnormal = x < std::numeric_limits<double>::min();
  const auto bits = std::bit_cast<std::uint64_t>(subnormal ? x * kSubnormalScale : x);
  exponentSum += static_cast<long long>(bits >> kFractionWidth) - kExponentBias -
                 (subnormal ? kSubnormalLift : 0);
  return std::bit_cast<double>((bits & kFractionMask) | kExponentOfOne);
}

}  // namespace

Extended GeometricMeanOf(std::span<const double> items) {
  long long exponentSum = 0;
  std::array<Extended, kProducts> products;
  products.fill(1);
  std::size_t i = 0;
  for (; i + kProducts <= items.size(); i += kProducts) {
    for (std::size_t k = 0; k < kProducts; ++k)
      products[k] *= Significand(items[i + k], exponentSum);
  }
  for (; i < items.size(); ++i) products[0] *= Significand(items[i], exponentSum);

  Extended product = 1;
  for (const Extended p : products) product *= p;
  int productExponent = 0;
  const Extended fraction = std::frexp(product, &productExponent);
  // The root of 2^exponent × fraction is 2^whole × e^((left × ln 2 + ln fraction) / count),
  // with 0 <= left < count: a power of two, exact, and a factor between 1/2 and 2.
  const auto count = static_cast<long long>(items.size());
  const long long exponent = exponentSum + productExponent;
  long long whole = exponent / count;
  long long left = exponent % count;
  if (left < 0) {
    left += count;
    --whole;
  }
  const Extended root =
      std::exp((static_cast<Extended>(left) * std::numbers::ln2_v<Extended> + std::log(fraction)) /
               static_cast<Extended>(count));
  return std::ldexp(root, static_cast<int>(whole));
}

}  // namespace statistika::core
