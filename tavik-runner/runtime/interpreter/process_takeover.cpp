// Native process code taking over what the interpreter saved: the process frame goes to the own frame, and
// the calls in progress above it become the native code's interpreted call, resumed on the interpreter.
#include "runtime/interpreter/process_takeover.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "jit/resume_words.h"
#include "memory/segmented_address.h"
#include "mir/code/reader.h"
#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/interpreter/process_entry.h"
#include "runtime/interpreter/user_call_site.h"
#include "runtime/module/module.h"

namespace runtime::interpreter {

namespace {

// Where the process's native code resumes: its resume word, and for a call suspended below it the site that
// errors in a called built-in library are located at, as the code's own call names it.
struct NativeResume {
  std::uint32_t word = 0;
  std::uint32_t call_site = 0;
};

// The native resume of the call at code offset `pc` of process function `function_id` whose callee, with ID
// `callee_id`, is suspended below it; none when no such call lies there.
std::optional<NativeResume> call_resume(const module::Module& module, std::uint32_t function_id,
                                        std::uint32_t pc, std::uint32_t callee_id) {
  const module::FunctionEntry& process = module.functions.entry(function_id);
  mir::CodeReader reader = mir::code::instruction_offsets(process.code);
  const auto at = std::lower_bound(reader.offsets.begin(), reader.offsets.end(), pc);
  if (at == reader.offsets.end() || *at != pc || at + 1 == reader.offsets.end()) return std::nullopt;
  const mir::Instruction instruction =
      mir::code::decode_at(reader, static_cast<std::size_t>(at - reader.offsets.begin()));
  const auto* call = instruction.get_if<mir::ins::Call>();
  if (call == nullptr || !call->function.is_immediate() ||
      call->function.immediate_word() != module::index_of(callee_id))
    return std::nullopt;
  const module::FunctionEntry& callee = module.functions.entry(callee_id);
  const std::optional<std::uint32_t> word = jit::interpreted_call_resume(process, callee, *(at + 1));
  if (!word) return std::nullopt;
  // Only a call that the code makes on the interpreter as such, from user code into a built-in library,
  // names its site.
  const bool names_site = !jit::process_calls_waiting(process, callee) && call->site &&
                          !runs_built_in_code(module, function_id) && runs_built_in_code(module, callee_id);
  return NativeResume{*word, names_site ? call->site.value : 0};
}

// One frame of a stack: its slots from `fp` to `end`, and its function.
struct Frame {
  std::uint32_t fp = 0;
  std::uint32_t end = 0;
  std::uint32_t function_id = 0xFFFFFFFFu;
};

// The frames of a stack whose top state is `top`, from the top one down.
std::vector<Frame> frames_of(const CallStack& stack, const CallerState& top) {
  std::vector<Frame> frames;
  Frame frame{stack.fp(), stack.sp(), top.function_id};
  for (;;) {
    frames.push_back(frame);
    if (frame.fp == 0) return frames;
    const CallStack::SavedCall call = stack.saved_call(frame.fp);
    frame = {call.caller_fp, frame.fp - 3, call.function_id};
  }
}

// Where the words that address the stack go once the process frame (its first `process_slots` slots) moves to
// the native memory at `own` and the called frames above it move down by `shift` slots, the stack holding
// `height` slots in the storage from `slots` on, of `capacity` slots.
struct Relocation {
  std::uint32_t process_slots = 0;
  std::uintptr_t own = 0;
  std::uint32_t shift = 0;
  std::uint32_t height = 0;
  const std::uint64_t* slots = nullptr;
  std::uint32_t capacity = 0;
};

// The word that `word` becomes: itself when it addresses nothing of the stack; none when it addresses the
// stack where nothing moves to (a header, or past the frames) or as native memory, which would not move.
std::optional<std::uint64_t> relocated(std::uint64_t word, const Relocation& to) {
  const std::uint8_t tag = memory::segment_tag(word);
  if (tag == static_cast<std::uint8_t>(memory::Segment::Native)) {
    const auto* pointer = reinterpret_cast<const std::uint64_t*>(memory::segment_offset(word));
    if (pointer >= to.slots && pointer < to.slots + to.capacity) return std::nullopt;
    return word;
  }
  if (tag != static_cast<std::uint8_t>(memory::Segment::CallStack)) return word;
  const std::uint64_t offset = memory::segment_offset(word);
  if (offset < std::uint64_t{to.process_slots} * 8)
    return memory::make_address(memory::Segment::Native, to.own + offset);
  if (to.shift != 0 && offset >= std::uint64_t{to.shift} * 8 && offset < std::uint64_t{to.height} * 8)
    return memory::make_address(memory::Segment::CallStack, offset - std::uint64_t{to.shift} * 8);
  return std::nullopt;
}

// Calls f(local) for the locals that receive the address of a composite that `instruction` writes as its
// result, and of its layout.
template <class F>
void composite_bases(const mir::Instruction& instruction, F&& f) {
  auto visit = [&](const auto& field, auto& self) -> void {
    using U = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<U, mir::CompositeTarget>) {
      f(field.base.value);
      f(field.layout.value);
    } else if constexpr (std::is_same_v<U, mir::ArrayResult>) {
      self(field.target, self);
    } else if constexpr (std::is_same_v<U, mir::IeeeResult>) {
      if (field.kind != mir::IeeeResult::Kind::Scalar) self(field.array, self);
    }
  };
  instruction.visit([&](const auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    if constexpr (!std::is_same_v<K, mir::ins::Store>)
      kind.for_each_field([&](const char*, const auto& field) { visit(field, visit); });
  });
}

// Which locals of function `entry` hold an address, of the call stack or of the own frame, on every path that
// reaches the instruction at code offset `pc`: written last by LoadFramePointer, by OffsetPointer of such a
// local or as the address of a composite result or of its layout, never inside a range that code addresses;
// a parameter where `passed` marks its argument as one. Also which locals nothing wrote yet on any such path.
// Also the arguments that the instruction passes as addresses, when it is a call. All none when no
// instruction starts at `pc`.
struct KnownAddresses {
  std::vector<bool> locals;
  std::vector<bool> passed;
  std::vector<bool> untouched;
};

KnownAddresses addresses_at(const module::FunctionEntry& entry, const std::vector<bool>& passed,
                            std::uint32_t pc) {
  KnownAddresses none{std::vector<bool>(entry.locals, false), {}, std::vector<bool>(entry.locals, false)};
  if (!entry.memory_ranges) return none;
  mir::CodeReader reader = mir::code::instruction_offsets(entry.code);
  const auto at = std::lower_bound(reader.offsets.begin(), reader.offsets.end(), pc);
  if (at == reader.offsets.end() || *at != pc) return none;
  const auto target = static_cast<std::size_t>(at - reader.offsets.begin());
  std::vector<mir::Instruction> code;
  code.reserve(reader.offsets.size());
  for (std::size_t i = 0; i < reader.offsets.size(); ++i) code.push_back(mir::code::decode_at(reader, i));
  std::vector<bool> addressed(entry.locals, false);
  for (const mir::MemoryRange& range : *entry.memory_ranges)
    for (std::uint64_t local = range.first; local < std::uint64_t{range.first} + range.words; ++local)
      if (local < addressed.size()) addressed[local] = true;
  // A must analysis: the state before each instruction, met (and) over the paths that reach it; per local,
  // bit 2l whether it holds an address and bit 2l + 1 whether nothing wrote it yet.
  // A function without locals has empty states, so whether a path reached an instruction is kept apart.
  std::vector<std::vector<bool>> before(code.size());
  std::vector<bool> reached(code.size(), false);
  std::vector<std::size_t> work;
  auto reach = [&](std::size_t index, const std::vector<bool>& state) {
    if (index >= code.size()) return;
    if (!reached[index]) {
      reached[index] = true;
      before[index] = state;
      work.push_back(index);
      return;
    }
    bool changed = false;
    for (std::size_t bit = 0; bit < state.size(); ++bit) {
      if (before[index][bit] && !state[bit]) {
        before[index][bit] = false;
        changed = true;
      }
    }
    if (changed) work.push_back(index);
  };
  std::vector<bool> start(2 * std::size_t{entry.locals}, false);
  for (std::uint32_t local = 0; local < entry.locals; ++local) {
    if (local >= entry.parameters)
      start[2 * local + 1] = !addressed[local];
    else if (local < passed.size())
      start[2 * local] = passed[local] && !addressed[local];
  }
  reach(0, start);
  while (!work.empty()) {
    const std::size_t index = work.back();
    work.pop_back();
    const mir::Instruction& instruction = code[index];
    std::vector<bool> state = before[index];
    auto set = [&](std::uint64_t local, bool address) {
      if (local >= entry.locals) return;
      state[2 * local] = address && !addressed[local];
      state[2 * local + 1] = false;
    };
    if (const auto* frame = instruction.get_if<mir::ins::LoadFramePointer>()) {
      set(frame->result.value, true);
    } else if (const auto* offset = instruction.get_if<mir::ins::OffsetPointer>()) {
      const bool base = offset->base.is_local() && offset->base.local_index().value < entry.locals &&
                        state[2 * std::size_t{offset->base.local_index().value}];
      set(offset->result.value, base);
    } else {
      optimize::written_ranges(instruction, [&](std::uint64_t first, std::uint64_t end) {
        for (std::uint64_t local = first; local < end && local < entry.locals; ++local) set(local, false);
      });
      composite_bases(instruction, [&](std::uint32_t local) { set(local, true); });
    }
    optimize::cfg::targets(instruction, [&](mir::InstructionId to) { reach(to.index(), state); });
    if (!instruction.get_if<mir::ins::Jump>() && !instruction.get_if<mir::ins::Return>())
      reach(index + 1, state);
  }
  if (!reached[target]) return none;
  KnownAddresses known{std::vector<bool>(entry.locals), {}, std::vector<bool>(entry.locals)};
  for (std::uint32_t local = 0; local < entry.locals; ++local) {
    known.locals[local] = before[target][2 * local];
    known.untouched[local] = before[target][2 * local + 1];
  }
  if (const auto* call = code[target].get_if<mir::ins::Call>()) {
    for (const mir::ScalarSource& argument : call->arguments) {
      const bool address = argument.is_local() && argument.local_index().value < known.locals.size() &&
                           known.locals[argument.local_index().value];
      known.passed.push_back(address);
    }
  }
  return known;
}

// Relocates the words of the frames, or with `write` false only checks that each can be: false when one
// cannot. Only the locals known to hold addresses (`addresses_at`) move; any other word that looks like an
// address of the stack may be an address as well as a value of the same bits, so it keeps the process on the
// interpreter.
bool relocate_frames(CallStack& stack, std::span<const Frame> frames, std::uint32_t top_pc,
                     const module::Module& module, const Relocation& to, bool write) {
  std::vector<bool> passed;
  for (std::size_t level = frames.size(); level-- > 0;) {
    const Frame& frame = frames[level];
    const module::FunctionEntry& entry = module.functions.entry(frame.function_id);
    const std::uint32_t pc = level == 0 ? top_pc : stack.saved_call(frames[level - 1].fp).pc;
    KnownAddresses known = addresses_at(entry, passed, pc);
    for (std::uint32_t slot = frame.fp; slot < frame.end; ++slot) {
      const std::uint32_t local = slot - frame.fp;
      // A slot that nothing wrote yet keeps the bits that it has, as it would on the interpreter.
      if (local < known.untouched.size() && known.untouched[local]) continue;
      std::uint64_t& word = stack.slots()[slot];
      const std::optional<std::uint64_t> moved = relocated(word, to);
      if (!moved) return false;
      if (*moved == word) continue;
      if (local >= known.locals.size() || !known.locals[local]) return false;
      if (write) word = *moved;
    }
    passed = std::move(known.passed);
  }
  return true;
}

}  // namespace

bool take_over_saved(ProcessState& state, native::ProcessEntryRecord& entry, std::uint32_t process_index) {
  TAVIK_ASSERT(state.saved && state.module, "a process hands over an activation that it saved");
  TAVIK_ASSERT(state.kept_resume == 0 && !state.kept_in_stack && !state.kept_temporaries,
               "a process that the interpreter saved keeps nothing of native code's");
  if (state.frame_stays_in_stack) return false;
  SavedActivation& saved = *state.saved;
  const module::Module& module = *state.module;
  CallStack stack;
  const CallerState top = stack.resume_from(saved.stack);
  const std::vector<Frame> frames = frames_of(stack, top);
  // The first called frame, whose caller is the process frame; 0 when the process waited in its own.
  const std::uint32_t first = frames.size() > 1 ? frames[frames.size() - 2].fp : 0;
  Relocation to{state.frame_slots, 0, first, stack.sp(), stack.slots(), stack.capacity()};
  const bool temporaries_address =
      saved.temporaries &&
      stack.addressed_in({reinterpret_cast<const std::uint64_t*>(saved.temp.base()), saved.temp.top() / 8});
  std::optional<NativeResume> resume;
  if (frames.back().end == state.frame_slots && frames.back().function_id == state.function_id &&
      !temporaries_address && relocate_frames(stack, frames, top.pc, module, to, false)) {
    if (first == 0) {
      if (top.pc != 0) resume = NativeResume{top.pc, 0};
    } else if (process_index >= entry.suspended_calls.size() ||
               !entry.suspended_calls[process_index].pending) {
      resume = call_resume(module, state.function_id, stack.saved_call(first).pc,
                           frames[frames.size() - 2].function_id);
    }
  }
  if (!resume) {
    stack.suspend_into(saved.stack, top);
    return false;
  }
  std::uint64_t* const frame = own_frame(state);
  to.own = reinterpret_cast<std::uintptr_t>(frame);
  relocate_frames(stack, frames, top.pc, module, to, true);
  std::copy_n(stack.slots(), state.frame_slots, frame);
  std::uint32_t mark = top.tsp_mark;
  if (first == 0) {
    memory::stack::give_back(std::move(stack).release());
  } else {
    if (process_index >= entry.suspended_calls.size()) entry.suspended_calls.resize(process_index + 1);
    native::SuspendedCall& kept = entry.suspended_calls[process_index];
    mark = stack.drop_bottom_frame().tsp_mark;
    if (kept.stack.storage.capacity != 0) memory::stack::give_back(std::move(kept.stack.storage));
    stack.suspend_into(kept.stack, top);
    kept.passed = saved.passed;
    kept.function_index = module::index_of(frames[frames.size() - 2].function_id);
    kept.call_site = resume->call_site;
    kept.pending = true;
  }
  state.kept_resume = resume->word;
  state.words.mark = mark;
  state.listed_code = nullptr;
  if (saved.temporaries) {
    state.kept_temp.swap(saved.temp);
    state.mark_kept_temporaries(true);
  }
  // The box gives back what it holds now: the stacks that the own ones changed places with.
  std::unique_ptr<SavedActivation> box = std::move(state.saved);
  memory::stack::give_back(std::move(box->stack.storage));
  temp_stack::give_back(std::move(box->temp));
  return true;
}

}  // namespace runtime::interpreter
