// SPDX-License-Identifier: MIT
// A running sum of a few machine words, for the exact sums of the items' cubes and fourth powers:
// adding or taking away one term is a short carry chain, with no allocation.
#pragma once

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace statistika::core {

// Words of a number, the least significant first.
template <std::size_t Count>
using Words = std::array<std::uint64_t, Count>;

// A sum in two's complement of Count words. The terms must keep it within ±2^(64·Count − 1).
template <std::size_t Count>
class WideSum {
 public:
  void Add(const Words<Count>& term) {
    Uint128 carry = 0;
    for (std::size_t i = 0; i < Count; ++i) {
      const Uint128 t = Uint128{words_[i]} + term[i] + carry;
      words_[i] = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
  }
  void Subtract(const Words<Count>& term) {
    Uint128 borrow = 0;
    for (std::size_t i = 0; i < Count; ++i) {
      // A difference below 0 wraps around: its upper word is all ones.
      const Uint128 t = Uint128{words_[i]} - term[i] - borrow;
      words_[i] = static_cast<std::uint64_t>(t);
      borrow = (t >> 64) & 1;
    }
  }

  // The sum as a GMP integer.
  void Get(mpz_class& to) const {
    const bool negative = (words_[Count - 1] >> 63) != 0;
    Words<Count> magnitude = words_;
    if (negative) {
      // Two's complement: the magnitude is the words inverted, plus one.
      Uint128 carry = 1;
      for (std::size_t i = 0; i < Count; ++i) {
        const Uint128 t = Uint128{~magnitude[i]} + carry;
        magnitude[i] = static_cast<std::uint64_t>(t);
        carry = t >> 64;
      }
    }
    mpz_import(to.get_mpz_t(), Count, -1, sizeof(std::uint64_t), 0, 0, magnitude.data());
    if (negative) to = -to;
  }

 private:
  __extension__ typedef unsigned __int128 Uint128;
  Words<Count> words_{};
};

}  // namespace statistika::core
