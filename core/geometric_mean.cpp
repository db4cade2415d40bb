// SPDX-License-Identifier: MIT
#include "core/geometric_mean.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace statistika::core {

namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 Uint128;

// The fields of a double.
constexpr int kDoubleDigits = std::numeric_limits<double>::digits;  // 53
constexpr int kFractionWidth = kDoubleDigits - 1;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionWidth) - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionWidth;
// The weight of the last bit of the smallest subnormal: 2^-1074.
constexpr long long kLowestBit = std::numeric_limits<double>::min_exponent - kDoubleDigits;
static_assert(kLowestBit == -1074);

// A positive number as Significand × 2^Exponent.
struct Binary {
  std::uint64_t Significand = 0;
  long long Exponent = 0;
};

// A positive double as its stored significand, with the hidden bit, times its last bit's weight.
Binary FieldsOf(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto biased = static_cast<long long>(bits >> kFractionWidth);
  const std::uint64_t fraction = bits & kFractionMask;
  if (biased == 0) return {fraction, kLowestBit};
  return {fraction | kHiddenBit, biased - 1 + kLowestBit};
}

// The same with the significand in [2^52, 2^53), a subnormal's shifted up.
Binary NormalizedFieldsOf(double x) {
  Binary b = FieldsOf(x);
  if (b.Significand < kHiddenBit) {
    const int lift = std::countl_zero(b.Significand) - (64 - kDoubleDigits);
    b.Significand <<= lift;
    b.Exponent -= lift;
  }
  return b;
}

// A product as Mantissa × 2^Exponent, the mantissa in [2^63, 2^64). A multiplication drops the
// bits below the mantissa's last, so each leaves the product less than 2^-63 of itself too low.
struct Truncated {
  std::uint64_t Mantissa = std::uint64_t{1} << 63;
  long long Exponent = -63;

  // Times a double's significand, in [2^52, 2^53), whose exponent the caller adds. The product
  // has 116 or 117 bits: both shifts are made and the right one is selected, with no dependence
  // on a count of leading zeros, as this is the step repeated for every item.
  void MultiplyBySignificand(std::uint64_t significand) {
    const Uint128 product = Uint128{Mantissa} * significand;
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const auto low = static_cast<std::uint64_t>(product);
    const std::uint64_t longer = high >> kFractionWidth;  // 1 for 117 bits, 0 for 116
    const std::uint64_t by52 = (high << 12) | (low >> 52);
    const std::uint64_t by53 = (high << 11) | (low >> 53);
    Mantissa = longer != 0 ? by53 : by52;
    Exponent += static_cast<long long>(kFractionWidth + longer);
  }
  // Times factor × 2^(the factor's exponent, which the caller adds); factor ≥ 2^52.
  void MultiplyBy(std::uint64_t factor) {
    const Uint128 product = Uint128{Mantissa} * factor;
    const int shift = 64 - std::countl_zero(static_cast<std::uint64_t>(product >> 64));
    Mantissa = static_cast<std::uint64_t>(product >> shift);
    Exponent += shift;
  }
  // other may be this product itself, so it is read first.
  void MultiplyBy(const Truncated& other) {
    const long long otherExponent = other.Exponent;
    MultiplyBy(other.Mantissa);
    Exponent += otherExponent;
  }
};

// base^n, n ≥ 1. However the squarings and products go, the result carries at most n − 1
// truncations, each below 2^-63 of it.
Truncated Power(Truncated base, unsigned long long n) {
  Truncated result;
  for (;;) {
    if ((n & 1) != 0) result.MultiplyBy(base);
    n >>= 1;
    if (n == 0) return result;
    base.MultiplyBy(base);
  }
}

// q × 2^e rounded to the nearest double, ties to even; q > 0.
double RoundedBinary(std::uint64_t q, long long e) {
  const auto width = static_cast<long long>(std::bit_width(q));
  // The conversion of q rounds at a normal double's last bit; ldexp is then exact.
  if (width + e >= std::numeric_limits<double>::min_exponent) {
    return std::ldexp(static_cast<double>(q), static_cast<int>(e));
  }
  // Below the normal doubles the last bit is 2^-1074: the bits under it are rounded off here.
  const long long dropped = kLowestBit - e;
  if (dropped <= 0) return std::ldexp(static_cast<double>(q), static_cast<int>(e));
  if (dropped > 64) return 0;  // below half the smallest subnormal
  std::uint64_t kept = dropped == 64 ? 0 : q >> dropped;
  const std::uint64_t rest = dropped == 64 ? q : q & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  return std::ldexp(static_cast<double>(kept), static_cast<int>(kLowestBit));
}

// The root is worked out in units of 2^-62 of the power of two below it. Its first estimate, from
// the double logarithm, is trusted where its n-th power is within 2^-22 of the product's: the
// terms of the correction's series left out then stay below 2^-66 of the root.
constexpr int kFixedBits = 62;
constexpr Int128 kMostDifference = Int128{1} << (65 - 22);

// The n-th root of product × 2^exponentSum, n ≥ 2, when the error bound decides its rounding. The
// root is 2^whole × v with v in [1, 2): a first estimate v0 of v, then one step of
// (1 + r)^(1/n) = 1 + r/n − (n − 1)·r²/(2n²) + … with 1 + r = the product / v0^n. Otherwise
// below and above are the roundings of the ends of the interval that holds the root.
std::optional<double> RootIfDecided(const Truncated& product, long long exponentSum,
                                    long long count, double& below, double& above) {
  // The product is a × 2^g with a = Mantissa / 2^63 in [1, 2), and v the n-th root of a × 2^left.
  const long long g = product.Exponent + exponentSum + 63;
  long long whole = g / count;
  long long left = g % count;
  if (left < 0) {
    left += count;
    --whole;
  }
  const double n = static_cast<double>(count);
  const double a = std::ldexp(static_cast<double>(product.Mantissa), -63);
  const double estimate = std::exp2((static_cast<double>(left) + std::log2(a)) / n);
  const Binary fields = NormalizedFieldsOf(estimate);
  const long long unitShift = kFixedBits + fields.Exponent;
  if (unitShift < 0 || unitShift > 63 - kDoubleDigits) return std::nullopt;
  const Truncated power =
      Power({fields.Significand << (64 - kDoubleDigits), fields.Exponent - (64 - kDoubleDigits)},
            static_cast<unsigned long long>(count));

  // 1 + r = (a × 2^left) / power = (product's mantissa × 2^d) / power's mantissa; the numerator's
  // difference from the denominator is exact in a double, so r is off by two roundings alone.
  const long long d = left - 63 - power.Exponent;
  if (d < -1 || d > 1) return std::nullopt;
  const Int128 difference = (Int128{product.Mantissa} << (1 + d)) - (Int128{power.Mantissa} << 1);
  if (difference > kMostDifference || difference < -kMostDifference) return std::nullopt;
  const double r = static_cast<double>(static_cast<long long>(difference)) /
                   static_cast<double>(power.Mantissa) / 2;
  const double step = r / n - (n - 1) * r * r / (2 * n * n);
  const double correction = std::ldexp(estimate * step, kFixedBits);

  // Where the root lies, in units: the truncated product is at most (n + 3) truncations of 2^-63
  // below the true one, the truncated power at most n − 1, which moves the root up to
  // (n + 3)/n units or down 1 (v < 2). The series' rest, r and the correction's roundings add
  // |r|³·2^63 units and a sliver.
  const double spread = std::fabs(r) * r * r * 0x1p63 + std::fabs(correction) * 0x1p-50 + 0.05;
  const double down = 1 + spread;
  const double up = (n + 3) / n + spread;
  const Int128 base = Int128{fields.Significand} << unitShift;
  const auto lowest =
      static_cast<std::uint64_t>(base + static_cast<long long>(std::floor(correction - down)));
  const auto highest =
      static_cast<std::uint64_t>(base + static_cast<long long>(std::ceil(correction + up)));
  const long long unit = whole - kFixedBits;
  below = RoundedBinary(lowest, unit);
  above = RoundedBinary(highest, unit);
  if (below == above) return below;
  return std::nullopt;
}

// A positive number held to Count words, Words × 2^Exponent with the top word's top bit set.
// Each multiplication drops the bits below the last word, leaving the product less than
// 2^-(64·Count − 1) of itself too low.
template <std::size_t Count>
struct Wide {
  std::array<std::uint64_t, Count> Words{};  // the least significant first
  long long Exponent = 0;

  static Wide Of(std::uint64_t x, long long exponent) {
    const int lift = std::countl_zero(x);
    Wide w;
    w.Words[Count - 1] = x << lift;
    w.Exponent = exponent - lift - 64 * static_cast<long long>(Count - 1);
    return w;
  }

  void MultiplyBy(const Wide& factor) {
    std::array<std::uint64_t, 2 * Count> product{};
    for (std::size_t i = 0; i < Count; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < Count; ++j) {
        const Uint128 t = Uint128{Words[i]} * factor.Words[j] + product[i + j] + carry;
        product[i + j] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
      }
      product[i + Count] = carry;
    }
    // Both factors have their top bits set, so the product's top word has its top bit or the next.
    const int lead = std::countl_zero(product[2 * Count - 1]);
    for (std::size_t i = 0; i < Count; ++i) {
      Words[i] =
          (product[i + Count] << lead) | (lead == 0 ? 0 : product[i + Count - 1] >> (64 - lead));
    }
    Exponent += factor.Exponent + 64 * static_cast<long long>(Count) - lead;
  }
};

// The products of the last resort are held to three words: they tell the root from a halfway
// point unless the two lie within about n·2^-189 of each other.
using WideProduct = Wide<3>;

WideProduct WidePower(WideProduct base, unsigned long long n) {
  WideProduct result = WideProduct::Of(1, 0);
  for (;;) {
    if ((n & 1) != 0) result.MultiplyBy(base);
    n >>= 1;
    if (n == 0) return result;
    base.MultiplyBy(base);
  }
}

mpz_class FromWords(std::span<const std::uint64_t> words) {
  mpz_class x;
  mpz_import(x.get_mpz_t(), words.size(), -1, sizeof(std::uint64_t), 0, 0, words.data());
  return x;
}

// The items' significands multiplied exactly, neighbours first so that the factors grow alike.
mpz_class SignificandProduct(std::span<const double> items, long long& exponentSum) {
  std::vector<mpz_class> factors;
  factors.reserve(items.size() / 2 + 1);
  for (std::size_t i = 0; i < items.size(); i += 2) {
    const Binary x = FieldsOf(items[i]);
    const Binary y = i + 1 < items.size() ? FieldsOf(items[i + 1]) : Binary{1, 0};
    exponentSum += x.Exponent + y.Exponent;
    const Uint128 pair = Uint128{x.Significand} * y.Significand;
    const std::array<std::uint64_t, 2> words = {static_cast<std::uint64_t>(pair),
                                                static_cast<std::uint64_t>(pair >> 64)};
    factors.push_back(FromWords(words));
  }
  for (std::size_t size = factors.size(); size > 1; size = (size + 1) / 2) {
    for (std::size_t i = 0; i + 1 < size; i += 2) factors[i / 2] = factors[i] * factors[i + 1];
    if (size % 2 == 1) factors[size / 2] = std::move(factors[size - 1]);
  }
  return std::move(factors.front());
}

// Tells on which side of a halfway point between two doubles the n-th root of the items' product
// lies, by the n-th powers: first in three words with their truncations bounded, and where those
// cannot tell, in exact integers. No product of doubles is the n-th power of a halfway point,
// whose odd part has more bits than n significands hold, so the sides are never equal.
class HalfwayJudge {
 public:
  explicit HalfwayJudge(std::span<const double> items)
      : items_(items), product_(WideProduct::Of(1, 0)) {
    for (const double x : items) {
      const Binary fields = NormalizedFieldsOf(x);
      product_.MultiplyBy(WideProduct::Of(fields.Significand, fields.Exponent));
    }
  }

  // Whether the root lies below the point halfway from root to the next double up.
  bool RoundsDownTo(double root) {
    // Halfway up from root = S × 2^E is (2S + 1) × 2^(E − 1).
    const Binary fields = FieldsOf(root);
    const std::uint64_t halfway = 2 * fields.Significand + 1;
    const auto count = static_cast<long long>(items_.size());
    // Each side is at most count truncations low: less than 4·count units of its last word.
    const WideProduct power = WidePower(WideProduct::Of(halfway, fields.Exponent - 1),
                                        static_cast<unsigned long long>(count));
    const mpz_class slack = 4 * mpz_class(static_cast<unsigned long>(count));
    const mpz_class product = FromWords(product_.Words);
    const mpz_class powered = FromWords(power.Words);
    const long long shift = product_.Exponent - power.Exponent;
    if (IsBelow(product + slack, powered, shift)) return true;
    if (IsBelow(powered + slack, product, -shift)) return false;

    if (!exact_) {
      exact_.emplace();
      exact_->product = SignificandProduct(items_, exact_->exponentSum);
    }
    mpz_class exactPower;
    mpz_pow_ui(exactPower.get_mpz_t(), FromWords(std::array{halfway}).get_mpz_t(),
               static_cast<unsigned long>(count));
    const int order =
        Order(exact_->product, exactPower, exact_->exponentSum - count * (fields.Exponent - 1));
    return order < 0 || (order == 0 && (fields.Significand & 1) == 0);
  }

 private:
  // The sign of a × 2^shift − b.
  static int Order(const mpz_class& a, const mpz_class& b, long long shift) {
    if (shift >= 0) return cmp(mpz_class(a << static_cast<mp_bitcnt_t>(shift)), b);
    return cmp(a, mpz_class(b << static_cast<mp_bitcnt_t>(-shift)));
  }
  static bool IsBelow(const mpz_class& a, const mpz_class& b, long long shift) {
    return Order(a, b, shift) < 0;
  }

  struct Exact {
    mpz_class product;
    long long exponentSum = 0;
  };
  std::span<const double> items_;
  WideProduct product_;
  std::optional<Exact> exact_;
};

// The rounding of the n-th root of the items' product, known to lie from below to above: the
// lowest double there that the root rounds down to. Positive doubles ascend with their bits.
double RootDecidedExactly(std::span<const double> items, double below, double above) {
  HalfwayJudge judge(items);
  auto low = std::bit_cast<std::uint64_t>(below);
  auto high = std::bit_cast<std::uint64_t>(above);
  while (low < high) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (judge.RoundsDownTo(std::bit_cast<double>(middle))) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return std::bit_cast<double>(low);
}

// Separate products, so that the multiplications of neighbouring items overlap.
constexpr std::size_t kProducts = 4;

}  // namespace

double GeometricMeanOf(std::span<const double> items) {
  if (items.size() == 1) return items[0];
  std::array<Truncated, kProducts> products{};
  long long exponentSum = 0;
  std::size_t i = 0;
  for (; i + kProducts <= items.size(); i += kProducts) {
    for (std::size_t k = 0; k < kProducts; ++k) {
      const Binary x = NormalizedFieldsOf(items[i + k]);
      exponentSum += x.Exponent;
      products[k].MultiplyBySignificand(x.Significand);
    }
  }
  for (; i < items.size(); ++i) {
    const Binary x = NormalizedFieldsOf(items[i]);
    exponentSum += x.Exponent;
    products[0].MultiplyBySignificand(x.Significand);
  }
  Truncated product = products[0];
  for (std::size_t k = 1; k < kProducts; ++k) product.MultiplyBy(products[k]);

  // The root lies between the least item and the greatest, or closer where the bound says so.
  double below = 0;
  double above = 0;
  const std::optional<double> root =
      RootIfDecided(product, exponentSum, static_cast<long long>(items.size()), below, above);
  if (root) return *root;
  if (!(below > 0)) {
    const auto [least, greatest] = std::minmax_element(items.begin(), items.end());
    below = *least;
    above = *greatest;
  }
  return RootDecidedExactly(items, below, above);
}

}  // namespace statistika::core
