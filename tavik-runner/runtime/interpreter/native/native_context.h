// The record that native code receives as its first argument: region bases, the interpreter context, the
// helper table, the kernel's tables and the current time, at fixed offsets.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/api/context.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/native/listed_run.h"
#include "runtime/kernel.h"
#include "util/fatal.h"

namespace runtime::interpreter::native {

struct HelperTable;

// The most scalar signals that a wait of a native process names itself.
inline constexpr std::uint32_t NATIVE_WAIT_SIGNALS = 8;
// Process code answers the index of the wait site it suspends on, with this bit set when the wait names
// more than the site's static sensitivity, or -1 when it failed: one test of the sign finds every rare end.
inline constexpr std::uint32_t NATIVE_WAIT_ARMED = 0x80000000u;
// Process code whose every suspension is a wait on its site's static sensitivity that starts it again
// answers its sites (then below 2^30) with this bit set: it keeps no frame and has no dynamic sensitivity, so
// that its end tests neither.
inline constexpr std::uint32_t NATIVE_STARTS_AGAIN = 0x40000000u;
// What process code answers after its own stop or finish, which set the kernel's status: it resumes after
// the call, at the offset it wrote back as at a suspension.
inline constexpr std::int32_t NATIVE_STOPPED = -2;
// What process code answers at a wait that the wait_on_signals helper armed already (one on composite
// signals or on more scalars than the record holds). Wait sites lie below 2^31 - 3, so no armed wait
// answers it or the stop.
inline constexpr std::int32_t NATIVE_WAITED = -3;

// No word has a default: `enter` writes every one on each entry into native code. The words that process
// code reads on every activation lie in the first 128 bytes, which native code reaches with one-byte
// displacements; words 1 to 6 are the region bases, by region tag. The mark and the resume offset, which
// native code stores apart and the entry reads back, lie in different words: one load of both would wait
// for both stores.
struct NativeContext {
  SignalState* signals;       // process context only, as are the kernel's words below
  std::uint64_t module_data;  // region bases 1 to 6
  std::uint64_t read_only_heap;
  std::uint64_t read_write_heap;
  std::uint64_t temp_stack;
  std::uint64_t call_stack;      // set by the caller
  std::uint64_t native_base;     // region 6, native addresses: 0
  std::uint64_t* process_frame;  // the first word of a process's frame, set by the caller
  std::uint64_t frame_address;   // a region's frame, set by the caller
  std::uint32_t scope;           // plain scope index; set by the caller
  std::uint32_t tsp_mark;        // set by the caller, read back after a region
  // The code offset a process that keeps its frame resumes at (0 from the start): set by the caller, written
  // back at each suspension.
  std::uint32_t resume;
  // The site that a negative timeout of a native process's wait is reported at, written with the timeout
  // (below) and read only then; the word that the caller's copy of the frame words may fill past `resume`.
  std::uint32_t wait_site;
  InterpreterContext* interpreter;
  std::int64_t now;
  WakeList* driver_wakes;  // the kernel's driver wake list
  ScalarDriver* drivers;
  const void* installed_entries;
  bool* fast_path_flag;
  const std::uint8_t* logic_tables;
  std::uint64_t signal_count;
  std::uint64_t driver_count;
  std::uint64_t delta;
  InterpreterContext* helper_interpreter;  // the same context; the helpers read this word
  const void* scope_tables;
  const HelperTable* helpers;
  Kernel* kernel;  // the kernel of a process context, else null; the helpers read this word
  // The kernel's stop word (one that stays 0 outside a process), which loops test at their heads.
  const std::atomic<int>* stop_request;
  // What a native process suspends on besides its wait site's static sensitivity, written at a suspension
  // that answers NATIVE_WAIT_ARMED (and read only then): the timeout's kind (0 none, 1 relative, 2 absolute)
  // and operand (its site in `wait_site`), and the ID words of the wait's own scalar signals.
  std::uint32_t wait_timeout_kind;
  std::uint32_t wait_signal_count;
  std::int64_t wait_timeout;
  // The site of the innermost call from user code into a built-in library that is running, at which errors
  // raised in the library are located: 0 for none, FRAMES_LEAD_ON when the code was entered from such a
  // library (the interpreter's frames lead on).
  std::uint32_t call_site;
  std::uint32_t wait_signals[NATIVE_WAIT_SIGNALS];
  // The lowest machine stack address that a native call of a recursion may start at: below it, the call
  // runs on the interpreter (machine_stack_limit).
  std::uintptr_t stack_limit;
};

static_assert(sizeof(NativeContext) == 272);
static_assert(offsetof(NativeContext, module_data) == 0x08);
static_assert(offsetof(NativeContext, native_base) == 0x30);
static_assert(offsetof(NativeContext, process_frame) == 0x38);
static_assert(offsetof(NativeContext, frame_address) == 0x40);
static_assert(offsetof(NativeContext, resume) == 0x50);
static_assert(offsetof(NativeContext, installed_entries) == 0x78);
static_assert(offsetof(NativeContext, fast_path_flag) == 0x80);
static_assert(offsetof(NativeContext, wait_signal_count) == offsetof(NativeContext, wait_timeout_kind) + 4,
              "one store clears the timeout kind and the signal count");

// The calling thread's stack limit for native calls of a recursion: the lowest address of the part of its
// stack that native code may take, leaving room below for the interpreter and the runtime that such a
// call then runs on. Found once per thread.
std::uintptr_t machine_stack_limit();

// Fills every word of the record for an entry into native code of the context's module: reserves the
// context's temp stack on first use, takes the tables, time and delta of `kernel` (the current process
// context's kernel, or null outside one), and leaves 0 in the words that the caller sets (call stack, frame,
// scope, mark). A module that is not locked is fatal.
void enter(NativeContext& record, InterpreterContext& context, Kernel* kernel);

// The frames of a call that a process's native code made on the interpreter, kept while the callee is
// suspended below the process.
struct SuspendedCall {
  SavedStack stack;                  // the callee's frames under the header of the suspension
  std::uint32_t passed = 0;          // the wait-forbidden depth
  std::uint32_t function_index = 0;  // the callee, whose results the call takes
  std::uint32_t call_site = 0;       // the site that errors in a called built-in library are located at
  bool pending = false;
};

// The record that the processes of one kernel enter their native code with, one after another on one
// context, and the context and kernel whose words it holds.
struct ProcessEntryRecord {
  NativeContext record;
  const InterpreterContext* context = nullptr;
  const Kernel* kernel = nullptr;
  const SignalState* signals = nullptr;
  ListedRun listed;  // the native loop's run of a ready list, beside the record it enters code with
  // By process index: the interpreted call that each process's native code is suspended in.
  std::vector<SuspendedCall> suspended_calls;
  // The context that those calls run on, one at a time, keeping its call stack between them; it holds the
  // running context's temp stack while a call runs.
  InterpreterContext callee_context;
  // The activations that the interpreter saved and the processes' native code took over.
  std::uint64_t taken_over = 0;
};

// The words of a process activation that the caller knows: the call stack, the process frame and its
// address, the scope word, the temp-stack mark and the resume offset.
struct ProcessWords {
  std::uint64_t call_stack = 0;
  std::uint64_t* frame = nullptr;
  std::uint64_t frame_address = 0;
  std::uint32_t scope = 0;
  std::uint32_t tsp_mark = 0;
  std::uint32_t resume = 0;
};

// `enter` for `entry`'s record, and notes the context and kernel whose words it now holds.
NativeContext& refill_for_process(ProcessEntryRecord& entry, InterpreterContext& context, Kernel& kernel);

// The words of `enter` that stay the same for every process activation of `kernel` on `context` in one
// phase, the time and the delta: every word when the context or kernel is another than at the last entry.
inline void prepare_for_processes(ProcessEntryRecord& entry, InterpreterContext& context, Kernel& kernel) {
  if (entry.context != &context || entry.kernel != &kernel || entry.signals != kernel.signals.data())
      [[unlikely]] {
    refill_for_process(entry, context, kernel);
    return;
  }
  entry.record.now = kernel.now;
  entry.record.delta = kernel.delta;
  entry.record.stop_request = kernel.stop_request;
}

// Every word of the record when the context's temp stack (a process's own changes places with it) is not
// reserved yet; first thing in an activation, before its words are read.
inline void reserve_for_process(ProcessEntryRecord& entry, InterpreterContext& context, Kernel& kernel) {
  if (!context.temp.has_reservation()) [[unlikely]]
    refill_for_process(entry, context, kernel);
}

// `enter` for a process activation on a record prepared for the phase and reserved, with `words` in place
// of the zeros: the temp stack and `words`.
inline NativeContext& enter_prepared_process(ProcessEntryRecord& entry, const InterpreterContext& context,
                                             const ProcessWords& words) {
  NativeContext& record = entry.record;
  TAVIK_ASSERT(context.temp.has_reservation(), "a process enters native code with its temp stack reserved");
  record.temp_stack = reinterpret_cast<std::uintptr_t>(context.temp.base());
  record.call_stack = words.call_stack;
  record.process_frame = words.frame;
  record.frame_address = words.frame_address;
  record.scope = words.scope;
  record.tsp_mark = words.tsp_mark;
  record.resume = words.resume;
  return record;
}

// The three above for one activation.
inline NativeContext& enter_for_process(ProcessEntryRecord& entry, InterpreterContext& context,
                                        Kernel& kernel, const ProcessWords& words) {
  prepare_for_processes(entry, context, kernel);
  reserve_for_process(entry, context, kernel);
  return enter_prepared_process(entry, context, words);
}

// The kernel of the current process context, or null outside one.
inline Kernel* process_kernel_or_null() {
  const api::CurrentContext& current = api::current();
  return current.kind == api::ContextKind::Process ? current.kernel : nullptr;
}

// The scope word of the record for a context scope ID: the plain index. The ID of the first scope is all
// ones, as is the context's ID for none, so both are index 0, as the interpreter reads them.
inline std::uint32_t scope_word(std::uint32_t scope_id) { return ~scope_id; }

}  // namespace runtime::interpreter::native
