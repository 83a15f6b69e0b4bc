// Element vectors of the IEEE natives: one STD_ULOGIC position (or BIT value) per byte, leftmost first.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include "mir/small_list.h"

namespace runtime::interpreter::ieee {

using Codes = std::span<const std::uint8_t>;
// A result vector; up to 64 elements stay inline.
using Elements = mir::SmallList<std::uint8_t, 64>;

inline constexpr std::uint64_t BYTE_LOW_BITS = 0x0101010101010101ull;
inline constexpr std::uint64_t STRONG_MASK = 0xFAFAFAFAFAFAFAFAull;
inline constexpr std::uint64_t STRONG_ZEROS = 0x0202020202020202ull;

// Whether all eight codes of a word are '0', '1', 'L' or 'H'.
inline bool all_strong(std::uint64_t word) { return (word & STRONG_MASK) == STRONG_ZEROS; }

inline std::uint64_t load_word(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

inline void store_word(std::uint8_t* bytes, std::uint64_t word) { std::memcpy(bytes, &word, 8); }

// Up to eight codes as a word, the missing bytes filled with `fill`.
inline std::uint64_t load_partial(const std::uint8_t* bytes, std::size_t count, std::uint8_t fill) {
  std::uint64_t word = fill * BYTE_LOW_BITS;
  std::memcpy(&word, bytes, count);
  return word;
}

inline Elements make_elements(std::size_t count, std::uint8_t fill) {
  Elements elements;
  elements.resize(count, fill);
  return elements;
}

}  // namespace runtime::interpreter::ieee
