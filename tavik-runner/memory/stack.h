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
  // Exchanges the buffers and frames of two stacks. Every field of both is read before any is written, so
  // that the stores pair up into whole words: a process that keeps its frame swaps twice per activation.
  void swap(Stack& other) noexcept {
    std::uint64_t* const buffers[2] = {buffer, other.buffer};
    std::uint64_t* const frames[2] = {frame_data, other.frame_data};
    const std::uint32_t words[2][4] = {{height, capacity, frame_pointer, frame_size},
                                       {other.height, other.capacity, other.frame_pointer, other.frame_size}};
    buffer = buffers[1];
    frame_data = frames[1];
    height = words[1][0];
    capacity = words[1][1];
    frame_pointer = words[1][2];
    frame_size = words[1][3];
    other.buffer = buffers[0];
    other.frame_data = frames[0];
    other.height = words[0][0];
    other.capacity = words[0][1];
    other.frame_pointer = words[0][2];
    other.frame_size = words[0][3];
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
