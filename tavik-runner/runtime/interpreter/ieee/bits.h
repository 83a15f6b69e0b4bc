// Binary numbers of any bit length in 64-bit words, packed from and unpacked to element vectors: the
// leftmost element is the most significant bit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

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
  // A local accumulator: the element bytes may alias `word`, which would force a store per group.
  std::uint64_t packed = 0;
  // Nonzero under the mask once a group holds an element that is not '0', '1', 'L' or 'H'.
  std::uint64_t weak = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t group = load_word(bytes + i);
    weak |= group ^ STRONG_ZEROS;
    packed = (packed << 8) | gather_bits(group);
  }
  std::size_t rest = n - i;
  if (rest != 0) {
    std::uint64_t group = STRONG_ZEROS << (8 * rest);
    for (std::size_t j = 0; j < rest; ++j) group |= std::uint64_t{bytes[i + j]} << (8 * j);
    weak |= group ^ STRONG_ZEROS;
    packed = (packed << rest) | (gather_bits(group) >> (8 - rest));
  }
  word = packed;
  return (weak & STRONG_MASK) == 0;
}
// Two vectors of one length (at most 64) packed in one pass; false when an element of either is not '0',
// '1', 'L' or 'H'.
inline bool pack_words(Codes left, Codes right, std::uint64_t& left_word, std::uint64_t& right_word) {
  std::size_t n = left.size();
  const std::uint8_t* a = left.data();
  const std::uint8_t* b = right.data();
  std::uint64_t x = 0;
  std::uint64_t y = 0;
  std::uint64_t weak = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t p = load_word(a + i);
    std::uint64_t q = load_word(b + i);
    weak |= (p ^ STRONG_ZEROS) | (q ^ STRONG_ZEROS);
    x = (x << 8) | gather_bits(p);
    y = (y << 8) | gather_bits(q);
  }
  std::size_t rest = n - i;
  if (rest != 0) {
    std::uint64_t p = load_partial(a + i, rest, 2);
    std::uint64_t q = load_partial(b + i, rest, 2);
    weak |= (p ^ STRONG_ZEROS) | (q ^ STRONG_ZEROS);
    x = (x << rest) | (gather_bits(p) >> (8 - rest));
    y = (y << rest) | (gather_bits(q) >> (8 - rest));
  }
  left_word = x;
  right_word = y;
  return (weak & STRONG_MASK) == 0;
}
inline std::optional<std::uint64_t> pack_word(Codes elements) {
  std::uint64_t word;
  if (!pack_word(elements, word)) return std::nullopt;
  return word;
}
// Whether two vectors of one length hold the same bits; false in `strong` when an element of either is not
// '0', '1', 'L' or 'H' (the answer is then meaningless).
inline bool same_bits(Codes left, Codes right, bool& strong) {
  std::size_t n = left.size();
  const std::uint8_t* a = left.data();
  const std::uint8_t* b = right.data();
  std::uint64_t weak = 0;
  std::uint64_t differ = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x = load_word(a + i);
    std::uint64_t y = load_word(b + i);
    weak |= (x ^ STRONG_ZEROS) | (y ^ STRONG_ZEROS);
    differ |= x ^ y;
  }
  if (i != n) {
    std::uint64_t x = load_partial(a + i, n - i, 2);
    std::uint64_t y = load_partial(b + i, n - i, 2);
    weak |= (x ^ STRONG_ZEROS) | (y ^ STRONG_ZEROS);
    differ |= x ^ y;
  }
  strong = (weak & STRONG_MASK) == 0;
  return (differ & BYTE_LOW_BITS) == 0;
}
namespace detail {
// Eight '0'/'1' codes from a byte, bit 7 first.
constexpr std::uint64_t spread_bits(std::uint64_t byte) {
  std::uint64_t picked = (byte * BYTE_LOW_BITS) & 0x0102040810204080ull;
  return (((picked + 0x7F7F7F7F7F7F7F7Full) >> 7) & BYTE_LOW_BITS) + STRONG_ZEROS;
}
// The codes of every byte: one load in place of the arithmetic.
inline constexpr std::array<std::uint64_t, 256> SPREAD = [] {
  std::array<std::uint64_t, 256> table{};
  for (std::uint64_t byte = 0; byte < 256; ++byte) table[byte] = spread_bits(byte);
  return table;
}();
}  // namespace detail

// `count` (at most 64) elements from the low bits of a word, written to `out`.
inline void unpack_word_into(std::uint64_t word, std::size_t count, std::uint8_t* out) {
  TAVIK_ASSERT(count <= 64, "a word unpacks into at most 64 elements");
  std::size_t end = count;
  for (; end >= 8; end -= 8) {
    store_word(out + end - 8, detail::SPREAD[word & 0xFF]);
    word >>= 8;
  }
  if (end != 0) {
    std::uint64_t codes = detail::SPREAD[(word << (8 - end)) & 0xFF];
    for (std::size_t j = 0; j < end; ++j, codes >>= 8) out[j] = static_cast<std::uint8_t>(codes);
  }
}
Elements unpack_word(std::uint64_t word, std::size_t count);
// A word's low `length` bits sign-extended to 64 (length 1 to 64).
inline std::int64_t sign_extend(std::uint64_t word, std::size_t length) {
  unsigned shift = static_cast<unsigned>(64 - length);
  return static_cast<std::int64_t>(word << shift) >> shift;
}
inline std::uint64_t low_mask(std::size_t length) { return length >= 64 ? ~0ull : (1ull << length) - 1; }

// A vector packed into `words` (least significant first, at least ceil(n / 64) of them) and extended over
// all their bits: with zeros, or with copies of the leftmost element when signed; false when an element is
// not '0', '1', 'L' or 'H'.
bool pack_extended(Codes elements, bool is_signed, std::span<std::uint64_t> words);
// The low `count` bits of `words` written to `out` as '0' and '1' codes, the highest bit first.
void unpack_words_into(std::span<const std::uint64_t> words, std::size_t count, std::uint8_t* out);
// x + y + carry over `out.size()` words (x and y have at least as many), the carry out of the top dropped.
void add_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y, std::uint64_t carry,
               std::span<std::uint64_t> out);
// x - y over `out.size()` words, modulo 2^(64 out.size()).
void subtract_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y,
                    std::span<std::uint64_t> out);
// The low `out.size()` words of x times y (x and y have at least as many); `out` is neither x nor y.
void multiply_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y,
                    std::span<std::uint64_t> out);
// Less, Equal or Greater of two numbers of one word count, as two's complement when signed.
Ordering compare_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y, bool is_signed);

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
