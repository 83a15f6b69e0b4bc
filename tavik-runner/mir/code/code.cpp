// Construction and pool access of encoded code.
#include "mir/code/code.h"

#include <cstring>

#include "util/fatal.h"

namespace mir {

Code& Code::operator=(const Code& other) {
  if (this == &other) return *this;
  std::size_t bytes = 8 * other.capacity_units();
  buffer_ = bytes == 0 ? nullptr : std::make_unique_for_overwrite<std::byte[]>(bytes);
  if (bytes != 0) std::memcpy(buffer_.get(), other.buffer_.get(), bytes);
  pool_count_ = other.pool_count_;
  word_count_ = other.word_count_;
  return *this;
}

Code Code::from_parts(std::span<const std::uint64_t> pool, std::span<const std::uint32_t> words) {
  TAVIK_ASSERT(pool.size() <= MAX_POOL_ENTRIES, "the pool size is checked");
  TAVIK_ASSERT(words.size() <= MAX_CODE_WORDS, "the code size is checked");
  Code code;
  code.pool_count_ = static_cast<std::uint32_t>(pool.size());
  code.word_count_ = static_cast<std::uint32_t>(words.size());
  std::size_t units = code.capacity_units();
  if (units == 0) return code;
  // operator new[] aligns to at least 16 bytes, so every unit and word is aligned.
  code.buffer_ = std::make_unique_for_overwrite<std::byte[]>(8 * units);
  std::byte* base = code.buffer_.get();
  for (std::size_t k = 0; k < pool.size(); ++k) std::memcpy(base + 8 * (pool.size() - 1 - k), &pool[k], 8);
  std::byte* code_start = base + 8 * pool.size();
  if (!words.empty()) std::memcpy(code_start, words.data(), 4 * words.size());
  if (words.size() % 2 != 0) std::memset(code_start + 4 * words.size(), 0, 4);
  return code;
}

std::uint64_t Code::pool_entry(std::uint32_t k) const {
  TAVIK_ASSERT(k < pool_count_, "the pool entry should exist");
  std::uint64_t value;
  std::memcpy(&value, buffer_.get() + 8 * (std::size_t{pool_count_} - 1 - k), 8);
  return value;
}

}  // namespace mir
