// Call-stack storage: one growable array of 64-bit words addressed by byte offsets (tag 5).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "memory/exhausted.h"
#include "util/result.h"

namespace memory::stack {

// The first fields of an interpreter's call stack. Words past the height are zero when first exposed.
struct Stack {
  std::uint64_t* buffer = nullptr;
  std::uint32_t height = 0;
  std::uint32_t capacity = 0;
  std::uint64_t* frame_data = nullptr;
  std::uint32_t frame_pointer = 0;
  std::uint32_t frame_size = 0;

  Stack() = default;
  Stack(Stack&& other) noexcept;
  Stack& operator=(Stack&& other) noexcept;
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;
  ~Stack();

  // Grows to hold `needed` words: max(2 x capacity, needed), 0xFFFFFFFF words once the capacity has its top
  // bit set; new words are zero. "out of memory" when refused.
  util::Result<util::Unit, Exhausted> reserve(std::uint64_t needed);
  // Frees the buffer; the stack becomes empty.
  void release();
  // Exchanges the buffers and frames of two stacks.
  void swap(Stack& other) noexcept {
    std::swap(buffer, other.buffer);
    std::swap(height, other.height);
    std::swap(capacity, other.capacity);
    std::swap(frame_data, other.frame_data);
    std::swap(frame_pointer, other.frame_pointer);
    std::swap(frame_size, other.frame_size);
  }
};

// The three header words pushed before a frame; the values are the caller's to name.
struct FrameHeader {
  std::uint32_t first_id = 0;   // stored complemented in word 0
  std::uint32_t second_id = 0;  // stored complemented in the low half of word 1
  std::uint32_t position = 0;   // high half of word 1
  std::uint32_t further = 0;    // high half of word 2
  std::uint32_t passed = 0;     // handed back to the caller
};

// Pushes the three header words; "stack overflow" past 2^32 - 1 words. Answers the passed value.
util::Result<std::uint32_t, Exhausted> push_frame_header(Stack& stack, const FrameHeader& header);

// Per-thread pool of call stacks kept for reuse.
std::vector<Stack>& thread_pool();
// The last pooled stack, or a fresh zeroed one of 3 words when the pool is empty or holds an empty one.
util::Result<Stack, Exhausted> take_pooled();
// Gives a stack back to this thread's pool, emptied; a stack without a buffer is dropped.
void give_back(Stack stack);

}  // namespace memory::stack
