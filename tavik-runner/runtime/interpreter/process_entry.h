// Process entry: runs a process's function (its native code, or the interpreter) until it suspends, stops
// or fails, from the start or from the activation it saved when it last suspended inside the function.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "jit/entry.h"
#include "jit/state.h"
#include "runtime/interpreter/call_stack.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/native/listed_run.h"
#include "runtime/interpreter/resolved_ids.h"
#include "runtime/temp_stack.h"

namespace runtime {
class Kernel;
struct ProcessWait;
}  // namespace runtime

namespace runtime::module {
class Module;
struct ProcessRecord;
}  // namespace runtime::module

namespace runtime::interpreter {

namespace native {
struct NativeContext;
struct ProcessEntryRecord;
}  // namespace native

// Native code of a process function: answers the complement of the wait site it suspends on, or -1 when
// it failed (its error is raised already).
using NativeProcess = std::int32_t (*)(native::NativeContext* context);

// Runs process code from C++. Process code keeps every register that a C++ function keeps but rbx and rbp,
// which the native loops over ready lists hold nothing in across the call; this saves them around it.
extern "C" std::int32_t tavik_enter_process_code(native::NativeContext* context, NativeProcess code);

// What a process keeps while it is suspended inside its function. Its stacks change places with the
// context's around each activation: while the process runs they hold the context's former ones.
struct SavedActivation {
  SavedStack stack;            // every frame, then the three-word header of the suspension
  temp_stack::TempStack temp;  // the live temporaries of the suspension, when `temporaries`
  std::uint32_t passed = 0;    // the wait-forbidden depth
  bool temporaries = false;    // temporaries were live at the suspension
};

// The frame address, scope word and mark of a process's activations in its own frame, as they lie in the
// native context's record, which each such activation copies them to at once.
struct OwnFrameWords {
  std::uint64_t frame_address = 0;  // the own frame as a native-memory address, made with it
  std::uint32_t scope = 0;          // the complement of the process's scope ID
  std::uint32_t mark = 0;           // the temp-stack mark of a suspension inside the function
};

// The entry state of one process. What an activation of native code reads and writes shares the first
// cache line; the frame kept on a call stack, the module and the kept temp stack follow.
struct alignas(64) ProcessState {
  // The frame of a process that its native code started: `frame_slots` words of its own that stay in place
  // (addressed as native memory), so that every frame address its code keeps across a wait stays valid.
  // Made zero-filled at the first such start.
  std::unique_ptr<std::uint64_t[]> own_frame;
  OwnFrameWords words;
  // The code offset at which native code resumes a suspension inside the function that it holds (0 for
  // none), in its own frame or, with `kept_in_stack`, in `kept_frame`; with durable temporaries (variables'
  // storage) also their temp stack and the mark in `words`, which change places with the context's around
  // each activation. The own frame, its words and this offset lie as in the native context's record, from
  // its process frame on.
  std::uint32_t kept_resume = 0;
  bool native_allowed = false;
  bool kept_temporaries = false;
  bool kept_in_stack = false;
  // A suspended frame of the process's was found holding a word that addresses its call stack: its frames
  // stay there from then on rather than moving to the own frame.
  bool frame_stays_in_stack = false;
  std::unique_ptr<SavedActivation> saved;  // present while the process is suspended inside its function
  std::uint32_t function_id = 0xFFFFFFFFu;
  std::uint32_t frame_slots = 0;  // the locals of the process function, set with its ID
  // The installed code of the process function while the loops over ready lists may run it at once: native
  // code allowed, no saved activation and no frame kept on a call stack, the own frame made (temporaries
  // kept go back on the context first). Set by such a loop from the executor's table of native code, whose
  // installed code stays as it is; cleared where any of these changes and, for every state, when the table is
  // another. Its top bit is set while the process keeps temporaries (mark_kept_temporaries).
  NativeProcess listed_code = nullptr;
  // The process's wait record in the kernel whose lists the native loop over ready lists runs, set by the
  // executor before the loop first runs them.
  ProcessWait* wait = nullptr;
  std::uint32_t scope_id = 0xFFFFFFFFu;  // the process's instance, from its record with the function ID
  // The suspensions that the interpreter saved and native code could not take over; past a few the process
  // stays on the interpreter without looking again.
  std::uint8_t takeovers_refused = 0;
  // The runs of installed code that the executor's own loop over ready lists made, counted here rather than
  // on the entry.
  std::uint64_t listed_runs = 0;
  // The frame of a process whose native code resumed what the interpreter saved and whose frame addresses
  // name the call stack, at the bottom of that stack, which changes places with the context's around each
  // activation.
  CallStack kept_frame;
  std::shared_ptr<module::Module> module;
  temp_stack::TempStack kept_temp;
  // The scoped signals and drivers that its interpreted runs resolved; made when the module is locked.
  std::unique_ptr<ResolvedIds> resolved;
  KnownStart known_start;  // of its interpreted starts in a new frame of `frame_slots`

  // The top bit of the listed code while the process keeps temporaries, so that the native loop finds both
  // in one test of the word (code lies at addresses below it).
  static constexpr std::uintptr_t LISTED_KEEPS_TEMPORARIES = std::uintptr_t{1} << 63;

  // The temporaries kept or given back: the flag, and the top bit of any listed code.
  void mark_kept_temporaries(bool kept) {
    kept_temporaries = kept;
    const auto word = reinterpret_cast<std::uintptr_t>(listed_code);
    if (word != 0)
      listed_code = reinterpret_cast<NativeProcess>(kept ? word | LISTED_KEEPS_TEMPORARIES
                                                         : word & ~LISTED_KEEPS_TEMPORARIES);
  }
  // The listed code to call: without its top bit.
  NativeProcess listed_entry() const {
    return reinterpret_cast<NativeProcess>(reinterpret_cast<std::uintptr_t>(listed_code) &
                                           ~LISTED_KEEPS_TEMPORARIES);
  }

  // Native code is not run for the process from now on.
  void refuse_native() {
    native_allowed = false;
    listed_code = nullptr;
  }

  // The instance, and the scope word of the native context's record for it.
  void set_scope(std::uint32_t id) {
    scope_id = id;
    words.scope = ~id;
  }
};

// The process's own frame, made zero-filled at its first use.
std::uint64_t* own_frame(ProcessState& state);

// The native code that process entry may call: the JIT mode byte (1 on, 2 eager; any other byte is off),
// the installed entries by function index, and the process tier-up asked when a function has none.
struct ProcessNativeCode {
  using Entry = jit::JitEntry;  // the installed code is the entry's native entry
  std::uint8_t mode = 0;
  std::span<Entry> entries;
  NativeProcess (*tier_up)(module::Module& module, std::uint32_t function_id) = nullptr;
  // In mode on the threshold less one: the executions that an entry counts on the interpreter's path before
  // the one that asks for the compile; 0 in every other mode, where each goes to the tier-up.
  std::uint32_t count_below = 0;
  // The module's JIT, whose native loops over ready lists the executor asks for; null without it.
  jit::JitState* jit = nullptr;

  bool allows_native() const { return mode == 1 || mode == 2; }
  // The native loop over a ready list, built when first asked for: the one with or without the fetch ahead
  // as asked, else the other (either runs the list alike), or null while there is neither.
  native::ListedLoop list_loop(bool fetch_ahead, bool chained) const {
    if (jit == nullptr) return nullptr;
    const std::size_t k = (fetch_ahead ? 1 : 0) + (chained ? 2 : 0);
    std::uint64_t code = jit->list_loop(k);
    if (code == 0) [[unlikely]]
      code = jit->list_loop(k ^ 1);
    return reinterpret_cast<native::ListedLoop>(code);
  }
};

// The kernel's side of a process activation: the kernel, the process's ID, and the record that native
// code of the kernel's processes is entered with.
struct ProcessActivation {
  Kernel& kernel;
  std::uint32_t process_id;
  native::ProcessEntryRecord& record;
};

// Enters or resumes process `state` (whose table record is `process`) of the activation's kernel on
// `context`, whose stacks carry over from process to process; the thread's context must be the process
// context of that process. A process that suspends inside its function (not at its very start), or stops,
// keeps its frames and live temporaries in its state.
ExecutionStatus enter_process(ProcessState& state, const module::ProcessRecord& process,
                              InterpreterContext& context, const ProcessNativeCode& native,
                              const ProcessActivation& activation);

}  // namespace runtime::interpreter
