// The kernel's executor on the interpreter: processes enter through process entry with their own states,
// and the signal update's conversion and resolution functions run to completion, natively once the JIT has
// their code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/interpreter/native/native_context.h"
#include "runtime/interpreter/process_entry.h"
#include "runtime/kernel.h"

namespace runtime::interpreter {

class InterpreterExecutor {
 public:
  // One process state per entry of the module's process table.
  explicit InterpreterExecutor(std::shared_ptr<module::Module> module);
  InterpreterExecutor(const InterpreterExecutor&) = delete;
  InterpreterExecutor& operator=(const InterpreterExecutor&) = delete;
  // Gives the shared context's stacks back to this thread's pools.
  ~InterpreterExecutor();

  // The executor to hand to the kernel; this object must outlive the kernel.
  Executor executor() { return {enter, call, this, run_listed}; }

  const ProcessState& process(std::uint32_t process_id) const;
  // The runs of installed code that the loops over ready lists made, which the entries do not count.
  std::uint64_t listed_process_runs() const;
  // Those of them that the JIT's native loop made.
  std::uint64_t native_loop_runs() const { return native_runs_; }
  // The activations that the interpreter saved and the processes' native code took over.
  std::uint64_t taken_over_activations() const { return record_.taken_over; }
  // The context that every process runs on, one after another.
  const InterpreterContext& context() const { return context_; }

  // Native process code; off until the JIT installs code.
  ProcessNativeCode native;

  // Where the native loop over ready lists finds the running context's temp-stack top: its offset from the
  // run in the record that the loop is given.
  static std::int32_t listed_temp_top_offset();

 private:
  static ProcessOutcome enter(void* self, Kernel& kernel, std::uint32_t process_id);
  // What `enter` goes on to, out of line: installed native code `code` of a process (whose state is `state`)
  // that runs in its own frame, the interpreter's common entry, and every other entry.
  [[gnu::noinline]] static ProcessOutcome enter_native(void* self, Kernel& kernel, std::uint32_t process_id,
                                                       NativeProcess code, ProcessState& state);
  [[gnu::noinline]] static ProcessOutcome enter_any(void* self, Kernel& kernel, std::uint32_t process_id);
  // With native code off: a process that holds no activation, from the start of its function in a new frame.
  [[gnu::noinline]] static ProcessOutcome enter_interpreted(void* self, ProcessState& state);
  static bool call(void* self, Kernel& kernel, const FunctionCall& request);
  // A call that the built-in resolution did not take, on the call context.
  bool run_call(Kernel& kernel, const module::FunctionEntry& entry, const FunctionCall& request);
  // The call-site word that the function's native code starts with when the kernel calls it.
  std::uint32_t kernel_call_site(std::uint32_t function_id);
  // The layout of an argument array of `count` words on the call context: kept below the context's base
  // for the lengths met so far (a net's source count seldom changes), else made above it for this call.
  std::uint64_t argument_layout(module::Module& module, std::uint64_t count);
  // A ready list in one call: native code in its own frame, or with native code off a process that holds
  // nothing to resume, runs from the loop over the list, without an entry call each.
  static void run_listed(void* self, Kernel& kernel, IdList<std::uint32_t>& list);
  // Its two loops, each in a function of its own that `run_listed` picks by a jump: with native code allowed
  // and the executor's module running, and else (native code off, or every process of a kernel of another
  // module by its entry).
  [[gnu::noinline]] static void run_listed_native(void* self, Kernel& kernel, IdList<std::uint32_t>& list);
  [[gnu::noinline]] static void run_listed_interpreted(void* self, Kernel& kernel,
                                                       IdList<std::uint32_t>& list);

  // The states' listed code was found in the table of native code at `listed_table_`; another table clears
  // it.
  [[gnu::cold, gnu::noinline]] void forget_listed_entries();

  std::vector<ProcessState> processes_;
  InterpreterContext context_;
  // The context of the signal update's function calls, its stacks taken at the first call and kept: each
  // call starts from an empty frame stack and leaves the temp stack at `call_base_`, above the argument
  // layouts of `argument_layouts_` (by length; 0 for none yet), which are those of `layouts_of_`, as are
  // the functions' call sites (by function index: 0 not yet known, 1 user code, 2 a built-in library).
  // Native code is entered on a record of its own.
  InterpreterContext call_context_;
  std::uint32_t call_base_ = 0;
  std::vector<std::uint64_t> argument_layouts_;
  std::vector<std::uint8_t> call_sites_;
  const module::Module* layouts_of_ = nullptr;
  native::ProcessEntryRecord call_record_;
  native::ProcessEntryRecord record_;
  // A process's native code suspended inside its function in its own frame in a loop over a ready list, once:
  // from the next list on, the loop fetches each listed process's own frame ahead.
  bool frame_kept_ = false;
  // The wait records of the kernel whose addresses the states hold, and the runs of the native loop over
  // ready lists.
  const ProcessWait* waits_of_ = nullptr;
  std::uint64_t native_runs_ = 0;
  const ProcessNativeCode::Entry* listed_table_ = nullptr;
};

}  // namespace runtime::interpreter
