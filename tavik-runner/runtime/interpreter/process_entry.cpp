// Entering a process: native code when installed and allowed, else the interpreter from the process frame
// or from the saved activation; afterwards the activation is saved or dropped.
#include "runtime/interpreter/process_entry.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "memory/segmented_address.h"
#include "runtime/api/api.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/interpreter/native/native_waits.h"
#include "runtime/interpreter/process_takeover.h"
#include "runtime/module/module.h"
#include "runtime/processes/waits.h"
#include "runtime/table_element.h"
#include "runtime/time.h"
#include "util/fatal.h"

#if defined(__x86_64__)
asm(R"(
  .pushsection .text
  .p2align 4
  .globl tavik_enter_process_code
  .type tavik_enter_process_code, @function
tavik_enter_process_code:
  .cfi_startproc
  push %rbx
  .cfi_adjust_cfa_offset 8
  .cfi_rel_offset %rbx, 0
  push %rbp
  .cfi_adjust_cfa_offset 8
  .cfi_rel_offset %rbp, 0
  sub $8, %rsp
  .cfi_adjust_cfa_offset 8
  call *%rsi
  add $8, %rsp
  .cfi_adjust_cfa_offset -8
  pop %rbp
  .cfi_adjust_cfa_offset -8
  .cfi_restore %rbp
  pop %rbx
  .cfi_adjust_cfa_offset -8
  .cfi_restore %rbx
  ret
  .cfi_endproc
  .size tavik_enter_process_code, .-tavik_enter_process_code
  .popsection
)");
#else
// Without native code generation, process code is only ever a C++ function.
extern "C" std::int32_t tavik_enter_process_code(runtime::interpreter::native::NativeContext* context,
                                                 runtime::interpreter::NativeProcess code) {
  return code(context);
}
#endif

namespace runtime::interpreter {

namespace {

// The bottom frame of the process function, zero-filled where the stack grows, at position 0.
void push_process_frame(const ProcessState& state, std::uint32_t scope_id, InterpreterContext& context) {
  if (context.stack.capacity() == 0) [[unlikely]]
    take_pooled_stacks(context);
  context.stack.enter_bottom(state.frame_slots);
  context.function_id = state.function_id;
  context.pc = 0;
  context.tsp_mark = 0;
  context.wait_forbidden_depth = 0;
  context.scope_id = scope_id;
}

// Installs the saved frames and temporaries; the context's stacks stay with the activation meanwhile.
void restore(SavedActivation& activation, InterpreterContext& context) {
  CallerState state = context.stack.resume_from(activation.stack);
  if (activation.temporaries) context.temp.swap(activation.temp);
  context.wait_forbidden_depth = activation.passed;
  context.function_id = state.function_id;
  context.pc = state.pc;
  context.tsp_mark = state.tsp_mark;
  context.scope_id = state.scope_id;
}

// Leaves the context's frames (and its temp stack when temporaries are live) in the activation, the context
// taking back the stacks that the activation held: those it had before the restore, or none for a new
// activation (then a pooled temp stack in place of a moved one).
void save(SavedActivation& activation, InterpreterContext& context) {
  CallerState state{context.function_id, context.pc, context.tsp_mark, context.scope_id};
  context.stack.suspend_into(activation.stack, state);
  activation.passed = context.wait_forbidden_depth;
  activation.temporaries = context.temp.top() != 0;
  if (activation.temporaries) {
    context.temp.swap(activation.temp);
    context.temp.reset_to(0);
    if (!context.temp.has_reservation()) context.temp = temp_stack::take_pooled();
  }
}

// An activation that the process no longer holds gives the context's former stacks back to the pools.
void drop(std::unique_ptr<SavedActivation> activation) {
  if (!activation) return;
  memory::stack::give_back(std::move(activation->stack.storage));
  temp_stack::give_back(std::move(activation->temp));
}

void require_module(const ProcessState& state, const InterpreterContext& context) {
  if (state.module.get() != context.module) util::fatal("a process of another module");
}

// The installed native code of the process function, else null; `count` counts its run on the entry.
template <bool count = true>
NativeProcess installed_code(const ProcessState& state, const ProcessNativeCode& native) {
  std::uint32_t index = ~state.function_id;
  if (index >= native.entries.size()) return nullptr;
  ProcessNativeCode::Entry& entry = native.entries[index];
  std::uint64_t code = entry.entry();
  if (code == 0) return nullptr;
  if constexpr (count) entry.count();
  return reinterpret_cast<NativeProcess>(code);
}

// With native code allowed for the process, whether its activation stays on the interpreter with nothing for
// the tier-up to do, counted on the entry of its function.
bool counts_interpreted(const ProcessState& state, const ProcessNativeCode& native) {
  std::uint32_t index = ~state.function_id;
  return index < native.entries.size() && native.entries[index].counts_interpreted(native.count_below);
}

// The installed native code of the process function (counted), else what the tier-up gives. A process
// whose function will have no native code (failed, rejected or ineligible) stops asking.
NativeProcess native_code(ProcessState& state, const ProcessNativeCode& native,
                          const InterpreterContext& context) {
  if (NativeProcess code = installed_code(state, native)) return code;
  std::uint32_t index = ~state.function_id;
  if (index < native.entries.size()) {
    ProcessNativeCode::Entry& entry = native.entries[index];
    jit::EntryState current = entry.current();
    if (current != jit::EntryState::Counting && current != jit::EntryState::Queued &&
        current != jit::EntryState::Compiled) {
      state.refuse_native();
      return nullptr;
    }
  }
  require_module(state, context);
  return native.tier_up != nullptr ? native.tier_up(*state.module, state.function_id) : nullptr;
}

// A failure of native code (`result` -1), its own stop or finish (NATIVE_STOPPED: the kernel's status holds
// it, and the process resumes after the call), a wait that a helper armed (NATIVE_WAITED), or a wait that
// names more than its site's static sensitivity (a timeout, its own scalar signals in the record), armed as
// the interpreter's wait arms it: Failed for the failure and, with the error raised, for a negative timeout.
[[gnu::noinline]] ExecutionStatus suspend_rare(Kernel& kernel, std::uint32_t process_id, std::int32_t result,
                                               const native::NativeContext& record) {
  if (result == -1) return ExecutionStatus::Failed;
  if (result == native::NATIVE_STOPPED) return ExecutionStatus::Stopped;
  if (result == native::NATIVE_WAITED) return ExecutionStatus::Suspended;
  const auto wait_id = ~(static_cast<std::uint32_t>(result) & ~native::NATIVE_WAIT_ARMED);
  const std::uint32_t count = record.wait_signal_count;
  TAVIK_ASSERT(count <= native::NATIVE_WAIT_SIGNALS, "a native wait names at most its record's signals");
  std::uint32_t signals[native::NATIVE_WAIT_SIGNALS];
  for (std::uint32_t i = 0; i < count; ++i) {
    if (record.wait_signals[i] == 0xFFFFFFFFu) util::fatal("a wait names valid signals");
    signals[i] = ~record.wait_signals[i];
  }
  return native::arm_native_wait(kernel, process_id, wait_id, record, signals, count);
}

// The end of native code at the wait that answered `result`, its stop or its failure: on its site's static
// sensitivity alone (a result of its sign clear), the usual wait, in line.
[[gnu::always_inline]] inline ExecutionStatus suspend_native(Kernel& kernel, std::uint32_t process_id,
                                                             std::int32_t result,
                                                             const native::NativeContext& record) {
  if (result >= 0) [[likely]] {
    processes::wait_static(kernel, process_id,
                           ~(static_cast<std::uint32_t>(result) & ~native::NATIVE_STARTS_AGAIN));
    return ExecutionStatus::Suspended;
  }
  return suspend_rare(kernel, process_id, result, record);
}

// The state is not the one of the process record: out of line, off the path of every native entry.
[[noreturn, gnu::cold, gnu::noinline]] void another_instance(const module::ProcessRecord& process,
                                                             const ProcessState& state) {
  util::fatal("assertion failed: another process instance (fn" + std::to_string(~process.function) +
              " in scope " + std::to_string(~process.scope) + " runs as fn" +
              std::to_string(~state.function_id) + " in scope " + std::to_string(~state.scope_id) + ")");
}

// Runs the native code on the process frame that the context's call stack holds, restored: from the
// position the process suspended at.
ExecutionStatus run_native(NativeProcess code, const ProcessState& state,
                           const module::ProcessRecord& process, InterpreterContext& context,
                           const ProcessActivation& activation) {
  if (process.function != state.function_id) [[unlikely]]
    another_instance(process, state);
  if (context.stack.fp() != 0) [[unlikely]]
    util::fatal("assertion failed: a native process resumes in its own frame");
  TAVIK_ASSERT(activation.process_id != 0, "a native process runs as a process of the kernel");
  native::NativeContext& record = native::enter_for_process(
      activation.record, context, activation.kernel,
      {reinterpret_cast<std::uintptr_t>(context.stack.slots()), context.stack.frame(),
       context.stack.frame_base_address(), native::scope_word(process.scope), context.tsp_mark, context.pc});
  record.call_site = 0;
#ifndef NDEBUG
  // Process code starts with the temp-stack mark at 0, which the record holds.
  TAVIK_ASSERT(context.pc != 0 || (context.temp.top() == 0 && context.tsp_mark == 0),
               "process code starts on an empty temp stack with the mark at 0");
#endif
  api::RunningInterpreter running_interpreter(context);
  RunningNativeCode running_native(context, record.call_site);
  std::int32_t result = tavik_enter_process_code(&record, code);
  ExecutionStatus status = suspend_native(activation.kernel, activation.process_id, result, record);
  if (status == ExecutionStatus::Failed) return status;
  context.pc = record.resume;
  context.tsp_mark = record.tsp_mark;
  return status;
}

// The live temporaries of a suspension inside the function stay with the process; the context takes back
// the temp stack it had (then true). The loops over ready lists give them back before its code runs.
bool keep_temporaries(ProcessState& state, InterpreterContext& context) {
  if (context.temp.top() == 0) return false;
  context.temp.swap(state.kept_temp);
  state.mark_kept_temporaries(true);
  return true;
}

// Makes the process's own frame, zero-filled, at its first native start.
[[gnu::noinline]] void make_own_frame(ProcessState& state) {
  state.own_frame = std::make_unique<std::uint64_t[]>(std::max<std::uint32_t>(state.frame_slots, 1));
  state.words.frame_address =
      memory::make_address(memory::Segment::Native, reinterpret_cast<std::uintptr_t>(state.own_frame.get()));
}

}  // namespace

std::uint64_t* own_frame(ProcessState& state) {
  if (!state.own_frame) [[unlikely]]
    make_own_frame(state);
  return state.own_frame.get();
}

namespace {

// The frame address, scope word and mark of the state to the record, where they lie in the same order.
[[gnu::always_inline]] inline void copy_frame_words(const ProcessState& state,
                                                    native::NativeContext& record) {
  static_assert(sizeof(OwnFrameWords) == 16 && offsetof(OwnFrameWords, scope) == 8 &&
                offsetof(OwnFrameWords, mark) == 12);
  static_assert(
      offsetof(native::NativeContext, scope) == offsetof(native::NativeContext, frame_address) + 8 &&
      offsetof(native::NativeContext, tsp_mark) == offsetof(native::NativeContext, frame_address) + 12);
  std::memcpy(reinterpret_cast<std::byte*>(&record) + offsetof(native::NativeContext, frame_address),
              &state.words, sizeof(OwnFrameWords));
}

// What every activation of native code in its own frame finds the same on the context and in the record of
// the kernel's processes, set before the first such activation and again after any other entry:
// the context's stacks taken, its temp stack reserved (the record holding its base), the bottom frame
// outside the call stack, no wait-forbidden depth and no library call running. An activation leaves them so
// (its calls return to its frame, its library calls restore the site, and the call stack keeps its slots)
// unless it keeps temporaries, which moves the temp stack.
[[gnu::always_inline]] inline void prepare_own_frames(InterpreterContext& context,
                                                      const ProcessActivation& activation) {
  if (context.stack.capacity() == 0) [[unlikely]]
    take_pooled_stacks(context);
  native::reserve_for_process(activation.record, context, activation.kernel);
  context.stack.enter_outside(nullptr, 0);
  context.wait_forbidden_depth = 0;
  native::NativeContext& record = activation.record.record;
  TAVIK_ASSERT(context.temp.has_reservation(), "a process enters native code with its temp stack reserved");
  record.temp_stack = reinterpret_cast<std::uintptr_t>(context.temp.base());
  record.call_stack = reinterpret_cast<std::uintptr_t>(context.stack.slots());
  record.call_site = 0;
}

// After the context's temp stack changed places with a process's: the record takes the base of the one the
// context holds now, which is all that a prepared context changes then; false when that one has no
// reservation yet, which only preparing the context afresh makes.
[[gnu::always_inline]] inline bool retarget_temp_stack(const InterpreterContext& context,
                                                       native::NativeContext& record) {
  if (!context.temp.has_reservation()) [[unlikely]]
    return false;
  record.temp_stack = reinterpret_cast<std::uintptr_t>(context.temp.base());
  return true;
}

// The rest of the end of an activation of native code in its own frame once its wait is armed (`status`
// Suspended) or its code stopped or failed.
[[gnu::always_inline]] inline ExecutionStatus end_own_frame(ExecutionStatus status, ProcessState& state,
                                                            InterpreterContext& context,
                                                            native::NativeContext& record, bool* frame_kept,
                                                            bool* prepared) {
  if (status == ExecutionStatus::Failed) [[unlikely]] {
    state.kept_resume = 0;
    state.words.mark = 0;
    context.temp.reset_to(0);
    return status;
  }
  // A process that starts again next time keeps no mark: its code starts with the record's, 0.
  const std::uint32_t resume = record.resume;
  if (resume == 0) [[likely]] {
    state.kept_resume = 0;
    state.words.mark = 0;
    context.temp.reset_to(0);
  } else {
    state.kept_resume = resume;
    state.words.mark = record.tsp_mark;
    if (frame_kept != nullptr) *frame_kept = true;
    if (keep_temporaries(state, context) && prepared != nullptr)
      *prepared = *prepared && retarget_temp_stack(context, record);
  }
  return status;
}

// The end of an activation of native code in its own frame whose code answered `result`, as
// activate_own_frame describes it. The native loop over ready lists does the same for its common case
// (jit/list_loop.cpp): a static wait with no dynamic sensitivity left or a wait that its helper arms, its
// temporaries kept on a temp stack of the state's that has a reservation.
[[gnu::always_inline]] inline ExecutionStatus finish_own_frame(std::int32_t result, ProcessState& state,
                                                               InterpreterContext& context,
                                                               const ProcessActivation& activation,
                                                               bool* frame_kept, bool* prepared) {
  native::NativeContext& record = activation.record.record;
  return end_own_frame(suspend_native(activation.kernel, activation.process_id, result, record), state,
                       context, record, frame_kept, prepared);
}

// The native loop's arm of a wait on more than its site's static sensitivity.
bool arm_listed_wait(Kernel& kernel, std::uint32_t process_id, std::int32_t result,
                     const native::NativeContext& record) {
  return suspend_rare(kernel, process_id, result, record) == ExecutionStatus::Suspended;
}

// Installed native code of a process that holds no suspension on a call stack and no temporaries, on its
// own frame, on a context that `prepare_own_frames` prepared: from the start, or from where it suspended in
// that frame, in the scope of the state. The activation writes none of the context's frame, function and
// scope: the code passes them to each instruction that it leaves to the interpreter, whose helper puts them
// on the context for that instruction and the errors it locates. In line in the executor's loop over a ready
// list and in `run_in_own_frame`, whose callers know that the state is the one of a process of the kernel,
// make the context the running interpreter and prepare the native context's record for the kernel's
// processes, and run it as native code at the record's call site. The context stays prepared when the state
// keeps no temporaries afterwards, else `*prepared` is cleared when given. A suspension inside the function
// sets `*frame_kept` when given. `frame` is the state's own frame, made already.
[[gnu::always_inline]] inline ExecutionStatus activate_own_frame(
    NativeProcess code, ProcessState& state, std::uint64_t* frame, InterpreterContext& context,
    const ProcessActivation& activation, bool* frame_kept = nullptr, bool* prepared = nullptr) {
  native::NativeContext& record = activation.record.record;
  record.process_frame = frame;
  copy_frame_words(state, record);
  record.resume = state.kept_resume;
#ifndef NDEBUG
  // Process code starts with the temp-stack mark at 0, which the record holds.
  TAVIK_ASSERT(record.resume != 0 || (context.temp.top() == 0 && record.tsp_mark == 0),
               "process code starts on an empty temp stack with the mark at 0");
#endif
  return finish_own_frame(tavik_enter_process_code(&record, code), state, context, activation, frame_kept,
                          prepared);
}

// The temporaries that the process kept go back on the context; the context is prepared afresh.
[[gnu::always_inline]] inline ExecutionStatus run_in_own_frame(NativeProcess code, ProcessState& state,
                                                               InterpreterContext& context,
                                                               const ProcessActivation& activation) {
  if (state.kept_temporaries) {
    context.temp.swap(state.kept_temp);
    state.mark_kept_temporaries(false);
  }
  prepare_own_frames(context, activation);
  RunningNativeCode running_native(context, activation.record.record.call_site);
  return activate_own_frame(code, state, own_frame(state), context, activation);
}

// The same out of line, for the entries of the general path, once the state is known to be the one of the
// process record.
[[gnu::noinline]] ExecutionStatus enter_own_frame(NativeProcess code, ProcessState& state,
                                                  const module::ProcessRecord& process,
                                                  InterpreterContext& context,
                                                  const ProcessActivation& activation) {
  if (process.function != state.function_id || process.scope != state.scope_id) [[unlikely]]
    another_instance(process, state);
  TAVIK_ASSERT(activation.process_id != 0, "a native process runs as a process of the kernel");
  api::RunningInterpreter running_interpreter(context);
  native::prepare_for_processes(activation.record, context, activation.kernel);
  return run_in_own_frame(code, state, context, activation);
}

// Puts the frame that the process's native code kept on a call stack on the context, to resume at its
// position.
void take_kept_frame(ProcessState& state, std::uint32_t scope_id, InterpreterContext& context) {
  context.stack.swap(state.kept_frame);
  context.function_id = state.function_id;
  context.pc = state.kept_resume;
  context.tsp_mark = state.words.mark;
  context.wait_forbidden_depth = 0;
  context.scope_id = scope_id;
  if (state.kept_temporaries) context.temp.swap(state.kept_temp);
  state.kept_resume = 0;
  state.words.mark = 0;
  state.mark_kept_temporaries(false);
  state.kept_in_stack = false;
}

// Whether the suspended frame on the context's call stack may move to the process's own frame: it is the
// stack's only frame, of the function's size, and no word of it or of the live temporaries addresses the
// stack (a word that only looks like such an address keeps it there too).
bool frame_may_move(const ProcessState& state, const InterpreterContext& context) {
  const CallStack& stack = context.stack;
  if (stack.fp() != 0 || stack.sp() != state.frame_slots || stack.frame_size() != state.frame_slots)
    return false;
  if (stack.addressed_in({stack.frame(), state.frame_slots})) return false;
  return !stack.addressed_in(
      {reinterpret_cast<const std::uint64_t*>(context.temp.base()), context.temp.top() / std::size_t{8}});
}

// Keeps the frame (and the live temporaries) of a process that its native code suspended inside its
// function: in its own frame when the frame may move there, so that later activations take the own frame's
// entry, else on the call stack; the context takes back the stacks it had, or keeps the one that held the
// moved frame (a kept call stack's storage then goes back to the pool).
void keep_frame(ProcessState& state, InterpreterContext& context) {
  state.kept_resume = context.pc;
  state.words.mark = context.tsp_mark;
  state.listed_code = nullptr;
  if (!state.frame_stays_in_stack && frame_may_move(state, context)) {
    std::copy_n(context.stack.frame(), state.frame_slots, own_frame(state));
    state.kept_in_stack = false;
    memory::stack::give_back(std::exchange(state.kept_frame, CallStack{}).release());
  } else {
    state.frame_stays_in_stack = true;
    state.kept_in_stack = true;
    context.stack.swap(state.kept_frame);
  }
  keep_temporaries(state, context);
}

// Native code suspends or stops in the process frame, which stays with the process; a frame that was kept
// goes back to it otherwise.
ExecutionStatus after_native(ExecutionStatus status, bool kept, ProcessState& state,
                             InterpreterContext& context) {
  if (status != ExecutionStatus::Failed && context.pc != 0) {
    keep_frame(state, context);
    return status;
  }
  if (kept) context.stack.swap(state.kept_frame);
  context.temp.reset_to(0);
  return status;
}

// Installed native code of a process that holds its suspension on a call stack.
[[gnu::noinline]] ExecutionStatus enter_kept_frame(NativeProcess code, ProcessState& state,
                                                   const module::ProcessRecord& process,
                                                   InterpreterContext& context,
                                                   const ProcessActivation& activation) {
  take_kept_frame(state, process.scope, context);
  return after_native(run_native(code, state, process, context, activation), true, state, context);
}

// Whether an interpreted run keeps its activation: it suspended inside its function, or stopped.
bool keeps_activation(ExecutionStatus status, const InterpreterContext& context) {
  return status == ExecutionStatus::Stopped ||
         (status == ExecutionStatus::Suspended && (context.stack.fp() != 0 || context.pc != 0));
}

// An interpreted run that keeps its activation leaves it in `saved` (a new box when none) for the state; any
// other run drops it.
ExecutionStatus after_interpreter(ExecutionStatus status, std::unique_ptr<SavedActivation> saved,
                                  ProcessState& state, InterpreterContext& context) {
  if (!keeps_activation(status, context)) {
    drop(std::move(saved));
    context.temp.reset_to(0);
    return status;
  }
  if (!saved) saved = std::make_unique<SavedActivation>();
  save(*saved, context);
  state.saved = std::move(saved);
  state.listed_code = nullptr;
  return status;
}

// A process on the interpreter resumes the activation it saved, on a context of its module.
[[gnu::noinline]] ExecutionStatus resume_saved(ProcessState& state, InterpreterContext& context) {
  std::unique_ptr<SavedActivation> saved = std::move(state.saved);
  restore(*saved, context);
  ExecutionStatus status = execute_process_code(context, true, state.resolved.get());
  return after_interpreter(status, std::move(saved), state, context);
}

// The refusals after which a process stops offering its saved activations to native code.
constexpr std::uint8_t TAKEOVER_TRIES = 8;

// Whether the installed native code of a process takes over the activation that the interpreter saved,
// counted in the record when it does.
bool take_over(ProcessState& state, const ProcessActivation& activation) {
  if (state.takeovers_refused >= TAKEOVER_TRIES) return false;
  if (take_over_saved(state, activation.record, module::index_of(activation.process_id))) {
    ++activation.record.taken_over;
    return true;
  }
  ++state.takeovers_refused;
  return false;
}

// Every other entry: the interpreter, or native code from a saved activation or from the tier-up.
[[gnu::noinline]] ExecutionStatus enter_other(ProcessState& state, const module::ProcessRecord& process,
                                              InterpreterContext& context, const ProcessNativeCode& native,
                                              const ProcessActivation& activation) {
  // What the interpreter saved of a process that calls functions on the interpreter goes on in the
  // process's installed code where their frames agree, else stays there: its frame lies on a call stack
  // then, whose addresses the interpreter's calls from native code would not reach.
  if (state.saved && native.allows_native() && state.native_allowed &&
      state.module->functions.entry(state.function_id).calls_interpreted) {
    if (NativeProcess code = installed_code<false>(state, native)) {
      if (!take_over(state, activation)) return resume_saved(state, context);
      installed_code(state, native);
      return enter_own_frame(code, state, process, context, activation);
    }
  }
  // A native process suspends only in its own frame, so its code also resumes what the interpreter saved.
  NativeProcess code =
      native.allows_native() && state.native_allowed ? native_code(state, native, context) : nullptr;
  // Installed native code was found through the entries of the context's module; the interpreter and the
  // tier-up run on the state's.
  if (code == nullptr) require_module(state, context);
  TAVIK_ASSERT(state.kept_resume == 0 || state.kept_in_stack,
               "a process suspended in its own frame resumes in its installed native code");
  if (state.saved && (code == nullptr || state.module->functions.entry(state.function_id).calls_interpreted))
    return resume_saved(state, context);
  bool kept = state.kept_resume != 0;
  if (code != nullptr && !state.saved && !kept)
    return enter_own_frame(code, state, process, context, activation);
  // The saved activation leaves the state while the process runs; its box is reused when the process saves
  // again.
  std::unique_ptr<SavedActivation> saved;
  if (state.saved) saved = std::move(state.saved);
  if (saved) {
    restore(*saved, context);
  } else if (kept) {
    take_kept_frame(state, process.scope, context);
  } else {
    push_process_frame(state, process.scope, context);
  }
  ExecutionStatus status = code != nullptr ? run_native(code, state, process, context, activation)
                                           : execute_process_code(context, true, state.resolved.get());
  // The box of a saved activation that native code resumed is dropped.
  if (code != nullptr) {
    drop(std::move(saved));
    return after_native(status, kept, state, context);
  }
  return after_interpreter(status, std::move(saved), state, context);
}

// The entry that the process's state asks for: installed native code in its own frame or in the frame it
// kept on a call stack, else every other entry. In line in both entries below.
[[gnu::always_inline]] inline ExecutionStatus enter_selected(ProcessState& state,
                                                             const module::ProcessRecord& process,
                                                             InterpreterContext& context,
                                                             const ProcessNativeCode& native,
                                                             const ProcessActivation& activation) {
  // The own frame is read first thing by the native code; its line is fetched while the entry is looked up.
  if (state.kept_resume != 0) __builtin_prefetch(state.own_frame.get());
  if (!state.saved && state.native_allowed && native.allows_native()) {
    if (NativeProcess code = installed_code(state, native)) {
      if (state.kept_in_stack) [[unlikely]]
        return enter_kept_frame(code, state, process, context, activation);
      return enter_own_frame(code, state, process, context, activation);
    }
  }
  return enter_other(state, process, context, native, activation);
}

// A process that holds no activation runs on the interpreter from the start of its function in a new frame,
// on the running context: the executor's, whose module every state of the executor holds.
[[gnu::always_inline]] inline ProcessOutcome run_interpreted(ProcessState& state,
                                                             const api::RunningInterpreter& running) {
  InterpreterContext& context = running.context();
  push_process_frame(state, state.scope_id, context);
  ExecutionStatus status = execute_process_start(running, state.resolved.get(), state.known_start);
  if (keeps_activation(status, context)) [[unlikely]]
    return static_cast<ProcessOutcome>(after_interpreter(status, nullptr, state, context));
  context.temp.reset_to(0);
  return static_cast<ProcessOutcome>(status);
}

// The end of a list as run_list and the native loop end it: cleared, and the kernel's next cycle run up to
// its ready list when the kernel chains them, which then runs from its start, with the cycle's time and
// delta in the record.
bool listed_next_cycle(native::ListedRun& run, native::NativeContext& record) {
  TAVIK_ASSERT(run.list->size() == run.count, "no process is listed while the ready list runs");
  run.list->clear();
  if (run.chained == 0 || !processes::run_next_cycle(*run.kernel)) return false;
  record.now = run.kernel->now;
  record.delta = run.kernel->delta;
  run.ids = run.list->data();
  run.count = run.list->size();
  run.next = 0;
  return true;
}

// The own frame of the process listed next, which its native code reads first thing, fetched while the
// current one runs.
[[gnu::always_inline]] inline void fetch_ahead(const ProcessState* states, std::uint32_t process_id) {
  const ProcessState& state = states[module::index_of(process_id)];
  if (state.kept_resume != 0) __builtin_prefetch(state.own_frame.get());
}

}  // namespace

ExecutionStatus enter_process(ProcessState& state, const module::ProcessRecord& process,
                              InterpreterContext& context, const ProcessNativeCode& native,
                              const ProcessActivation& activation) {
  return enter_selected(state, process, context, native, activation);
}

// Defined here, not with the rest of the executor, so that the native code of a process in its own frame
// runs one frame below the kernel's call: this entry only picks, in registers, and goes on by a tail call.
// It checks at every activation what the general entry would find: the kernel runs the executor's module
// (whose process records gave the states their functions and scopes), the process holds no saved
// activation and no frame kept on a call stack, and, with native code allowed, its function's code is
// installed now.
ProcessOutcome InterpreterExecutor::enter(void* self, Kernel& kernel, std::uint32_t process_id) {
  auto& executor = *static_cast<InterpreterExecutor*>(self);
  if (kernel.module.get() != executor.context_.module) return enter_any(self, kernel, process_id);
  // Process ID 0 (no process) has the index past every table.
  ProcessState* entered = table_element(executor.processes_, module::index_of(process_id));
  if (entered == nullptr) return enter_any(self, kernel, process_id);
  ProcessState& state = *entered;
  // A process that runs on the interpreter, with native code off or not allowed for it, and that holds
  // nothing to resume, starts its frame at once, as the general entry would.
  if (!executor.native.allows_native() || !state.native_allowed) {
    if (state.saved || state.kept_resume != 0 || state.kept_in_stack)
      return enter_any(self, kernel, process_id);
    return enter_interpreted(self, state);
  }
  if (state.saved || state.kept_in_stack) return enter_any(self, kernel, process_id);
  // The own frame is read first thing by the native code; its line is fetched while the entry is looked up.
  if (state.kept_resume != 0) __builtin_prefetch(state.own_frame.get());
  NativeProcess code = installed_code(state, executor.native);
  if (code == nullptr) return enter_any(self, kernel, process_id);
  return enter_native(self, kernel, process_id, code, state);
}

ProcessOutcome InterpreterExecutor::enter_native(void* self, Kernel& kernel, std::uint32_t process_id,
                                                 NativeProcess code, ProcessState& state) {
  auto& executor = *static_cast<InterpreterExecutor*>(self);
  api::RunningInterpreter running_interpreter(executor.context_);
  native::prepare_for_processes(executor.record_, executor.context_, kernel);
  ExecutionStatus status =
      run_in_own_frame(code, state, executor.context_, {kernel, process_id, executor.record_});
  return static_cast<ProcessOutcome>(status);
}

// With native code allowed and the executor's module running, a process in its own frame with installed
// code runs it from the loop over the list, which makes the context the running interpreter and fills the
// native context's words of the kernel once for the list; every other process takes its entry.
// A process on the interpreter that holds no frame of native code starts its frame or resumes its saved
// activation from the loop too.
void InterpreterExecutor::run_listed(void* self, Kernel& kernel, IdList<std::uint32_t>& list) {
  auto& executor = *static_cast<InterpreterExecutor*>(self);
  if (!executor.native.allows_native() || kernel.module.get() != executor.context_.module)
    return run_listed_interpreted(self, kernel, list);
  return run_listed_native(self, kernel, list);
}

std::int32_t InterpreterExecutor::listed_temp_top_offset() {
  temp_stack::TempStack probe;
  const auto top = reinterpret_cast<std::byte*>(probe.top_word()) - reinterpret_cast<std::byte*>(&probe);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  const auto context = static_cast<std::ptrdiff_t>(offsetof(InterpreterExecutor, context_) +
                                                   offsetof(InterpreterContext, temp)) -
                       static_cast<std::ptrdiff_t>(offsetof(InterpreterExecutor, record_) +
                                                   offsetof(native::ProcessEntryRecord, listed));
#pragma GCC diagnostic pop
  return static_cast<std::int32_t>(context + top);
}

void InterpreterExecutor::run_listed_native(void* self, Kernel& kernel, IdList<std::uint32_t>& list) {
  auto& executor = *static_cast<InterpreterExecutor*>(self);
  if (executor.native.entries.data() != executor.listed_table_) [[unlikely]]
    executor.forget_listed_entries();
  InterpreterContext& context = executor.context_;
  api::RunningInterpreter running_interpreter(context);
  native::prepare_for_processes(executor.record_, context, kernel);
  // The context is as prepare_own_frames leaves it: the last entry of the loop was an activation of native
  // code in an own frame that suspended and kept no temporaries.
  bool prepared = false;
  // The kernel runs the executor's module, so every process it lists has a state; the table is made with
  // the executor and never resized.
  TAVIK_ASSERT(executor.processes_.size() == kernel.waits.size(), "every process of the kernel has a state");
  ProcessState* const states = executor.processes_.data();
  // The native code of the list runs at the record's call site, set once for the list; every other entry
  // runs outside native code, as it was found, and leaves the context unprepared.
  RunningNativeCode running_native(context, executor.record_.record.call_site);
  const std::uint32_t* const outside = running_native.saved();
  auto other = [&] [[gnu::always_inline]] (auto&& entry) {
    context.native_call_site = outside;
    ProcessOutcome outcome = entry();
    context.native_call_site = &executor.record_.record.call_site;
    prepared = false;
    return outcome;
  };
  // A process on the interpreter that holds no frame of native code, not allowed native code or with an
  // activation that its function's entry counts with nothing else to do (counted by this test), starts its
  // frame or resumes its saved activation from the loop too, outside native code.
  auto interpreted_alone = [&] [[gnu::always_inline]] (const ProcessState& state) {
    return state.kept_resume == 0 && !state.kept_in_stack &&
           (!state.native_allowed || counts_interpreted(state, executor.native));
  };
  auto run_alone = [&] [[gnu::always_inline]] (ProcessState & state) {
    if (state.saved) return static_cast<ProcessOutcome>(resume_saved(state, context));
    return run_interpreted(state, running_interpreter);
  };
  // `alone_tested`: the process has no listed code and was found not to run on the interpreter alone.
  auto activate = [&] [[gnu::always_inline]] (std::uint32_t process_id, bool alone_tested = false) {
    ProcessState& state = states[module::index_of(process_id)];
    NativeProcess code = state.listed_entry();
    ProcessActivation activation{kernel, process_id, executor.record_};
    if (code == nullptr) [[unlikely]] {
      if (!alone_tested && interpreted_alone(state)) return other([&] { return run_alone(state); });
      if (!state.native_allowed || state.saved || state.kept_in_stack)
        return other([&] { return enter(self, kernel, process_id); });
      code = installed_code<false>(state, executor.native);
      if (code == nullptr) return other([&] { return enter_any(self, kernel, process_id); });
      // Listed code runs in the own frame, which is made before.
      own_frame(state);
      state.listed_code = code;
    }
    // The temporaries that the process kept go back on the context.
    if (state.kept_temporaries) {
      context.temp.swap(state.kept_temp);
      state.mark_kept_temporaries(false);
      prepared = prepared && retarget_temp_stack(context, executor.record_.record);
    }
#ifndef NDEBUG
    TAVIK_ASSERT(state.native_allowed && !state.saved && !state.kept_in_stack && !state.kept_temporaries &&
                     state.own_frame && code == installed_code<false>(state, executor.native),
                 "a process's listed code is its installed code while it may run from the loop");
#endif
    ++state.listed_runs;
    if (!prepared) [[unlikely]] {
      prepare_own_frames(context, activation);
      prepared = true;
    }
    ExecutionStatus status = activate_own_frame(code, state, state.own_frame.get(), context, activation,
                                                &executor.frame_kept_, &prepared);
    if (status != ExecutionStatus::Suspended) [[unlikely]]
      prepared = false;
    return static_cast<ProcessOutcome>(status);
  };
  // A cycle that the loop goes on to has its own time and delta in the record, whose other words stay those
  // of the list's kernel and context. Once the JIT has installed its native loop, this loop leaves the next
  // cycle to the kernel, whose next list then runs from the native loop.
  auto next_cycle = [&] {
    if (executor.native.list_loop(executor.frame_kept_, kernel.chaining && &list == &kernel.ready) != nullptr)
      return false;
    if (!processes::run_next_cycle(kernel)) return false;
    executor.record_.record.now = kernel.now;
    executor.record_.record.delta = kernel.delta;
    return true;
  };
  // With the JIT's native loop installed, the processes with listed code run from it, and every other one
  // from here, each as run_list runs it.
  if (executor.native.list_loop(executor.frame_kept_, kernel.chaining && &list == &kernel.ready) != nullptr) {
    TAVIK_ASSERT(!list.empty(), "a listed process is run");
    // The wait records of a kernel stay in place from its start, so that each state keeps the address of
    // its own while the kernel's are those it was given.
    if (executor.waits_of_ != kernel.waits.data()) [[unlikely]] {
      for (std::size_t k = 0; k < executor.processes_.size(); ++k) states[k].wait = &kernel.waits[k];
      executor.waits_of_ = kernel.waits.data();
    }
    api::ProcessContext process_context(kernel, list[0]);
    native::ListedRun& run = executor.record_.listed;
    run = {};
    run.ids = list.data();
    run.count = list.size();
    run.set_states(states);
#ifndef NDEBUG
    TAVIK_ASSERT(reinterpret_cast<std::byte*>(context.temp.top_word()) ==
                     reinterpret_cast<std::byte*>(&run) + listed_temp_top_offset(),
                 "the native loop finds the context's temp-stack top at its fixed offset from the run");
#endif
    run.temp = &context.temp;
    run.list = &list;
    run.chained = kernel.chaining && &list == &kernel.ready ? 1 : 0;
    run.kernel = &kernel;
    run.next_cycle = &processes::run_next_clear_cycle;
    run.arm_wait = &arm_listed_wait;
    // Past the process at `at`, which ended with `outcome`: whether the list goes on.
    auto goes_on = [&](std::uint64_t at, ProcessOutcome outcome) {
      if (outcome != ProcessOutcome::Suspended) [[unlikely]] {
        processes::not_suspended(kernel, outcome);
        list.drop_front(at);
        return false;
      }
      if (kernel.status) [[unlikely]] {
        list.drop_front(at + 1);
        return false;
      }
      return true;
    };
    // The runs of the native loop count with those of the states; the kernel copies its status byte to the
    // run while the list runs.
    struct CountRuns {
      std::uint64_t& total;
      const std::uint64_t& runs;
      RunEnd& status;
      ~CountRuns() {
        total += runs;
        status.copy_to(nullptr);
      }
    } count_runs{executor.native_runs_, run.runs, kernel.status};
    kernel.status.copy_to(&run.ended);
    for (;;) {
      const bool other_next =
          run.next < run.count && states[module::index_of(run.ids[run.next])].listed_code == nullptr;
      native::ListedEnd end = native::ListedEnd::Other;
      if (!other_next) {
        if (!prepared) {
          prepare_own_frames(context, {kernel, list[0], executor.record_});
          prepared = true;
        }
        end = executor.native.list_loop(executor.frame_kept_, run.chained != 0)(&run);
      }
      if (end == native::ListedEnd::Done) return;
      if (end == native::ListedEnd::Stopped) {
        list.drop_front(run.next);
        return;
      }
      if (end == native::ListedEnd::Finish || end == native::ListedEnd::Armed) {
        const std::uint64_t at = run.next - 1;
        const std::uint32_t process_id = run.ids[at];
        ProcessState& state = states[module::index_of(process_id)];
        ExecutionStatus status =
            end == native::ListedEnd::Armed
                ? end_own_frame(ExecutionStatus::Suspended, state, context, executor.record_.record,
                                &executor.frame_kept_, &prepared)
                : finish_own_frame(run.result, state, context, {kernel, process_id, executor.record_},
                                   &executor.frame_kept_, &prepared);
        if (status != ExecutionStatus::Suspended) [[unlikely]]
          prepared = false;
        if (!goes_on(at, static_cast<ProcessOutcome>(status))) return;
        continue;
      }
      // The processes from `next` on that have no listed code run by their other entries here, one after
      // another up to the next one with listed code, outside native code but where one runs its code.
      std::uint64_t at = run.next;
      context.native_call_site = outside;
      do {
        const std::uint32_t process_id = run.ids[at];
        if (executor.frame_kept_ && at + 1 < run.count) fetch_ahead(states, run.ids[at + 1]);
        process_context.switch_to(process_id);
        ProcessState& state = states[module::index_of(process_id)];
        ProcessOutcome outcome;
        if (interpreted_alone(state)) [[likely]] {
          prepared = false;
          outcome = run_alone(state);
        } else {
          context.native_call_site = &executor.record_.record.call_site;
          outcome = activate(process_id, true);
          context.native_call_site = outside;
        }
        if (!goes_on(at, outcome)) return;
        ++at;
      } while (at < run.count && states[module::index_of(run.ids[at])].listed_code == nullptr);
      context.native_call_site = &executor.record_.record.call_site;
      run.next = at;
      if (at == run.count && !listed_next_cycle(run, executor.record_.record)) return;
    }
  }
  // The own frame of the next process is fetched ahead only for one that resumes inside its function; until a
  // process has suspended so, the loop does not look at the next one.
  if (executor.frame_kept_)
    processes::run_list(
        kernel, list, activate, [&](std::uint32_t next_id) { fetch_ahead(states, next_id); }, next_cycle);
  else
    processes::run_list(
        kernel, list, activate, [](std::uint32_t) {}, next_cycle);
}

void InterpreterExecutor::run_listed_interpreted(void* self, Kernel& kernel, IdList<std::uint32_t>& list) {
  auto& executor = *static_cast<InterpreterExecutor*>(self);
  if (kernel.module.get() != executor.context_.module) [[unlikely]] {
    processes::run_list(kernel, list,
                        [&](std::uint32_t process_id) { return enter(self, kernel, process_id); });
    return;
  }
  api::RunningInterpreter running_interpreter(executor.context_);
  processes::run_list(kernel, list, [&](std::uint32_t process_id) {
    ProcessState* state = table_element(executor.processes_, module::index_of(process_id));
    if (state == nullptr || state->kept_resume != 0 || state->kept_in_stack) [[unlikely]]
      return enter_any(self, kernel, process_id);
    if (state->saved) return static_cast<ProcessOutcome>(resume_saved(*state, executor.context_));
    return run_interpreted(*state, running_interpreter);
  });
}

ProcessOutcome InterpreterExecutor::enter_interpreted(void* self, ProcessState& state) {
  api::RunningInterpreter running_interpreter(static_cast<InterpreterExecutor*>(self)->context_);
  return run_interpreted(state, running_interpreter);
}

ProcessOutcome InterpreterExecutor::enter_any(void* self, Kernel& kernel, std::uint32_t process_id) {
  auto& executor = *static_cast<InterpreterExecutor*>(self);
  std::uint32_t index = module::index_of(process_id);
  if (index >= executor.processes_.size()) util::fatal("the process table holds the process to enter");
  ProcessState& state = executor.processes_[index];
  if (kernel.module.get() != executor.context_.module) util::fatal("a process of another module");
  const module::ProcessRecord& process = kernel.module->processes[index];
  ProcessActivation activation{kernel, process_id, executor.record_};
  // With native code off, every process runs on the interpreter.
  ExecutionStatus status =
      executor.native.allows_native()
          ? enter_selected(state, process, executor.context_, executor.native, activation)
          : enter_other(state, process, executor.context_, executor.native, activation);
  return static_cast<ProcessOutcome>(status);
}

}  // namespace runtime::interpreter
