// Frames on one growable slot buffer: push, pop with results, save and restore of suspended states.
#include "runtime/interpreter/call_stack.h"

#include <cstring>
#include <string>

#include "util/fatal.h"

namespace runtime::interpreter {

namespace {

// The high half of the first header word of a saved stack, which restoring checks: a stack whose top is not
// the header that its save wrote has been overwritten or was never saved.
constexpr std::uint64_t SAVED_HEADER_TAG = 0x5AFE5A7Eull << 32;

}  // namespace

void CallStack::grow_to(std::uint64_t slots) {
  if (!storage_.reserve(slots)) util::fatal("out of memory");
}

void CallStack::enter(std::uint32_t frame_size, std::span<const std::uint64_t> arguments) {
  enter_bottom(frame_size);
  if (arguments.size() > frame_size) util::fatal("more arguments than frame slots");
  if (!arguments.empty()) std::memcpy(storage_.buffer, arguments.data(), arguments.size() * 8);
}

bool CallStack::push_frame(const CallerState& caller, std::uint32_t callee_frame_size) {
  std::uint64_t new_sp = std::uint64_t{storage_.height} + 3 + callee_frame_size;
  if (new_sp > LIMIT) return false;
  if (new_sp > storage_.capacity) grow_to(new_sp);
  std::uint32_t fp = storage_.height + 3;
  std::uint64_t* header = storage_.buffer + storage_.height;
  header[0] = ~caller.scope_id;
  header[1] = std::uint64_t{caller.pc} << 32 | ~caller.function_id;
  header[2] = std::uint64_t{caller.tsp_mark} << 32 | storage_.frame_pointer;
  storage_.height = static_cast<std::uint32_t>(new_sp);
  set_frame(fp);
  return true;
}

void CallStack::suspend_into(SavedStack& saved, const CallerState& state) {
  if (storage_.height > 0xFFFFFFFCu) util::fatal("stack overflow");
  std::uint64_t top = std::uint64_t{storage_.height} + 3;
  if (top > storage_.capacity) [[unlikely]]
    grow_to(top);
  std::uint32_t sp = storage_.height;
  storage_.buffer[sp] = SAVED_HEADER_TAG | ~state.scope_id;
  storage_.buffer[sp + 1] = std::uint64_t{state.pc} << 32 | ~state.function_id;
  storage_.buffer[sp + 2] = std::uint64_t{state.tsp_mark} << 32 | storage_.frame_pointer;
  storage_.height = static_cast<std::uint32_t>(top);
  storage_.swap(saved.storage);
  native_frames = false;
}

CallerState CallStack::resume_from(SavedStack& saved) {
  storage_.swap(saved.storage);
  memory::stack::Stack& s = storage_;
  if (s.height < 3) util::fatal("stack should have at least 3 slots");
  std::uint64_t scope_word = s.buffer[s.height - 3];
  std::uint64_t function_word = s.buffer[s.height - 2];
  std::uint64_t frame_word = s.buffer[s.height - 1];
  if ((scope_word & ~std::uint64_t{0xFFFFFFFFu}) != SAVED_HEADER_TAG) [[unlikely]]
    util::fatal("assertion failed: a saved stack ends with the header that its save wrote");
  s.height -= 3;
  set_frame(static_cast<std::uint32_t>(frame_word));
  if (static_cast<std::uint32_t>(function_word) == 0xFFFFFFFFu)
    util::fatal("a saved stack records its function");
  if (static_cast<std::uint32_t>(scope_word) == 0xFFFFFFFFu) util::fatal("a saved stack records its scope");
  native_frames = false;
  return CallerState{~static_cast<std::uint32_t>(function_word),
                     static_cast<std::uint32_t>(function_word >> 32),
                     static_cast<std::uint32_t>(frame_word >> 32), ~static_cast<std::uint32_t>(scope_word)};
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
