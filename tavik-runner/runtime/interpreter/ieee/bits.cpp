// Packing of element vectors into words and word-wise arithmetic on the packed numbers.
#include "runtime/interpreter/ieee/bits.h"

#include <algorithm>

#include "util/fatal.h"

namespace runtime::interpreter::ieee {

namespace {

__extension__ typedef unsigned __int128 Wide;

std::size_t word_count(std::uint64_t length) { return static_cast<std::size_t>((length + 63) / 64); }

PackedBits::Words zero_words(std::uint64_t length) {
  PackedBits::Words words;
  words.resize(word_count(length), 0);
  return words;
}

}  // namespace

Elements unpack_word(std::uint64_t word, std::size_t count) {
  Elements elements(count);
  unpack_word_into(word, count, elements.data());
  return elements;
}

bool pack_extended(Codes elements, bool is_signed, std::span<std::uint64_t> words) {
  std::size_t n = elements.size();
  TAVIK_ASSERT(words.size() >= word_count(n), "the words of a packed vector hold all its elements");
  std::size_t end = n;
  std::size_t w = 0;
  for (; end > 0; ++w) {
    std::size_t start = end >= 64 ? end - 64 : 0;
    if (!pack_word(elements.subspan(start, end - start), words[w])) return false;
    end = start;
  }
  std::uint64_t fill = 0;
  if (is_signed && n > 0) {
    std::size_t top_bits = n - 64 * (w - 1);
    words[w - 1] = static_cast<std::uint64_t>(sign_extend(words[w - 1], top_bits));
    fill = (words[w - 1] >> 63) != 0 ? ~0ull : 0;
  }
  for (; w < words.size(); ++w) words[w] = fill;
  return true;
}

void unpack_words_into(std::span<const std::uint64_t> words, std::size_t count, std::uint8_t* out) {
  std::size_t end = count;
  for (std::size_t w = 0; end > 0; ++w) {
    std::size_t start = end >= 64 ? end - 64 : 0;
    unpack_word_into(words[w], end - start, out + start);
    end = start;
  }
}

void add_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y, std::uint64_t carry,
               std::span<std::uint64_t> out) {
  for (std::size_t w = 0; w < out.size(); ++w) {
    Wide sum = Wide{x[w]} + y[w] + carry;
    out[w] = static_cast<std::uint64_t>(sum);
    carry = static_cast<std::uint64_t>(sum >> 64);
  }
}

void subtract_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y,
                    std::span<std::uint64_t> out) {
  std::uint64_t borrow = 0;
  for (std::size_t w = 0; w < out.size(); ++w) {
    Wide difference = Wide{x[w]} - y[w] - borrow;
    out[w] = static_cast<std::uint64_t>(difference);
    borrow = static_cast<std::uint64_t>(difference >> 64) & 1;
  }
}

void multiply_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y,
                    std::span<std::uint64_t> out) {
  std::size_t n = out.size();
  std::fill(out.begin(), out.end(), 0);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; i + j < n; ++j) {
      Wide t = Wide{x[i]} * y[j] + out[i + j] + carry;
      out[i + j] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
  }
}

Ordering compare_words(std::span<const std::uint64_t> x, std::span<const std::uint64_t> y, bool is_signed) {
  for (std::size_t w = x.size(); w-- > 0;) {
    if (x[w] == y[w]) continue;
    bool less = is_signed && w == x.size() - 1
                    ? static_cast<std::int64_t>(x[w]) < static_cast<std::int64_t>(y[w])
                    : x[w] < y[w];
    return less ? Ordering::Less : Ordering::Greater;
  }
  return Ordering::Equal;
}

std::optional<PackedBits> PackedBits::pack(Codes elements) {
  PackedBits bits;
  bits.length_ = elements.size();
  bits.words_.resize(word_count(bits.length_), 0);
  if (!pack_extended(elements, false, bits.words_.span())) return std::nullopt;
  return bits;
}

Elements PackedBits::unpack() const {
  Elements elements(static_cast<std::size_t>(length_));
  unpack_words_into(words_, elements.size(), elements.data());
  return elements;
}

PackedBits PackedBits::zero(std::uint64_t length) {
  PackedBits bits;
  bits.length_ = length;
  bits.words_ = zero_words(length);
  return bits;
}

PackedBits PackedBits::from_integer(std::int64_t value, std::uint64_t length) {
  PackedBits bits = zero(length);
  for (std::size_t w = 0; w < bits.words_.size(); ++w) {
    bits.words_[w] = w == 0 ? static_cast<std::uint64_t>(value) : value < 0 ? ~0ull : 0;
  }
  bits.clear_above_length();
  return bits;
}

PackedBits PackedBits::extend(const PackedBits& x, std::uint64_t length, bool is_signed) {
  TAVIK_ASSERT(length >= x.length_, "extension never shortens");
  PackedBits bits = zero(length);
  std::copy(x.words_.begin(), x.words_.end(), bits.words_.begin());
  if (is_signed && x.length_ > 0 && x.bit(x.length_ - 1)) {
    std::size_t top = x.words_.size() - 1;
    if (x.length_ % 64 != 0) bits.words_[top] |= ~low_mask(x.length_ % 64);
    for (std::size_t w = top + 1; w < bits.words_.size(); ++w) bits.words_[w] = ~0ull;
    bits.clear_above_length();
  }
  return bits;
}

PackedBits PackedBits::add(const PackedBits& x, const PackedBits& y, bool carry) {
  PackedBits bits;
  bits.length_ = x.length_;
  bits.words_.resize(std::min(x.words_.size(), y.words_.size()), 0);
  add_words(x.words_, y.words_, carry ? 1 : 0, bits.words_.span());
  bits.clear_above_length();
  return bits;
}

PackedBits PackedBits::subtract(const PackedBits& x, const PackedBits& y) {
  PackedBits inverted = y;
  for (std::uint64_t& word : inverted.words_) word = ~word;
  inverted.clear_above_length();
  return add(x, inverted, true);
}

PackedBits PackedBits::negate(const PackedBits& x) { return subtract(zero(x.length_), x); }

Ordering PackedBits::compare(const PackedBits& x, const PackedBits& y, bool is_signed) {
  if (is_signed && x.length_ > 0) {
    bool s = x.bit(x.length_ - 1);
    bool t = y.bit(x.length_ - 1);
    if (!s && t) return Ordering::Greater;
    if (s && !t) return Ordering::Less;
  }
  for (std::size_t w = x.words_.size(); w-- > 0;) {
    if (x.words_[w] != y.words_[w]) return x.words_[w] < y.words_[w] ? Ordering::Less : Ordering::Greater;
  }
  return Ordering::Equal;
}

void PackedBits::divide(const PackedBits& x, const PackedBits& y, PackedBits& quotient,
                        PackedBits& remainder) {
  // The partial remainder stays below twice the divisor: one bit wider than the operands.
  std::uint64_t width = std::max(x.length_, y.length_) + 1;
  PackedBits divisor = extend(y, width, false);
  PackedBits partial = zero(width);
  quotient = zero(x.length_);
  for (std::uint64_t k = x.length_; k-- > 0;) {
    std::uint64_t carry = x.bit(k) ? 1 : 0;
    for (std::uint64_t& word : partial.words_) {
      std::uint64_t next = word >> 63;
      word = (word << 1) | carry;
      carry = next;
    }
    partial.clear_above_length();
    if (compare(partial, divisor, false) != Ordering::Less) {
      partial = subtract(partial, divisor);
      quotient.words_[k / 64] |= 1ull << (k % 64);
    }
  }
  remainder = zero(y.length_);
  for (std::size_t w = 0; w < remainder.words_.size(); ++w) remainder.words_[w] = partial.words_[w];
  remainder.clear_above_length();
}

bool PackedBits::is_zero() const {
  return std::all_of(words_.begin(), words_.end(), [](std::uint64_t w) { return w == 0; });
}

void PackedBits::clear_above_length() {
  if (length_ % 64 != 0 && !words_.empty()) words_[words_.size() - 1] &= low_mask(length_ % 64);
}

}  // namespace runtime::interpreter::ieee
