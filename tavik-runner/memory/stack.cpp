// Call-stack storage: one growable array of 64-bit words addressed by byte offsets (tag 5).
#include "memory/stack.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace memory::stack {

Stack::Stack(Stack&& other) noexcept { *this = std::move(other); }

Stack& Stack::operator=(Stack&& other) noexcept {
  if (this != &other) {
    release();
    buffer = std::exchange(other.buffer, nullptr);
    height = std::exchange(other.height, 0);
    capacity = std::exchange(other.capacity, 0);
    frame_data = std::exchange(other.frame_data, nullptr);
    frame_pointer = std::exchange(other.frame_pointer, 0);
    frame_size = std::exchange(other.frame_size, 0);
  }
  return *this;
}

Stack::~Stack() { release(); }

void Stack::release() {
  std::free(buffer);
  buffer = nullptr;
  frame_data = nullptr;
  height = capacity = frame_pointer = frame_size = 0;
}

util::Result<util::Unit, Exhausted> Stack::reserve(std::uint64_t needed) {
  if (needed <= capacity) return util::Unit{};
  std::uint64_t words = (capacity & 0x80000000u) != 0
                            ? 0xFFFFFFFFu
                            : std::max<std::uint64_t>(2 * std::uint64_t{capacity}, needed);
  words = std::min<std::uint64_t>(words, 0xFFFFFFFFu);
  auto* fresh = static_cast<std::uint64_t*>(std::realloc(buffer, words * 8));
  if (fresh == nullptr) return util::Err(Exhausted{"out of memory"});
  std::memset(fresh + capacity, 0, (words - capacity) * 8);
  frame_data = fresh + (frame_data == nullptr ? 0 : frame_data - buffer);
  buffer = fresh;
  capacity = static_cast<std::uint32_t>(words);
  return util::Unit{};
}

util::Result<std::uint32_t, Exhausted> push_frame_header(Stack& stack, const FrameHeader& header) {
  if (stack.height == 0xFFFFFFFFu) return util::Err(Exhausted{"stack overflow"});
  std::uint32_t old = stack.height;
  if (auto grown = stack.reserve(std::uint64_t{old} + 1); !grown) return util::Err(std::move(grown).error());
  stack.buffer[old] = ~header.first_id;
  stack.height = old + 1;
  if (old > 0xFFFFFFFCu) return util::Err(Exhausted{"stack overflow"});
  if (auto grown = stack.reserve(std::uint64_t{old} + 3); !grown) return util::Err(std::move(grown).error());
  stack.buffer[old + 1] = std::uint64_t{header.position} << 32 | ~header.second_id;
  stack.buffer[old + 2] = std::uint64_t{header.further} << 32 | stack.frame_pointer;
  stack.height = old + 3;
  return header.passed;
}

std::vector<Stack>& thread_pool() {
  thread_local std::vector<Stack> pool;
  return pool;
}

util::Result<Stack, Exhausted> take_pooled() {
  auto& pool = thread_pool();
  if (!pool.empty()) {
    Stack stack = std::move(pool.back());
    pool.pop_back();
    if (stack.capacity != 0) return stack;
  }
  Stack fresh;
  if (auto grown = fresh.reserve(3); !grown) return util::Err(std::move(grown).error());
  fresh.frame_data = fresh.buffer;
  return fresh;
}

void give_back(Stack stack) {
  if (stack.capacity == 0) return;
  stack.height = stack.frame_pointer = stack.frame_size = 0;
  stack.frame_data = stack.buffer;
  thread_pool().push_back(std::move(stack));
}

}  // namespace memory::stack
