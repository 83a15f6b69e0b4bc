// Positions of fields in an encoded head: whole words in order, sub-word fields packed into shared words.
#pragma once

#include <cstdint>

#include "util/fatal.h"

namespace mir::code {

// Hands out head positions in field order. Whole-word fields take the next word; one-byte fields and 16-bit
// list counts share a word, each at the next free position aligned to its width, until it is full or a
// whole-word field follows.
class HeadPacking {
 public:
  struct Part {
    std::uint32_t word;
    std::uint32_t shift;
  };

  std::uint32_t next_word() {
    open_ = false;
    TAVIK_ASSERT(size_ < 14, "a head holds at most 14 words");
    return size_++;
  }
  Part next_part(std::uint32_t bytes) {
    std::uint32_t position = (byte_position_ + bytes - 1) / bytes * bytes;
    if (!open_ || position + bytes > 4) {
      next_word();
      open_ = true;
      position = 0;
    }
    byte_position_ = position + bytes;
    return Part{size_ - 1, 8 * position};
  }
  // Words used so far, header included.
  std::uint32_t size() const { return size_; }

 private:
  std::uint32_t size_ = 1;
  bool open_ = false;
  std::uint32_t byte_position_ = 0;
};

}  // namespace mir::code
