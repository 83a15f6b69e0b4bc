// The encoded, read-only form of one function: its constant pool followed by its 32-bit code words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace mir {

// At most 2^31 - 2 pool entries, so no pool operand word is 0xFFFFFFFF or 0xFFFFFFFE.
inline constexpr std::uint32_t MAX_POOL_ENTRIES = 0x7FFFFFFEu;
// Code is smaller than 2^32 - 1 words.
inline constexpr std::uint32_t MAX_CODE_WORDS = 0xFFFFFFFEu;
// Bit 31 of an operand word marks a pool reference.
inline constexpr std::uint32_t POOL_BIT = 0x80000000u;
// The word of an absent optional operand, local or target, and of the Inertial delay.
inline constexpr std::uint32_t ABSENT_WORD = 0xFFFFFFFFu;
inline constexpr std::uint32_t TRANSPORT_WORD = 0xFFFFFFFEu;

// One buffer of 64-bit units: pool entry k is unit P - 1 - k (P the pool count), the code words follow from
// unit P on; when the word count is odd the last unit's upper half is zero.
class Code {
 public:
  Code() = default;
  Code(const Code& other) { *this = other; }
  Code& operator=(const Code& other);
  Code(Code&&) noexcept = default;
  Code& operator=(Code&&) noexcept = default;

  // Builds the buffer from the pool entries in index order and the code words.
  static Code from_parts(std::span<const std::uint64_t> pool, std::span<const std::uint32_t> words);

  std::uint32_t pool_count() const { return pool_count_; }
  std::uint32_t word_count() const { return word_count_; }
  // Pool entries plus half the code words, rounded up.
  std::size_t capacity_units() const { return pool_count_ + (word_count_ + 1ull) / 2; }
  bool empty() const { return word_count_ == 0; }

  // The first code word; pool entry k lies 8 x (k + 1) bytes before it.
  const std::uint32_t* code_pointer() const {
    return reinterpret_cast<const std::uint32_t*>(buffer_.get() + 8 * std::size_t{pool_count_});
  }
  std::span<const std::uint32_t> words() const { return {code_pointer(), word_count_}; }
  std::uint32_t word(std::size_t i) const { return code_pointer()[i]; }

  // Pool entry k; fatal "the pool entry should exist" when k is at or past the pool count.
  std::uint64_t pool_entry(std::uint32_t k) const;

 private:
  std::unique_ptr<std::byte[]> buffer_;
  std::uint32_t pool_count_ = 0;
  std::uint32_t word_count_ = 0;
};

}  // namespace mir
