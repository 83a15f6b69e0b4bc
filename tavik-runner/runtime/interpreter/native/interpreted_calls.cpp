// The calls that a native process makes on the interpreter, of functions without native code: run to their
// end, or kept while they suspend below the process and run on from there at its next activation.
#include <algorithm>
#include <string>

#include "memory/stack.h"
#include "runtime/api/api.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/native/helpers.h"
#include "runtime/module/ids.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter::native {

namespace {

constexpr std::uint32_t RETURNED = 0;
constexpr std::uint32_t FAILED = 1;
constexpr std::uint32_t WAITED = 2;
constexpr std::uint32_t STOPPED = 3;

// The record that the running process entered its native code with, whose table keeps its suspended call.
ProcessEntryRecord& entry_record(NativeContext* native, const InterpreterContext& running) {
  ProcessEntryRecord* entry = running.process_record;
  if (entry == nullptr || &entry->record != native) [[unlikely]]
    util::fatal("assertion failed: a native process calls on the interpreter from its executor's record");
  return *entry;
}

std::uint32_t running_process_index() {
  const api::CurrentContext& current = api::current();
  if (current.kind != api::ContextKind::Process || current.process_id == 0) [[unlikely]]
    util::fatal("assertion failed: a native process calls on the interpreter in its process context");
  return module::index_of(current.process_id);
}

// Runs the callee's frames on the record's callee context, which holds the running context's temp stack
// meanwhile, until the callee returns, fails or suspends: its results written, or its frames kept in the
// process's slot of the record. The temp stack goes back to the running context.
std::uint32_t run_callee(ProcessEntryRecord& entry, InterpreterContext& running, std::uint32_t function_index,
                         std::uint32_t call_site, std::uint64_t* results) {
  InterpreterContext& inner = entry.callee_context;
  // Errors in a built-in library that the process calls are located at the process's call; below user code
  // the interpreter's own frames locate them.
  const std::uint32_t site = call_site;
  inner.native_call_site = site != 0 ? &site : nullptr;
  ExecutionStatus status;
  {
    api::RunningInterpreter running_interpreter(inner);
    status = execute_process_code(inner, true);
  }
  inner.native_call_site = nullptr;
  std::uint32_t answer = FAILED;
  if (status == ExecutionStatus::Returned) {
    const module::FunctionEntry& callee = inner.module->functions.entry(module::id_of(function_index));
    std::span<std::uint64_t> words = inner.stack.frame_slice(callee.parameters, callee.results);
    std::copy(words.begin(), words.end(), results);
    answer = RETURNED;
  } else if (status == ExecutionStatus::Suspended || status == ExecutionStatus::Stopped) {
    const std::uint32_t index = running_process_index();
    if (index >= entry.suspended_calls.size()) entry.suspended_calls.resize(index + 1);
    SuspendedCall& kept = entry.suspended_calls[index];
    TAVIK_ASSERT(!kept.pending, "a process is suspended in one interpreted call at a time");
    inner.stack.suspend_into(kept.stack, {inner.function_id, inner.pc, inner.tsp_mark, inner.scope_id});
    kept.passed = inner.wait_forbidden_depth;
    kept.function_index = function_index;
    kept.call_site = call_site;
    kept.pending = true;
    answer = status == ExecutionStatus::Suspended ? WAITED : STOPPED;
  }
  inner.temp.swap(running.temp);
  return answer;
}

}  // namespace

std::uint32_t call_suspending(NativeContext* native, std::uint32_t function_index,
                              const std::uint64_t* arguments, std::uint64_t* results, std::uint32_t call_site,
                              std::uint32_t forbids_wait) {
  InterpreterContext& running = *native->helper_interpreter;
  ProcessEntryRecord& entry = entry_record(native, running);
  module::Module& module = *running.module;
  if (function_index >= module.functions.size())
    util::fatal("fn" + std::to_string(function_index) + " is not in the function table");
  const module::FunctionEntry& callee = module.functions.entry(module::id_of(function_index));
  InterpreterContext& inner = entry.callee_context;
  inner.module = &module;
  inner.function_id = module::id_of(function_index);
  inner.pc = 0;
  inner.scope_id = ~native->scope;
  // The callee of a process that forbids waits in its callees runs one call deep in that, as the
  // interpreter's call makes it.
  inner.wait_forbidden_depth = forbids_wait != 0 ? 1 : 0;
  inner.temp.swap(running.temp);
  if (inner.stack.capacity() == 0) take_pooled_stacks(inner);
  inner.tsp_mark = inner.temp.top();
  inner.stack.enter(callee.locals, {arguments, callee.parameters});
  return run_callee(entry, running, function_index, call_site, results);
}

std::uint32_t resume_call(NativeContext* native, std::uint64_t* results) {
  InterpreterContext& running = *native->helper_interpreter;
  ProcessEntryRecord& entry = entry_record(native, running);
  const std::uint32_t index = running_process_index();
  if (index >= entry.suspended_calls.size() || !entry.suspended_calls[index].pending) [[unlikely]]
    util::fatal("assertion failed: a native process resumes the interpreted call that it suspended in");
  SuspendedCall& kept = entry.suspended_calls[index];
  kept.pending = false;
  // The callee context takes the kept frames, leaving its own stack's storage in their place.
  InterpreterContext& inner = entry.callee_context;
  inner.module = running.module;
  CallerState state = inner.stack.resume_from(kept.stack);
  inner.function_id = state.function_id;
  inner.pc = state.pc;
  inner.tsp_mark = state.tsp_mark;
  inner.scope_id = state.scope_id;
  inner.wait_forbidden_depth = kept.passed;
  inner.temp.swap(running.temp);
  const std::uint32_t answer = run_callee(entry, running, kept.function_index, kept.call_site, results);
  // A call that ended gives the storage that the callee context left in its slot back to the pool.
  if (!kept.pending && kept.stack.storage.capacity != 0)
    memory::stack::give_back(std::move(kept.stack.storage));
  return answer;
}

}  // namespace runtime::interpreter::native
