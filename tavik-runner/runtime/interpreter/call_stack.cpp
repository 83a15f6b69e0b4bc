// Frames on one growable slot buffer: its growth, the bottom frame with arguments, and the checks that fail.
#include "runtime/interpreter/call_stack.h"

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
