// SPDX-License-Identifier: MIT
// The figures of lists as their exact values for the numbers as written, rounded once.
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/figure_rows.h"
#include "core/statistics.h"
#include "list_of.h"
#include "separator.h"

namespace statistika::core {

namespace {

// NIST's accuracy lists: first, then 500 pairs of low and high.
std::vector<double> NumAcc(double first, double low, double high) {
  // Gives 1001 items. When first is the midpoint of low and high, the mean is first and the sample
  // variance is the squared half-gap: for 1.2, 1.1 and 1.3 the squares add up to 1000 · 0.01 = 10,
  // and 10 / 1000 is exactly 0.01.
  std::vector<double> items{first};
  for (int k = 0; k < 500; ++k) {
    items.push_back(low);
    items.push_back(high);
  }
  return items;
}

// Runs a list through the same steps for the three table tests below: both computations fill one
// Statistics, then the rows built from it become a map from a figure's name to its text. The
// decimal separator has to be set by the caller beforehand.
std::map<std::string, std::string> FiguresOf(const std::vector<double>& items) {
  const ItemList list = ListOf(items);
  Statistics stats;
  ComputeSummary(list, stats);
  ComputeHistogram(list, stats);
  std::map<std::string, std::string> texts;
  // Assignment through [] lets a later row replace an earlier one of the same name, so a text from
  // FurtherFigures wins over one from WindowFigures.
  for (const FigureRow& row : WindowFigures(stats)) texts[row.name] = row.text;
  for (const FigureRow& row : FurtherFigures(list, stats)) texts[row.name] = row.text;
  return texts;
}

// One list and the texts expected for it. A case names just the figures it is about; the others
// that the list yields go unchecked.
struct FiguresCase {
  const char* name;
  std::vector<double> items;
  std::map<std::string, std::string> expected;  // by the figure's name
};

// Fixed lists whose exact answers are known. In the first, doubles alone would leave about
// 0.0999999996 for 10000000.1 − 10000000, whereas the decimals as written give 0.1.
TEST(ExactFigures, ListsShowTheFiguresOfTheirDecimals) {
  // "nemá smysl" is expected where a figure is undefined, as with one item (n − 1 = 0) or a mean
  // of 0. "mimo rozsah" is expected where the value exists but is too large, or not 0 yet too
  // small, for a double. Quartiles interpolate at (n − 1)/4 and 3(n − 1)/4: for the eight items of
  // the quartile example the lower position is 1.75, between 2 and 4, so 2 + 0.75 · 2 = 3.5.
  const FiguresCase cases[] = {
      {"cancelling items",
       {10000000.1, -10000000},
       {{"Součet", "0,1"},
        {"Aritmetický průměr", "0,05"},
        {"Medián", "0,05"},
        {"Rozpětí (max − min)", "20000000,1"},
        {"Populační směrodatná odchylka σ", "10000000,05"}}},
      {"five readings",
       {299.85, 299.74, 299.9, 300.07, 299.93},
       {{"Součet", "1499,49"},
        {"Aritmetický průměr", "299,898"},
        {"Rozptyl", "0,01447"},
        {"Výběrový rozptyl s² (n − 1)", "0,01447"},
        {"Směrodatná odchylka", "0,120291313069565"},
        {"Populační rozptyl σ² (n)", "0,011576"},
        {"Rozpětí (max − min)", "0,33"},
        {"Mezikvartilové rozpětí Q₃ − Q₁", "0,08"}}},
      {"NumAcc1",
       {10000001, 10000003, 10000002},
       {{"Aritmetický průměr", "10000002"},
        {"Směrodatná odchylka", "1"},
        {"Rozptyl", "1"},
        {"Populační rozptyl σ² (n)", "0,666666666666667"}}},
      {"NumAcc2",
       NumAcc(1.2, 1.1, 1.3),
       {{"Aritmetický průměr", "1,2"},
        {"Směrodatná odchylka", "0,1"},
        {"Rozptyl", "0,01"},
        {"Variační koeficient s / |průměr|", "8,33333333333333 %"}}},
      {"NumAcc3",
       NumAcc(1000000.2, 1000000.1, 1000000.3),
       {{"Součet", "1001000200,2"},
        {"Aritmetický průměr", "1000000,2"},
        {"Směrodatná odchylka", "0,1"},
        {"Populační směrodatná odchylka σ", "0,0999500374687773"}}},
      {"NumAcc4",
       NumAcc(10000000.2, 10000000.1, 10000000.3),
       {{"Součet", "10010000200,2"},
        {"Aritmetický průměr", "10000000,2"},
        {"Směrodatná odchylka", "0,1"},
        {"Výběrová směrodatná odchylka s", "0,1"},
        {"Variační koeficient s / |průměr|", "9,9999998E-7 %"},
        {"Dolní kvartil Q₁", "10000000,1"},
        {"Horní kvartil Q₃", "10000000,3"}}},
      {"one item",
       {2.5},
       {{"Počet položek", "1"},
        {"Směrodatná odchylka", "nemá smysl"},
        {"Rozptyl", "nemá smysl"},
        {"Variační koeficient s / |průměr|", "nemá smysl"},
        {"Populační rozptyl σ² (n)", "0"},
        {"Populační směrodatná odchylka σ", "0"},
        {"Rozpětí (max − min)", "0"},
        {"Dolní kvartil Q₁", "2,5"},
        {"Horní kvartil Q₃", "2,5"},
        {"Mezikvartilové rozpětí Q₃ − Q₁", "0"}}},
      {"two items",
       {2, 8},
       {{"Rozptyl", "18"},
        {"Směrodatná odchylka", "4,24264068711928"},
        {"Populační rozptyl σ² (n)", "9"},
        {"Populační směrodatná odchylka σ", "3"},
        {"Variační koeficient s / |průměr|", "84,8528137423857 %"},
        {"Dolní kvartil Q₁", "3,5"},
        {"Horní kvartil Q₃", "6,5"}}},
      {"all items equal",
       {0.1, 0.1, 0.1},
       {{"Součet", "0,3"},
        {"Rozptyl", "0"},
        {"Směrodatná odchylka", "0"},
        {"Variační koeficient s / |průměr|", "0 %"},
        {"Rozpětí (max − min)", "0"}}},
      {"both signs, mean 0",
       {-3, 4, -1},
       {{"Součet", "0"},
        {"Rozptyl", "13"},
        {"Směrodatná odchylka", "3,60555127546399"},
        {"Variační koeficient s / |průměr|", "nemá smysl"},
        {"Dolní kvartil Q₁", "-2"},
        {"Horní kvartil Q₃", "1,5"}}},
      {"from 1e-300 to 1e300",
       {1e300, 1e-300, -1e300},
       {{"Součet", "1E-300"},
        {"Aritmetický průměr", "3,33333333333333E-301"},
        {"Rozpětí (max − min)", "2E300"},
        {"Směrodatná odchylka", "1E300"},
        {"Rozptyl", "mimo rozsah"},
        {"Variační koeficient s / |průměr|", "mimo rozsah"},
        {"Populační směrodatná odchylka σ", "8,16496580927726E299"}}},
      {"a variance beyond the double range",
       {1e200, -1e200},
       {{"Rozptyl", "mimo rozsah"},
        {"Populační rozptyl σ² (n)", "mimo rozsah"},
        {"Směrodatná odchylka", "1,4142135623731E200"},
        {"Populační směrodatná odchylka σ", "1E200"},
        {"Variační koeficient s / |průměr|", "nemá smysl"}}},
      {"the quartile example",
       {1, 2, 4, 7, 8, 9, 10, 12},
       {{"Medián", "7,5"},
        {"Dolní kvartil Q₁", "3,5"},
        {"Horní kvartil Q₃", "9,25"},
        {"Mezikvartilové rozpětí Q₃ − Q₁", "5,75"},
        {"Rozptyl", "15,4107142857143"},
        {"Populační rozptyl σ² (n)", "13,484375"}}},
      {"variances below the smallest double",
       {1e-300, 2e-300, 3.5e-300},
       {{"Rozptyl", "mimo rozsah"},
        {"Populační rozptyl σ² (n)", "mimo rozsah"},
        {"Směrodatná odchylka", "1,25830573921179E-300"},
        {"Populační směrodatná odchylka σ", "1,02740233382816E-300"},
        {"Variační koeficient s / |průměr|", "58,0756495020827 %"}}},
      // σ, 2,357E-324, lies below half the smallest double; s, 2,887E-324, above it.
      {"a deviation below the smallest double",
       {5e-324, 5e-324, 1e-323},
       {{"Rozptyl", "mimo rozsah"},
        {"Směrodatná odchylka", "5E-324"},
        {"Populační rozptyl σ² (n)", "mimo rozsah"},
        {"Populační směrodatná odchylka σ", "mimo rozsah"},
        {"Variační koeficient s / |průměr|", "43,3012701892219 %"}}},
      {"a subnormal item",
       {1e-320},
       {{"Součet", "1E-320"}, {"Aritmetický průměr", "1E-320"}, {"Medián", "1E-320"}}},
  };
  // The expected texts have a decimal comma, so this must come before the first FiguresOf and stay
  // in scope for the whole loop.
  const ScopedSeparator comma(U',');
  for (const FiguresCase& c : cases) {
    const std::map<std::string, std::string> figures = FiguresOf(c.items);
    for (const auto& [figure, text] : c.expected) {
      // ASSERT leaves the test here with the missing name; otherwise at() below would throw and
      // the message would not say which figure was absent.
      ASSERT_TRUE(figures.contains(figure)) << figure;
      EXPECT_EQ(figures.at(figure), text) << c.name << ": " << figure;
    }
  }
}

// A variance or a fourth power beyond the doubles does not keep the ratios of moments from the
// double range; an exact skewness far below it, or a bound far above it, is out of range.
TEST(ExactFigures, ListsShowHowSureTheirMeanIsAndTheirShape) {
  const char* const kError = "Směrodatná chyba průměru";
  const char* const kInterval = "95% interval spolehlivosti průměru";
  const char* const kSkewness = "Šikmost";
  const char* const kKurtosis = "Špičatost";
  const char* const kLowDecile = "Dolní decil P₁₀";
  const char* const kHighDecile = "Horní decil P₉₀";
  // For the items 2 and 8 the standard error is √18 / √2 = 3, and with one degree of freedom the
  // factor is about 12.706, so the interval is 5 ± 38.1186. Skewness needs three items and
  // kurtosis four, and both need items that differ. Deciles interpolate like the quartiles: seven
  // items put the lower one at 0.6, which for the marks is 1 + 0.6 · (2 − 1) = 1.6.
  const FiguresCase cases[] = {
      {"marks",
       {1, 2, 2, 3, 3, 3, 4},
       {{kError, "0,368855556781659"},
        {kInterval, "od 1,66887153817885 do 3,47398560467829"},
        {kSkewness, "-0,276667670680909"},
        {kKurtosis, "0,042"},
        {kLowDecile, "1,6"},
        {kHighDecile, "3,4"}}},
      {"NumAcc1",
       {10000001, 10000003, 10000002},
       {{kError, "0,577350269189626"},
        {kInterval, "od 9999999,51586229 do 10000004,4841377"},
        {kSkewness, "0"},
        {kKurtosis, "nemá smysl"},
        {kLowDecile, "10000001,2"},
        {kHighDecile, "10000002,8"}}},
      {"NumAcc2",
       NumAcc(1.2, 1.1, 1.3),
       {{kError, "0,00316069770620507"},
        {kInterval, "od 1,19379763936844 do 1,20620236063156"},
        {kSkewness, "0"},
        {kKurtosis, "-2,003003003003"}}},
      {"NumAcc3",
       NumAcc(1000000.2, 1000000.1, 1000000.3),
       {{kError, "0,00316069770620507"},
        {kInterval, "od 1000000,19379764 do 1000000,20620236"},
        {kSkewness, "0"},
        {kKurtosis, "-2,003003003003"},
        {kLowDecile, "1000000,1"}}},
      {"NumAcc4",
       NumAcc(10000000.2, 10000000.1, 10000000.3),
       {{kError, "0,00316069770620507"},
        {kInterval, "od 10000000,1937976 do 10000000,2062024"},
        {kSkewness, "0"},
        {kKurtosis, "-2,003003003003"},
        {kHighDecile, "10000000,3"}}},
      {"symmetric",
       {1, 2, 3, 4, 5, 6, 7},
       {{kError, "0,816496580927726"},
        {kInterval, "od 2,0021048397086 do 5,9978951602914"},
        {kSkewness, "0"},
        {kKurtosis, "-1,2"},
        {kLowDecile, "1,6"},
        {kHighDecile, "6,4"}}},
      {"outliers on both sides",
       {-100, 1, 2, 3, 4, 5, 200, 300},
       {{kError, "46,0059924280057"},
        {kInterval, "od -56,9118854138562 do 160,661885413856"},
        {kSkewness, "1,24813274507214"},
        {kKurtosis, "0,878928035624532"},
        {kLowDecile, "-29,3"},
        {kHighDecile, "230"}}},
      {"one item",
       {2.5},
       {{kError, "nemá smysl"},
        {kInterval, "nemá smysl"},
        {kSkewness, "nemá smysl"},
        {kKurtosis, "nemá smysl"},
        {kLowDecile, "2,5"},
        {kHighDecile, "2,5"}}},
      {"two items: the standard error is rational",
       {2, 8},
       {{kError, "3"},
        {kInterval, "od -33,1186142085241 do 43,1186142085241"},
        {kSkewness, "nemá smysl"},
        {kKurtosis, "nemá smysl"},
        {kLowDecile, "2,6"},
        {kHighDecile, "7,4"}}},
      {"three items",
       {1, 2, 4},
       {{kError, "0,881917103688197"},
        {kInterval, "od -1,46124970026343 do 6,12791636693009"},
        {kSkewness, "0,935219529582825"},
        {kKurtosis, "nemá smysl"}}},
      {"four items",
       {1, 2, 3, 10},
       {{kError, "2,04124145231932"},
        {kInterval, "od -2,49614131812556 do 10,4961413181256"},
        {kSkewness, "1,76363261480389"},
        {kKurtosis, "3,228"},
        {kLowDecile, "1,3"},
        {kHighDecile, "7,9"}}},
      {"equal items",
       {0.1, 0.1, 0.1, 0.1},
       {{kError, "0"},
        {kInterval, "od 0,1 do 0,1"},
        {kSkewness, "nemá smysl"},
        {kKurtosis, "nemá smysl"},
        {kLowDecile, "0,1"}}},
      {"a variance beyond the double range",
       {1e200, -1e200, 1e200, -1e200},
       {{"Rozptyl", "mimo rozsah"},
        {kError, "5,77350269189626E199"},
        {kInterval, "od -1,83738623103708E200 do 1,83738623103708E200"},
        {kSkewness, "0"},
        {kKurtosis, "-6"}}},
      {"a fourth power beyond the double range",
       {1e100, 0, 0, 0, 0},
       {{kError, "2E99"},
        {kInterval, "od -3,55289021039559E99 do 7,55289021039559E99"},
        {kSkewness, "2,23606797749979"},
        {kKurtosis, "5"},
        {kHighDecile, "6E99"}}},
      {"a bound beyond the double range",
       {1e308, 0},
       {{kError, "5E307"}, {kInterval, "mimo rozsah"}}},
      {"a skewness of about 1E-400",
       {-1e200, 1e-200, 1e200},
       {{kError, "5,77350269189626E199"}, {kSkewness, "mimo rozsah"}}},
      {"subnormal items: 2,5E-324 rounds up to the smallest double",
       {5e-324, 0},
       {{kError, "5E-324"}, {kInterval, "od -3E-323 do 3,5E-323"}}},
  };
  const ScopedSeparator comma(U',');
  for (const FiguresCase& c : cases) {
    const std::map<std::string, std::string> figures = FiguresOf(c.items);
    for (const auto& [figure, text] : c.expected) {
      ASSERT_TRUE(figures.contains(figure)) << figure;
      EXPECT_EQ(figures.at(figure), text) << c.name << ": " << figure;
    }
  }
}

// The values as a saved list writes them, the regional separator in place of ".".
TEST(ExactFigures, MostFrequentValuesAndOutliersAreNamedAsWritten) {
  const char* const kFrequent = "Nejčastější hodnota";
  const char* const kOutliers = "Odlehlé hodnoty";
  // Ties are listed in ascending order, five at most before "…"; outliers are counted in full but
  // named up to three on a side. The fences lie 1.5 interquartile ranges outside the quartiles:
  // for −100 … 300 these are 1.75 and 53.75, so the fences are −76.25 and 131.75, and −100, 200
  // and 300 fall outside.
  const FiguresCase cases[] = {
      {"marks", {1, 2, 2, 3, 3, 3, 4}, {{kFrequent, "3 (3×)"}, {kOutliers, "žádné"}}},
      {"two tie", {3, 2, 1, 3, 2}, {{kFrequent, "2; 3 (po 2×)"}}},
      {"more tie than are named",
       {6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1},
       {{kFrequent, "1; 2; 3; 4; 5; … (po 2×)"}}},
      {"none repeats", {2.5, 1, 7}, {{kFrequent, "žádná hodnota se neopakuje"}}},
      {"one item", {2.5}, {{kFrequent, "žádná hodnota se neopakuje"}, {kOutliers, "žádné"}}},
      {"decimals and exponents as a saved list writes them",
       {0.1, 1e-320, 0.1, 1e-320, 2.5e20, 2.5e20},
       {{kFrequent, "1E-320; 0,1; 2,5E20 (po 2×)"}}},
      {"-0 and 0 are one value", {-0.0, 0.0, 1}, {{kFrequent, "0 (2×)"}}},
      {"outliers on both sides",
       {-100, 1, 2, 3, 4, 5, 200, 300},
       {{kOutliers, "3 – dolní: -100; horní: 200; 300"}}},
      {"above only",  // Q₁ = 1, Q₃ = 2: the fences are -0,5 and 3,5
       {1, 1, 1, 2, 2, 2, 2, 3.5, 3.6},
       {{kOutliers, "1 – horní: 3,6"}}},
      // Q₁ = 0,4, Q₃ = 0,6: the fences are 0,1 and 0,9 exactly, which in binary arithmetic come
      // out a little inside the items 0,1 and 0,9.
      {"on the fences is within",
       {0.1, 0.4, 0.4, 0.4, 0.5, 0.6, 0.6, 0.6, 0.9},
       {{kOutliers, "žádné"}}},
      {"just beyond the fences",
       {0.09999999999999999, 0.4, 0.4, 0.4, 0.5, 0.6, 0.6, 0.6, 0.9000000000000001},
       {{kOutliers, "2 – dolní: 0,09999999999999999; horní: 0,9000000000000001"}}},
      {"more than are named: Q₁ = Q₃ = 0",
       {-9, -8, -7, -6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 7, 8, 9},
       {{kOutliers, "8 – dolní: -9; -8; -7; …; horní: 6; 7; 8; …"}, {kFrequent, "0 (12×)"}}},
  };
  const ScopedSeparator comma(U',');
  for (const FiguresCase& c : cases) {
    const std::map<std::string, std::string> figures = FiguresOf(c.items);
    for (const auto& [figure, text] : c.expected) {
      ASSERT_TRUE(figures.contains(figure)) << figure;
      EXPECT_EQ(figures.at(figure), text) << c.name << ": " << figure;
    }
  }
}

// An exact rational, for the reference figures below.
class Rational {
 public:
  // mpq_init sets the value to 0 and allocates it. The other ways to make a Rational go through
  // this constructor, so the destructor's mpq_clear has an initialised q_ to free.
  Rational() { mpq_init(q_); }
  Rational(const Rational& other) : Rational() { mpq_set(q_, other.q_); }
  // Needs no check for self-assignment, as GMP allows source and target to be the same variable.
  Rational& operator=(const Rational& other) {
    mpq_set(q_, other.q_);
    return *this;
  }
  ~Rational() { mpq_clear(q_); }
  // Takes the double's binary value exactly, so 0.1 becomes slightly more than one tenth. That
  // suits a computed figure under test or a small whole number; an item goes through DecimalOf
  // instead. x must be finite.
  static Rational Of(double x) {
    Rational r;
    mpq_set_d(r.q_, x);
    return r;
  }
  // The decimal that the list file writes for x, read digit by digit: "-d.ddde±x".
  static Rational DecimalOf(double x) {
    // The shortest scientific form of a double has at most 24 characters, such as a sign, 17
    // digits, a point and "e-308", so 40 suffice. to_chars writes no terminating zero, hence the
    // end pointer.
    char text[40];
    const char* end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
    const char* e = std::find(static_cast<const char*>(text), end, 'e');
    std::string digits;
    int exponent = 0;
    // from_chars accepts a minus but no plus, and to_chars writes "e+05", so a plus has to be
    // skipped or the exponent would stay 0.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    // Gathers the digits without the point and lowers the exponent by the number of digits after
    // it. For −12.5 the text is "-1.25e+01": the digits become "-125" and the exponent 1 − 2 = −1,
    // which is −125/10. The minus stays in digits, where mpz_init_set_str reads it.
    for (const char* p = text; p != e; ++p) {
      if (*p == '.') {
        exponent -= static_cast<int>(e - p - 1);
      } else {
        digits += *p;
      }
    }
    mpz_t whole;
    mpz_t power;
    mpz_init_set_str(whole, digits.c_str(), 10);
    mpz_init(power);
    // Takes the size of the exponent; its sign decides below whether the power multiplies or
    // becomes the denominator.
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(std::abs(exponent)));
    Rational r;
    if (exponent >= 0) {
      mpz_mul(whole, whole, power);
      mpq_set_z(r.q_, whole);
    } else {
      mpq_set_num(r.q_, whole);
      mpq_set_den(r.q_, power);
      // Brings the fraction to lowest terms, −125/10 to −25/2. GMP's rational arithmetic and
      // mpq_equal rely on that form, and setting the two parts separately does not provide it.
      mpq_canonicalize(r.q_);
    }
    mpz_clear(whole);
    mpz_clear(power);
    return r;
  }
  // x exactly: its 64-bit mantissa times a power of two.
  static Rational OfBinary(BinaryQuantile x) {
    Rational r;
    // The cast keeps all 64 bits of the mantissa only where unsigned long has 64 bits.
    mpq_set_ui(r.q_, static_cast<unsigned long>(x.Mantissa), 1);
    if (x.Exponent >= 0) {
      mpq_mul_2exp(r.q_, r.q_, static_cast<mp_bitcnt_t>(x.Exponent));
    } else {
      // The shift count is unsigned, so a negative exponent is negated and divides instead:
      // mantissa 3 with exponent −1 gives 3/2.
      mpq_div_2exp(r.q_, r.q_, static_cast<mp_bitcnt_t>(-x.Exponent));
    }
    return r;
  }
  // The square root to 2000 bits: within far less than a double's last bit of the true one.
  Rational Root() const {
    // The value must not be negative. A root is in general irrational and has no exact Rational,
    // so it is taken in long floating point and that result is then converted without further
    // loss.
    mpf_t root;
    mpf_init2(root, 2000);
    mpf_set_q(root, q_);
    mpf_sqrt(root, root);
    Rational r;
    mpq_set_f(r.q_, root);
    mpf_clear(root);
    return r;
  }
  int Sign() const { return mpq_sgn(q_); }
  friend Rational operator+(const Rational& a, const Rational& b) {
    Rational r;
    mpq_add(r.q_, a.q_, b.q_);
    return r;
  }
  friend Rational operator-(const Rational& a, const Rational& b) {
    Rational r;
    mpq_sub(r.q_, a.q_, b.q_);
    return r;
  }
  friend Rational operator*(const Rational& a, const Rational& b) {
    Rational r;
    mpq_mul(r.q_, a.q_, b.q_);
    return r;
  }
  // b must not be 0, as GMP ends the program on a division by zero. The tests below check the
  // range, the second moment and the item count before they divide by them.
  friend Rational operator/(const Rational& a, const Rational& b) {
    Rational r;
    mpq_div(r.q_, a.q_, b.q_);
    return r;
  }
  friend bool operator<(const Rational& a, const Rational& b) { return mpq_cmp(a.q_, b.q_) < 0; }
  // The greatest integer not above the value, which must fit a long.
  long Floor() const {
    mpz_t floor;
    mpz_init(floor);
    // Rounds towards minus infinity, unlike integer division in C++: −7/2 gives −4, not −3.
    mpz_fdiv_q(floor, mpq_numref(q_), mpq_denref(q_));
    const long result = mpz_get_si(floor);
    mpz_clear(floor);
    return result;
  }
  // mpq_equal compares numerators and denominators as they stand, which is right because the
  // values are kept in lowest terms.
  friend bool operator==(const Rational& a, const Rational& b) { return mpq_equal(a.q_, b.q_); }

 private:
  mpq_t q_;
};

// Passes through a double, so n is exact up to 2^53, far above the counts and bin numbers used
// here.
Rational Whole(long n) { return Rational::Of(static_cast<double>(n)); }

// Whether d is value rounded to nearest, ties to even: value lies between the midpoints to d's
// neighbours, and on one only when d is even. With square, whether d is the rounded square root.
bool IsRounded(double d, const Rational& value, bool square = false) {
  const double below = std::nextafter(d, -std::numeric_limits<double>::infinity());
  const double above = std::nextafter(d, std::numeric_limits<double>::infinity());
  const Rational two = Whole(2);
  Rational low = (Rational::Of(below) + Rational::Of(d)) / two;
  // Above the largest double comes infinity, which has no Rational. Its upper midpoint is then as
  // far above d as the lower one is below it, that is 2^970, and values from there on would
  // overflow.
  Rational high = std::isinf(above) ? Rational::Of(d) + (Rational::Of(d) - low)
                                    : (Rational::Of(d) + Rational::Of(above)) / two;
  if (square) {
    // The midpoint below 0 is negative, and its square would equal that of the one above, leaving
    // no room for a value of 0 or near it.
    if (d == 0) low = Whole(0);
    // Squaring the midpoints keeps the comparison exact: d is the rounded root of value just when
    // value lies between their squares, so no root has to be taken.
    low = low * low;
    high = high * high;
  }
  if (value < low || high < value) return false;
  // The lowest bit of the pattern is the last bit of the mantissa, for subnormals and 0 too.
  const bool even = (std::bit_cast<std::uint64_t>(d) & 1) == 0;
  // On a midpoint just the even neighbour is accepted: for 2^53 + 1, the double 2^53 passes and
  // 2^53 + 2 does not.
  return !(value == low || value == high) || even;
}

// A spread figure: the value rounded once, or NaN for a value that is not 0 yet lies below the
// smallest double.
bool IsSpreadFigure(double d, const Rational& value, bool square = false) {
  // A number, 0 included, is held to ordinary rounding. NaN is accepted on the last line alone, so
  // a spread of exactly 0 must come as 0 and not as NaN.
  if (!std::isnan(d)) return IsRounded(d, value, square);
  Rational halfSmallest = Rational::Of(std::numeric_limits<double>::denorm_min()) / Whole(2);
  // value is then the square of the figure, so the limit has to be squared as well.
  if (square) halfSmallest = halfSmallest * halfSmallest;
  // Half the smallest double itself still counts as too small, since that tie would go to the even
  // neighbour, 0.
  return Whole(0) < value && !(halfSmallest < value);
}

// The item, as the list file writes it, of digits × 10^exponent.
double Item(long long digits, int exponent) {
  // Goes through text so that the decimal is rounded once; multiplying by a power of ten would
  // round a second time. Item(521, -2) is the double nearest 5.21.
  const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
  double item = 0;
  std::from_chars(text.data(), text.data() + text.size(), item);
  return item;
}

// Lists of items on the bounds between the bins, the doubles next to them and items between,
// over ranges from the subnormals to 1e300: the bins of the exact decimals and the centre of the
// fullest bin rounded once.
TEST(ExactFigures, RandomHistogramsAgreeWithExactRationals) {
  // A fixed seed, and % in place of a library distribution, give the same lists on every standard
  // library, so a failing round can be run again.
  std::mt19937_64 random(29);
  // The exponent and the width of the range both follow round: even rounds take −330, −310, −2 and
  // 5 with wide ranges, odd rounds −322, −20, 0 and 290 with narrow ones. Adding an exponent
  // changes these pairs.
  const int exponents[] = {-330, -322, -310, -20, -2, 0, 5, 290};
  for (int round = 0; round < 400; ++round) {
    const int exponent = exponents[static_cast<std::size_t>(round) % std::size(exponents)];
    const long long low = static_cast<long long>(random() % 2000000000000) - 1000000000000;
    // At least one unit above low, so the two end items have different digits.
    const long long high =
        low + 1 + static_cast<long long>(random() % (round % 2 ? 1000 : 1000000000000));
    std::vector<double> items{Item(high, exponent), Item(low, exponent)};
    const int count = 1 + static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) {
      // An item on bound b, low + b·(high − low)/100, or a double next to it.
      const long long b = 1 + static_cast<long long>(random() % 99);
      // Two more decimal places keep the bound a whole number of units: with low 5, high 12 and b
      // 3, 500 + 3 · 7 = 521 stands for 5.21. The number has at most 15 digits, so outside the
      // subnormals the double's shortest decimal is exactly the bound.
      const double onBound = Item(100 * low + b * (high - low), exponent - 2);
      switch (random() % 4) {
        case 0:
          // The second argument gives just the direction; the items stay far below 1e308 in size,
          // so this is the next double down.
          items.push_back(std::nextafter(onBound, -1e308));
          break;
        case 1:
          items.push_back(std::nextafter(onBound, 1e308));
          break;
        default:
          items.push_back(onBound);
      }
    }
    Statistics stats;
    const ItemList list = ListOf(items);
    ComputeSummary(list, stats);
    ComputeHistogram(list, stats);

    // Read back from the items, not from low and high: among the subnormals a double may not keep
    // all the digits, and the histogram knows just the doubles.
    const Rational minimum = Rational::DecimalOf(*std::min_element(items.begin(), items.end()));
    const Rational maximum = Rational::DecimalOf(*std::max_element(items.begin(), items.end()));
    const Rational range = maximum - minimum;
    const Rational bins = Whole(kBinCount);
    // Bins are numbered from 1; element 0 stays 0 and is compared along with the rest.
    std::array<int, kBinCount + 1> expected{};
    for (const double x : items) {
      // An item on a bound belongs to the bin above it: at 3 hundredths of the range with 100
      // bins, the floor is 3 and the bin 4. The maximum would land one past the end, so min puts
      // it into the last bin. Equal items have range 0, which cannot be divided by, and go to bin
      // 1.
      const long bin =
          range == Whole(0)
              ? 1
              : std::min<long>(kBinCount,
                               ((Rational::DecimalOf(x) - minimum) * bins / range).Floor() + 1);
      ++expected[static_cast<std::size_t>(bin)];
    }
    const std::string name = "round " + std::to_string(round);
    ASSERT_EQ(stats.Histogram, expected) << name;
    // max_element returns the first of equal counts, so the lowest of several fullest bins is
    // expected. The search skips element 0, but the distance is measured from begin(), which gives
    // the bin's own number.
    const long fullest = std::max_element(expected.begin() + 1, expected.end()) - expected.begin();
    const Rational half = Rational::Of(0.5);
    // Bin k reaches from k − 1 to k bin widths above the minimum, so its centre is at k − ½
    // widths.
    EXPECT_TRUE(IsRounded(stats.Modus, minimum + (Whole(fullest) - half) * range / bins)) << name;
    EXPECT_TRUE(IsRounded(stats.HalfBinWidth, range / (Whole(2) * bins))) << name;
  }
}

TEST(ExactFigures, RandomListsAgreeWithExactRationals) {
  std::mt19937_64 random(23);
  std::uniform_int_distribution<long long> digits(-99999999999LL, 99999999999LL);
  for (int round = 0; round < 300; ++round) {
    // Decimals of up to 11 digits, their exponents spread over a few or many orders.
    const int spread = round % 3 == 0 ? 200 : 6;
    std::uniform_int_distribution<int> exponent(-spread, spread / 2);
    const int count = 1 + static_cast<int>(random() % 40);
    std::vector<double> items;
    for (int k = 0; k < count; ++k) {
      // Rounding in pow and in the product does no harm, because the references below start from
      // the decimal of the finished double.
      items.push_back(static_cast<double>(digits(random)) * std::pow(10.0, exponent(random)));
    }
    Statistics stats;
    ComputeSummary(ListOf(items), stats);

    std::vector<Rational> decimals;
    for (const double x : items) decimals.push_back(Rational::DecimalOf(x));
    Rational sum;
    Rational squares;
    for (const Rational& d : decimals) {
      sum = sum + d;
      squares = squares + d * d;
    }
    const Rational n = Whole(count);
    // Exact arithmetic makes this short form usable, where doubles would cancel. For 2 and 8: 2 ·
    // 68 − 10² = 36, so the population variance is 36 / 4 = 9 and the sample variance 36 / 2 = 18.
    const Rational spreadTimesN = n * squares - sum * sum;  // n² σ²
    // The lambdas below index by rank, so they may be called just after this sort.
    std::sort(decimals.begin(), decimals.end());
    const auto at = [&](long i) { return decimals[static_cast<std::size_t>(i)]; };
    // p4 counts quarters. The position p4 · (n − 1)/4 splits into a whole part lo and k quarters,
    // which weight the two neighbours: for eight items and p4 = 1, 7/4 gives lo = 1 and k = 3. The
    // min matters for a single item, where lo + 1 would be past the end with weight 0.
    const auto quartile = [&](long p4) {
      const long lo = p4 * (count - 1) / 4;
      const long k = p4 * (count - 1) % 4;
      return (Whole(4 - k) * at(lo) + Whole(k) * at(std::min<long>(lo + 1, count - 1))) / Whole(4);
    };
    const std::string name = "round " + std::to_string(round);
    EXPECT_TRUE(IsRounded(stats.Sum, sum)) << name;
    EXPECT_TRUE(IsRounded(stats.Mean, sum / n)) << name;
    EXPECT_TRUE(IsRounded(stats.Range, at(count - 1) - at(0))) << name;
    const Rational median =
        count % 2 == 1 ? at(count / 2) : (at(count / 2 - 1) + at(count / 2)) / Whole(2);
    EXPECT_TRUE(IsRounded(stats.Median, median)) << name;
    EXPECT_TRUE(IsRounded(stats.LowerQuartile, quartile(1))) << name;
    EXPECT_TRUE(IsRounded(stats.UpperQuartile, quartile(3))) << name;
    EXPECT_TRUE(IsRounded(stats.InterquartileRange, quartile(3) - quartile(1))) << name;
    const Rational population = spreadTimesN / (n * n);
    // An infinite variance is passed over, as a Rational can be made from finite doubles alone.
    // The deviation is still checked, against the exact variance.
    if (!std::isinf(stats.PopulationVariance)) {
      EXPECT_TRUE(IsSpreadFigure(stats.PopulationVariance, population)) << name;
    }
    EXPECT_TRUE(IsSpreadFigure(stats.PopulationDeviation, population, true)) << name;
    if (count > 1) {
      const Rational sample = spreadTimesN / (n * Whole(count - 1));
      if (!std::isinf(stats.SampleVariance)) {
        EXPECT_TRUE(IsSpreadFigure(stats.SampleVariance, sample)) << name;
      }
      EXPECT_TRUE(IsSpreadFigure(stats.SampleDeviation, sample, true)) << name;
    }

    // The moments' figures, from the deviations from the exact mean.
    const Rational mean = sum / n;
    // Sums of powers of the deviations, not divided by n; the formulas below carry the factors of
    // n themselves.
    Rational m2;
    Rational m3;
    Rational m4;
    for (const Rational& d : decimals) {
      const Rational deviation = d - mean;
      const Rational squared = deviation * deviation;
      m2 = m2 + squared;
      m3 = m3 + squared * deviation;
      m4 = m4 + squared * squared;
    }
    const MomentFigures& moments = stats.Moments;
    if (count > 1) {
      // The squared standard error, s²/n. For 2 and 8, m2 is 18 and 18 / (2 · 1) = 9, so the error
      // is 3.
      const Rational errorSquared = m2 / (n * Whole(count - 1));
      ASSERT_EQ(moments.StandardError.status, FigureStatus::Value) << name;
      EXPECT_TRUE(IsRounded(moments.StandardError.value, errorSquared, true)) << name;
      // Uses the quantile that the computation itself chose, so this checks how the bounds are
      // rounded, not the quantile. The interval texts of the fixed lists above depend on its
      // value.
      const Rational width = Rational::OfBinary(moments.Quantile) * errorSquared.Root();
      ASSERT_EQ(moments.IntervalStatus, FigureStatus::Value) << name;
      EXPECT_TRUE(IsRounded(moments.IntervalLow, mean - width)) << name;
      EXPECT_TRUE(IsRounded(moments.IntervalHigh, mean + width)) << name;
    }
    if (count > 2 && m2.Sign() != 0) {
      // Squared to avoid the root of (n − 1)/m2³. For 1, 2 and 4, m2 = 14/3 and m3 = 20/9 give
      // about 0.8746, whose root is 0.9352. Squaring loses the sign, so it is compared separately
      // with that of m3.
      const Rational skewnessSquared =
          n * n * Whole(count - 1) * m3 * m3 / (Whole(count - 2) * Whole(count - 2) * m2 * m2 * m2);
      ASSERT_EQ(moments.Skewness.status, FigureStatus::Value) << name;
      EXPECT_TRUE(IsRounded(std::fabs(moments.Skewness.value), skewnessSquared, true)) << name;
      EXPECT_EQ(moments.Skewness.value < 0, m3.Sign() < 0) << name;
    }
    if (count > 3 && m2.Sign() != 0) {
      const Rational below = Whole(count - 2) * Whole(count - 3);
      // For 1, 2, 3 and 10 the deviations are −3, −2, −1 and 6, so m2 = 50 and m4 = 1394: 60 ·
      // 1394 / (2 · 2500) − 27/2 = 16.728 − 13.5 = 3.228.
      const Rational kurtosis = n * Whole(count + 1) * Whole(count - 1) * m4 / (below * m2 * m2) -
                                Whole(3) * Whole(count - 1) * Whole(count - 1) / below;
      ASSERT_EQ(moments.Kurtosis.status, FigureStatus::Value) << name;
      EXPECT_TRUE(IsRounded(moments.Kurtosis.value, kurtosis)) << name;
    }
  }
}

}  // namespace

}  // namespace statistika::core
