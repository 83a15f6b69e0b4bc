// The frames of one interpreter context: a bottom frame at slot 0 and one frame per call, each called frame
// under three header slots (caller scope, caller function and pc, caller frame pointer and tsp mark).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "memory/segmented_address.h"
#include "memory/stack.h"
#include "util/fatal.h"

namespace runtime::interpreter {

// The error of a call whose frame would take the call stack past its limit, located at the callee.
inline constexpr const char* STACK_OVERFLOW_ERROR =
    "stack overflow: the calls in progress would take more than 128 MiB; this subprogram was called last";

// What a called frame saves of its caller, and what a suspended process keeps.
struct CallerState {
  std::uint32_t function_id = 0xFFFFFFFFu;
  std::uint32_t pc = 0;
  std::uint32_t tsp_mark = 0;
  std::uint32_t scope_id = 0xFFFFFFFFu;
};

// The storage of a suspended call stack, its top three slots holding the suspended state; while the
// suspension is resumed, the storage that the resuming stack left in its place.
struct SavedStack {
  memory::stack::Stack storage;
};

class CallStack {
 public:
  CallStack() = default;
  explicit CallStack(memory::stack::Stack storage) : storage_(std::move(storage)) {}

  // The bottom frame of a run: `frame_size` slots, the arguments in the first ones.
  void enter(std::uint32_t frame_size, std::span<const std::uint64_t> arguments);
  // The bottom frame of a run without arguments (a process's): `frame_size` slots.
  void enter_bottom(std::uint32_t frame_size) {
    if (frame_size > storage_.capacity) [[unlikely]]
      grow_to(frame_size);
    storage_.height = frame_size;
    storage_.frame_pointer = 0;
    storage_.frame_data = storage_.buffer;
    storage_.frame_size = frame_size;
    native_frames = false;
  }
  // A bottom frame of `frame_size` slots outside the stack, in native memory (the frame that a native process
  // owns); the stack itself holds no slot.
  void enter_outside(std::uint64_t* frame, std::uint32_t frame_size) {
    storage_.height = 0;
    storage_.frame_pointer = 0;
    storage_.frame_data = frame;
    storage_.frame_size = frame_size;
    native_frames = true;
  }
  // Pushes a called frame of `callee_frame_size` slots under its header and makes it current. Its slots keep
  // what the stack held there: the caller writes the arguments into the first ones (the stack may have moved
  // as it grew). False, pushing nothing, when the frame would take the stack past `LIMIT` slots.
  [[nodiscard]] bool push_frame(const CallerState& caller, std::uint32_t callee_frame_size) {
    if (push_frame_in_place(caller, callee_frame_size)) [[likely]]
      return true;
    return grow_and_push(caller, callee_frame_size);
  }
  // push_frame without growing: false, pushing nothing, when the frame does not fit in the storage as it is
  // (or past `LIMIT`).
  [[nodiscard]] bool push_frame_in_place(const CallerState& caller, std::uint32_t callee_frame_size) {
    const std::uint64_t new_sp = std::uint64_t{storage_.height} + 3 + callee_frame_size;
    if (new_sp > storage_.capacity || new_sp > LIMIT) [[unlikely]]
      return false;
    const std::uint32_t fp = storage_.height + 3;
    std::uint64_t* header = storage_.buffer + storage_.height;
    header[0] = ~caller.scope_id;
    header[1] = std::uint64_t{caller.pc} << 32 | ~caller.function_id;
    header[2] = std::uint64_t{caller.tsp_mark} << 32 | storage_.frame_pointer;
    storage_.height = static_cast<std::uint32_t>(new_sp);
    // The new frame lies below the new height by construction: set_frame's check is not needed.
    storage_.frame_pointer = fp;
    storage_.frame_data = storage_.buffer + fp;
    storage_.frame_size = callee_frame_size;
    return true;
  }
  // The slots that the frames of one context may take (128 MiB): far more than any terminating recursion
  // of a design needs, and reached in a second by one that never ends.
  static constexpr std::uint32_t LIMIT = 1u << 24;
  // Pops the current frame, copying the callee's locals from `result_base` on into the caller's locals
  // `result_slots`; none at the bottom frame.
  std::optional<CallerState> pop_frame(std::uint32_t result_base,
                                       std::span<const std::uint32_t> result_slots) {
    const std::uint32_t fp = storage_.frame_pointer;
    if (fp == 0) return std::nullopt;
    if (fp < 3 || fp - 1 >= storage_.height) [[unlikely]]
      util::fatal("a frame header slot lies below the stack pointer");
    const std::uint64_t* header = storage_.buffer + fp - 3;
    const std::uint64_t scope_word = header[0];
    const std::uint64_t caller_word = header[1];
    const std::uint64_t saved = header[2];
    const auto caller_fp = static_cast<std::uint32_t>(saved);
    for (std::size_t i = 0; i < result_slots.size(); ++i) {
      std::uint64_t from = std::uint64_t{fp} + result_base + i;
      std::uint64_t to = std::uint64_t{caller_fp} + result_slots[i];
      if (from >= storage_.height || to >= storage_.height) [[unlikely]]
        util::fatal("a result slot lies outside the stack");
      storage_.buffer[to] = storage_.buffer[from];
    }
    storage_.height = fp - 3;
    set_frame(caller_fp);
    if (static_cast<std::uint32_t>(caller_word) == 0xFFFFFFFFu) [[unlikely]]
      util::fatal("a frame saves its caller");
    if (static_cast<std::uint32_t>(scope_word) == 0xFFFFFFFFu) [[unlikely]]
      util::fatal("a frame saves the scope of its caller");
    return CallerState{~static_cast<std::uint32_t>(caller_word),
                       static_cast<std::uint32_t>(caller_word >> 32), static_cast<std::uint32_t>(saved >> 32),
                       ~static_cast<std::uint32_t>(scope_word)};
  }
  // pop_frame of a frame that push_frame pushed, whose `count` results from local `result_base` on lie in
  // it, for a caller whose frame in the stack holds `caller_locals` slots, among which the result slots lie:
  // the header is the one the push wrote. None, popping nothing, when the caller's frame does not lie under
  // the header with that many slots.
  std::optional<CallerState> pop_to_caller(std::uint32_t result_base, const std::uint32_t* result_slots,
                                           std::uint32_t count, std::uint32_t caller_locals) {
    const std::uint32_t fp = storage_.frame_pointer;
    if (fp < 3) [[unlikely]]
      return std::nullopt;
    const std::uint64_t* header = storage_.buffer + fp - 3;
    const std::uint64_t saved = header[2];
    const auto caller_fp = static_cast<std::uint32_t>(saved);
    if (std::uint64_t{caller_fp} + caller_locals > fp - 3) [[unlikely]]
      return std::nullopt;
    std::uint64_t* const caller = storage_.buffer + caller_fp;
    const std::uint64_t* const results = storage_.buffer + fp + result_base;
    if (count == 1) [[likely]]
      caller[result_slots[0]] = results[0];
    else
      for (std::uint32_t i = 0; i < count; ++i) caller[result_slots[i]] = results[i];
    storage_.height = fp - 3;
    storage_.frame_pointer = caller_fp;
    storage_.frame_data = caller;
    storage_.frame_size = fp - 3 - caller_fp;
    const std::uint64_t caller_word = header[1];
    return CallerState{~static_cast<std::uint32_t>(caller_word),
                       static_cast<std::uint32_t>(caller_word >> 32), static_cast<std::uint32_t>(saved >> 32),
                       ~static_cast<std::uint32_t>(header[0])};
  }
  // Suspends the frames into `saved` under a header holding `state`. The two change storage: this stack
  // takes what `saved` held (no storage, or the storage it left at the last resume), so neither moves.
  void suspend_into(SavedStack& saved, const CallerState& state) {
    if (storage_.height > 0xFFFFFFFCu) [[unlikely]]
      util::fatal("stack overflow");
    const std::uint64_t top = std::uint64_t{storage_.height} + 3;
    if (top > storage_.capacity) [[unlikely]]
      grow_to(top);
    std::uint64_t* header = storage_.buffer + storage_.height;
    header[0] = SAVED_HEADER_TAG | ~state.scope_id;
    header[1] = std::uint64_t{state.pc} << 32 | ~state.function_id;
    header[2] = std::uint64_t{state.tsp_mark} << 32 | storage_.frame_pointer;
    storage_.height = static_cast<std::uint32_t>(top);
    storage_.swap(saved.storage);
    native_frames = false;
  }
  // Takes back the frames that `suspend_into` left in `saved`, leaving this stack's storage in their place;
  // answers the suspended state.
  CallerState resume_from(SavedStack& saved) {
    storage_.swap(saved.storage);
    if (storage_.height < 3) [[unlikely]]
      util::fatal("stack should have at least 3 slots");
    const std::uint64_t* header = storage_.buffer + storage_.height - 3;
    const std::uint64_t scope_word = header[0];
    const std::uint64_t function_word = header[1];
    const std::uint64_t frame_word = header[2];
    if ((scope_word & ~std::uint64_t{0xFFFFFFFFu}) != SAVED_HEADER_TAG) [[unlikely]]
      util::fatal("assertion failed: a saved stack ends with the header that its save wrote");
    storage_.height -= 3;
    set_frame(static_cast<std::uint32_t>(frame_word));
    if (static_cast<std::uint32_t>(function_word) == 0xFFFFFFFFu) [[unlikely]]
      util::fatal("a saved stack records its function");
    if (static_cast<std::uint32_t>(scope_word) == 0xFFFFFFFFu) [[unlikely]]
      util::fatal("a saved stack records its scope");
    native_frames = false;
    return CallerState{~static_cast<std::uint32_t>(function_word),
                       static_cast<std::uint32_t>(function_word >> 32),
                       static_cast<std::uint32_t>(frame_word >> 32), ~static_cast<std::uint32_t>(scope_word)};
  }

  // What the header of the called frame at `fp` saved: the caller's function and the pc of its call, and the
  // caller's frame pointer. `fp` is the frame pointer of a called frame (not 0).
  struct SavedCall {
    std::uint32_t function_id = 0xFFFFFFFFu;
    std::uint32_t pc = 0;
    std::uint32_t caller_fp = 0;
  };
  SavedCall saved_call(std::uint32_t fp) const {
    TAVIK_ASSERT(fp >= 3 && fp <= storage_.height, "a called frame lies under its header in the stack");
    std::uint64_t caller = storage_.buffer[fp - 2];
    return {~static_cast<std::uint32_t>(caller), static_cast<std::uint32_t>(caller >> 32),
            static_cast<std::uint32_t>(storage_.buffer[fp - 1])};
  }

  // Whether a word of `words` addresses the stack: by its segment, or as native memory inside its storage (a
  // word that only looks like such an address counts too).
  bool addressed_in(std::span<const std::uint64_t> words) const;

  // The frame pointer of the first called frame, the one whose caller is the bottom frame; 0 without a called
  // frame.
  std::uint32_t first_called_frame() const;
  // Drops the bottom frame: the frames above it move down by its slots and the first called frame's header,
  // that frame becoming the bottom one, and the frame pointers that their headers save move with them.
  // Answers what that header saved of the bottom frame. Needs a called frame.
  CallerState drop_bottom_frame();

  memory::SegmentedAddress frame_slot_address(std::uint32_t n) const {
    if (native_frames) return native_slot_address(n);
    std::uint64_t slot = std::uint64_t{storage_.frame_pointer} + n;
    if (slot > 0x1FFFFFFFu) [[unlikely]]
      address_overflow();
    return memory::make_address(memory::Segment::CallStack, slot * 8);
  }
  memory::SegmentedAddress frame_base_address() const { return frame_slot_address(0); }
  std::span<std::uint64_t> frame_slice(std::uint32_t first, std::uint32_t count);

  std::uint64_t* frame() const { return storage_.frame_data; }
  std::uint64_t* slots() const { return storage_.buffer; }
  std::uint32_t sp() const { return storage_.height; }
  std::uint32_t fp() const { return storage_.frame_pointer; }
  std::uint32_t frame_size() const { return storage_.frame_size; }
  std::uint32_t capacity() const { return storage_.capacity; }
  bool native_frames = false;

  // The frame that instructions address: its first slot, its size, and whether it lies in native memory.
  struct FrameView {
    std::uint64_t* data = nullptr;
    std::uint32_t size = 0;
    bool native = false;
  };
  FrameView frame_view() const { return {storage_.frame_data, storage_.frame_size, native_frames}; }
  // Points instructions at another frame (a native frame of native code), or back at a saved view.
  void set_frame_view(const FrameView& view) {
    storage_.frame_data = view.data;
    storage_.frame_size = view.size;
    native_frames = view.native;
  }

  // Exchanges the frames and storage of two stacks.
  void swap(CallStack& other) noexcept {
    storage_.swap(other.storage_);
    std::swap(native_frames, other.native_frames);
  }

  // Hands the storage back (for the pool).
  memory::stack::Stack release() && { return std::move(storage_); }

 private:
  // The high half of the first header word of a saved stack, which restoring checks: a stack whose top is
  // not the header that its save wrote has been overwritten or was never saved.
  static constexpr std::uint64_t SAVED_HEADER_TAG = 0x5AFE5A7Eull << 32;

  memory::SegmentedAddress native_slot_address(std::uint32_t n) const;
  [[noreturn]] static void address_overflow();
  [[gnu::cold, gnu::noinline]] void grow_to(std::uint64_t slots);
  [[gnu::cold, gnu::noinline]] bool grow_and_push(const CallerState& caller, std::uint32_t callee_frame_size);
  void set_frame(std::uint32_t fp) {
    if (fp > storage_.height) [[unlikely]]
      util::fatal("frame pointer above the stack pointer");
    storage_.frame_pointer = fp;
    storage_.frame_data = storage_.buffer + fp;
    storage_.frame_size = storage_.height - fp;
  }

  memory::stack::Stack storage_;
};

}  // namespace runtime::interpreter
