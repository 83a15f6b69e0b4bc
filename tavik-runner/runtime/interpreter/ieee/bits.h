// Binary numbers of any bit length in 64-bit words, packed from and unpacked to element vectors: the
// leftmost element is the most significant bit.
#pragma once

#include <cstdint>
#include <optional>

#include "mir/small_list.h"
#include "runtime/interpreter/ieee/elements.h"

namespace runtime::interpreter::ieee {

enum class Ordering : std::uint8_t { Less, Equal, Greater };

// The low bits of eight codes gathered into one byte, the first code at bit 7.
inline std::uint64_t gather_bits(std::uint64_t codes) {
  return ((codes & BYTE_LOW_BITS) * 0x8040201008040201ull) >> 56;
}

// Up to 64 elements packed into one word, the leftmost at the highest bit; false when an element is not
// '0', '1', 'L' or 'H'.
inline bool pack_word(Codes elements, std::uint64_t& word) {
  std::size_t n = elements.size();
  const std::uint8_t* bytes = elements.data();
  word = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t group = load_word(bytes + i);
    if (!all_strong(group)) return false;
    word = (word << 8) | gather_bits(group);
  }
  std::size_t rest = n - i;
  if (rest != 0) {
    std::uint64_t group = STRONG_ZEROS << (8 * rest);
    for (std::size_t j = 0; j < rest; ++j) group |= std::uint64_t{bytes[i + j]} << (8 * j);
    if (!all_strong(group)) return false;
    word = (word << rest) | (gather_bits(group) >> (8 - rest));
  }
  return true;
}
inline std::optional<std::uint64_t> pack_word(Codes elements) {
  std::uint64_t word;
  if (!pack_word(elements, word)) return std::nullopt;
  return word;
}
// `count` (at most 64) elements from the low bits of a word, appended to `out` at `at`.
void unpack_word_into(std::uint64_t word, std::size_t count, std::uint8_t* out);
Elements unpack_word(std::uint64_t word, std::size_t count);
// A word's low `length` bits sign-extended to 64 (length 1 to 64).
inline std::int64_t sign_extend(std::uint64_t word, std::size_t length) {
  unsigned shift = static_cast<unsigned>(64 - length);
  return static_cast<std::int64_t>(word << shift) >> shift;
}
inline std::uint64_t low_mask(std::size_t length) { return length >= 64 ? ~0ull : (1ull << length) - 1; }

class PackedBits {
 public:
  using Words = mir::SmallList<std::uint64_t, 4>;

  static std::optional<PackedBits> pack(Codes elements);
  static PackedBits zero(std::uint64_t length);
  static PackedBits from_integer(std::int64_t value, std::uint64_t length);
  static PackedBits extend(const PackedBits& x, std::uint64_t length, bool is_signed);
  static PackedBits add(const PackedBits& x, const PackedBits& y, bool carry);
  static PackedBits subtract(const PackedBits& x, const PackedBits& y);
  static PackedBits negate(const PackedBits& x);
  static PackedBits multiply(const PackedBits& x, const PackedBits& y);
  static Ordering compare(const PackedBits& x, const PackedBits& y, bool is_signed);
  // Quotient and remainder of unsigned values of one length; the divisor is not zero.
  static void divide(const PackedBits& x, const PackedBits& y, PackedBits& quotient, PackedBits& remainder);

  Elements unpack() const;

  std::uint64_t length() const { return length_; }
  const Words& words() const { return words_; }
  bool bit(std::uint64_t k) const { return ((words_[k / 64] >> (k % 64)) & 1) != 0; }
  bool is_zero() const;

 private:
  void clear_above_length();

  std::uint64_t length_ = 0;
  Words words_;
};

}  // namespace runtime::interpreter::ieee
