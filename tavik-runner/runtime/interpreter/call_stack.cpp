// Frames on one growable slot buffer: its growth, the bottom frame with arguments, and the checks that fail.
#include "runtime/interpreter/call_stack.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "util/fatal.h"

namespace runtime::interpreter {

void CallStack::grow_to(std::uint64_t slots) {
  if (!storage_.reserve(slots)) util::fatal("out of memory");
}

bool CallStack::grow_and_push(const CallerState& caller, std::uint32_t callee_frame_size) {
  const std::uint64_t new_sp = std::uint64_t{storage_.height} + 3 + callee_frame_size;
  if (new_sp > LIMIT) return false;
  grow_to(new_sp);
  return push_frame_in_place(caller, callee_frame_size);
}

void CallStack::enter(std::uint32_t frame_size, std::span<const std::uint64_t> arguments) {
  enter_bottom(frame_size);
  if (arguments.size() > frame_size) util::fatal("more arguments than frame slots");
  if (!arguments.empty()) std::memcpy(storage_.buffer, arguments.data(), arguments.size() * 8);
}

bool CallStack::addressed_in(std::span<const std::uint64_t> words) const {
  const std::uint64_t* const end = storage_.buffer + storage_.capacity;
  return std::any_of(words.begin(), words.end(), [&](std::uint64_t word) {
    const std::uint8_t tag = memory::segment_tag(word);
    if (tag == static_cast<std::uint8_t>(memory::Segment::CallStack)) return true;
    if (tag != static_cast<std::uint8_t>(memory::Segment::Native)) return false;
    const auto* pointer = reinterpret_cast<const std::uint64_t*>(memory::segment_offset(word));
    return pointer >= storage_.buffer && pointer < end;
  });
}

std::uint32_t CallStack::first_called_frame() const {
  std::uint32_t fp = storage_.frame_pointer;
  if (fp == 0) return 0;
  for (;;) {
    const std::uint32_t caller_fp = saved_call(fp).caller_fp;
    if (caller_fp == 0) return fp;
    if (caller_fp >= fp) [[unlikely]]
      util::fatal("a called frame lies above its caller's");
    fp = caller_fp;
  }
}

CallerState CallStack::drop_bottom_frame() {
  const std::uint32_t first = first_called_frame();
  TAVIK_ASSERT(first >= 3, "a stack that drops its bottom frame holds a called frame");
  std::uint64_t* const header = storage_.buffer + first - 3;
  const CallerState bottom{
      ~static_cast<std::uint32_t>(header[1]), static_cast<std::uint32_t>(header[1] >> 32),
      static_cast<std::uint32_t>(header[2] >> 32), ~static_cast<std::uint32_t>(header[0])};
  // Each called frame above the first saves its caller's frame pointer in the low half of its third header
  // word.
  for (std::uint32_t fp = storage_.frame_pointer; fp != first;) {
    std::uint64_t& saved = storage_.buffer[fp - 1];
    const auto caller_fp = static_cast<std::uint32_t>(saved);
    saved = (saved & ~std::uint64_t{0xFFFFFFFFu}) | (caller_fp - first);
    fp = caller_fp;
  }
  std::memmove(storage_.buffer, storage_.buffer + first, std::size_t{storage_.height - first} * 8);
  storage_.height -= first;
  set_frame(storage_.frame_pointer - first);
  return bottom;
}

memory::SegmentedAddress CallStack::native_slot_address(std::uint32_t n) const {
  auto address = reinterpret_cast<std::uintptr_t>(storage_.frame_data + n);
  if (address >= (std::uint64_t{1} << 56)) util::fatal("a native frame address fits in 56 bits");
  return memory::make_address(memory::Segment::Native, address);
}

void CallStack::address_overflow() { util::fatal("frame address overflows"); }

std::span<std::uint64_t> CallStack::frame_slice(std::uint32_t first, std::uint32_t count) {
  if (std::uint64_t{first} + count > storage_.frame_size) {
    util::fatal("locals " + std::to_string(first) + " + " + std::to_string(count) + " are outside the frame");
  }
  return {storage_.frame_data + first, count};
}

}  // namespace runtime::interpreter
