// SPDX-License-Identifier: MIT
#include "core/rank_figures.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>

#include "core/exact_rounding.h"
#include "core/item_decimal.h"
#include "core/number_text.h"

namespace statistika::core {

namespace {

// A few items as integers over one common power of ten: item k is Digits[k] × 10^Scale.
template <std::size_t N>
struct CommonDecimals {
  explicit CommonDecimals(const std::array<double, N>& items) {
    std::array<ItemDecimal, N> decimals{};
    long lowest = kHighestItemExponent + 1;
    for (std::size_t k = 0; k < N; ++k) {
      decimals[k] = DecimalOf(items[k]);
      if (decimals[k].significand != 0) lowest = std::min<long>(lowest, decimals[k].exponent);
    }
    Scale = lowest > kHighestItemExponent ? 0 : lowest;
    for (std::size_t k = 0; k < N; ++k) {
      Digits[k] = decimals[k].significand;
      if (decimals[k].significand == 0) continue;
      mpz_class power;
      mpz_ui_pow_ui(power.get_mpz_t(), 10,
                    static_cast<unsigned long>(decimals[k].exponent - Scale));
      Digits[k] *= power;
    }
  }
  std::array<mpz_class, N> Digits;
  long Scale = 0;
};

// Where position 1 + (n − 1)·part/parts falls: between sorted item Below (0-based) and the next,
// Fraction/parts of the way.
struct Interpolation {
  Interpolation(std::size_t n, unsigned long part, unsigned long parts)
      : Below((n - 1) * part / parts),
        Fraction((n - 1) * part % parts),
        Above(std::min(Below + 1, n - 1)) {}
  std::size_t Below;
  unsigned long Fraction;
  std::size_t Above;
};

constexpr unsigned long kDecileParts = 10;
constexpr unsigned long kQuartileParts = 4;

// The exact value at part/parts of the sorted items, rounded once.
double InterpolatedAt(std::span<const double> sorted, unsigned long part, unsigned long parts) {
  const Interpolation at(sorted.size(), part, parts);
  const CommonDecimals<2> d({sorted[at.Below], sorted[at.Above]});
  mpz_class numerator = (parts - at.Fraction) * d.Digits[0] + at.Fraction * d.Digits[1];
  mpz_class denominator = parts;
  ScaleByPowerOfTen(numerator, denominator, d.Scale);
  return RoundedQuotient(numerator, denominator);
}

// A fence Q ∓ 1,5·IQR, Eighths / 8 × 10^Scale exactly, to compare with the items' exact decimals.
class Fence {
 public:
  Fence(const mpz_class& eighths, long scale) : eighths_(eighths), scale_(scale) {
    mpz_class numerator = eighths;
    mpz_class denominator = 8;
    ScaleByPowerOfTen(numerator, denominator, scale);
    rounded_ = RoundedQuotient(numerator, denominator);
  }

  // The sign of x − fence. Rounding keeps order: an item's decimal below (above) the fence reads
  // as a double at or below (above) the fence's rounding. So only an item equal to the rounding
  // needs its decimal.
  int Compare(double x) const {
    if (x != rounded_) return x < rounded_ ? -1 : 1;
    const ItemDecimal d = DecimalOf(x);
    mpz_class item = d.significand;
    item *= 8;
    mpz_class fence = eighths_;
    // Both over the lower of the two powers of ten.
    mpz_class power;
    if (d.exponent >= scale_) {
      mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(d.exponent - scale_));
      item *= power;
    } else {
      mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale_ - d.exponent));
      fence *= power;
    }
    return cmp(item, fence);
  }

 private:
  mpz_class eighths_;
  long scale_;
  double rounded_;  // ± infinity for a fence beyond the doubles, which every item is within
};

void ComputeOutliers(std::span<const double> sorted, RankFigures& figures) {
  const std::size_t n = sorted.size();
  const Interpolation lower(n, 1, kQuartileParts);
  const Interpolation upper(n, 3, kQuartileParts);
  const CommonDecimals<4> d(
      {sorted[lower.Below], sorted[lower.Above], sorted[upper.Below], sorted[upper.Above]});
  // Four times each quartile; the fences Q₁ − 1,5·(Q₃ − Q₁) = (5·Q₁ − 3·Q₃) / 2 and
  // Q₃ + 1,5·(Q₃ − Q₁) = (5·Q₃ − 3·Q₁) / 2 are then eighths.
  const mpz_class q1 =
      (kQuartileParts - lower.Fraction) * d.Digits[0] + lower.Fraction * d.Digits[1];
  const mpz_class q3 =
      (kQuartileParts - upper.Fraction) * d.Digits[2] + upper.Fraction * d.Digits[3];
  const Fence low(5 * q1 - 3 * q3, d.Scale);
  const Fence high(5 * q3 - 3 * q1, d.Scale);
  // The items are ascending, and so are their decimals.
  const auto firstInside = std::partition_point(sorted.begin(), sorted.end(),
                                                [&](double x) { return low.Compare(x) < 0; });
  const auto firstAbove = std::partition_point(sorted.begin(), sorted.end(),
                                               [&](double x) { return high.Compare(x) <= 0; });
  figures.LowOutliers = static_cast<int>(firstInside - sorted.begin());
  figures.HighOutliers = static_cast<int>(sorted.end() - firstAbove);
}

// The runs of equal items in the sorted copy: the longest, and the values of that length. A
// list without repeats, as measurements mostly are, costs one count of equal neighbours, which
// the compiler turns into vector instructions.
void ComputeFrequentValues(std::span<const double> sorted, RankFigures& figures) {
  const std::size_t n = sorted.size();
  int equalNeighbours = 0;
  for (std::size_t i = 1; i < n; ++i) equalNeighbours += sorted[i] == sorted[i - 1] ? 1 : 0;
  int top = 1;
  int run = 1;
  if (equalNeighbours > 0) {
    for (std::size_t i = 1; i < n; ++i) {
      run = sorted[i] == sorted[i - 1] ? run + 1 : 1;
      top = std::max(top, run);
    }
  }
  int values = top == 1 ? static_cast<int>(n) : 0;
  if (top > 1) {
    run = 1;
    for (std::size_t i = 1; i < n; ++i) {
      run = sorted[i] == sorted[i - 1] ? run + 1 : 1;
      if (run != top) continue;
      // −0 and +0 are one value: 0.
      if (values < kListedFrequentValues) {
        figures.FrequentValues[static_cast<std::size_t>(values)] = sorted[i] == 0 ? 0 : sorted[i];
      }
      ++values;
    }
  }
  figures.TopFrequency = top;
  figures.FrequentValueCount = values;
}

// "a; b; c", then "; …" where more are left out.
void AppendValues(std::string& text, std::span<const double> values, bool more) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text += "; ";
    text += ItemText(values[k]);
  }
  if (more) text += "; …";
}

}  // namespace

void ComputeRankFigures(std::span<const double> sorted, RankFigures& figures) {
  figures.LowerDecile = InterpolatedAt(sorted, 1, kDecileParts);
  figures.UpperDecile = InterpolatedAt(sorted, kDecileParts - 1, kDecileParts);
  ComputeFrequentValues(sorted, figures);
  ComputeOutliers(sorted, figures);
}

std::string FrequentValuesText(const RankFigures& figures) {
  if (figures.TopFrequency <= 1) return "žádná hodnota se neopakuje";
  const int listed = std::min(figures.FrequentValueCount, kListedFrequentValues);
  std::string text;
  AppendValues(text, std::span(figures.FrequentValues).first(static_cast<std::size_t>(listed)),
               figures.FrequentValueCount > listed);
  text += figures.FrequentValueCount > 1 ? " (po " : " (";
  text += IntToStr(figures.TopFrequency) + "×)";
  return text;
}

std::string OutliersText(const RankFigures& figures, std::span<const double> sorted) {
  const int count = figures.LowOutliers + figures.HighOutliers;
  if (count == 0) return "žádné";
  std::string text = IntToStr(count) + " – ";
  bool first = true;
  const auto side = [&](const char* name, std::span<const double> items) {
    if (items.empty()) return;
    if (!first) text += "; ";
    first = false;
    text += name;
    text += ": ";
    const std::size_t listed = std::min<std::size_t>(items.size(), kListedOutliersPerSide);
    AppendValues(text, items.first(listed), items.size() > listed);
  };
  side("dolní", sorted.first(static_cast<std::size_t>(figures.LowOutliers)));
  side("horní", sorted.last(static_cast<std::size_t>(figures.HighOutliers)));
  return text;
}

}  // namespace statistika::core
