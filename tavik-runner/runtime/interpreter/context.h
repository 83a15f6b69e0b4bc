// The state of one run of intermediate code: the running function, its pc, call stack and temp stack.
#pragma once

#include <cstdint>

#include "runtime/interpreter/call_stack.h"
#include "runtime/interpreter/default_images.h"
#include "runtime/temp_stack.h"

namespace runtime::module {
class Module;
struct FunctionEntry;
}  // namespace runtime::module

namespace runtime::api {
class RunningInterpreter;
}

namespace runtime::interpreter {

struct ResolvedIds;
struct PreparedCode;

namespace native {
struct ProcessEntryRecord;
}

enum class ExecutionStatus : std::uint8_t { Returned = 0, Suspended = 1, Stopped = 2, Failed = 4 };

struct InterpreterContext {
  temp_stack::TempStack temp;
  std::uint32_t function_id = 0xFFFFFFFFu;  // complement of the function-table index
  std::uint32_t pc = 0;
  module::Module* module = nullptr;
  CallStack stack;
  std::uint32_t tsp_mark = 0;
  std::uint32_t wait_forbidden_depth = 0;
  std::uint32_t scope_id = 0xFFFFFFFFu;
  // While native code runs on this context: the call-site word of its native context record, else null.
  const std::uint32_t* native_call_site = nullptr;
  // The record that the owner of this context enters native code of its kernel's processes with, which the
  // regions that the interpreter reaches on it enter with too; null for none.
  native::ProcessEntryRecord* process_record = nullptr;
  // Calls and regions stay on the interpreter: the context runs a call of a recursion that native code
  // handed over when the machine stack ran short.
  bool interpreted_only = false;
  // The default values that allocations of constant layouts copy.
  DefaultImages default_images;
};

// Points the context at the call-site word of native code that it runs, for the native code's lifetime.
class RunningNativeCode {
 public:
  RunningNativeCode(InterpreterContext& context, const std::uint32_t& call_site)
      : context_(context), saved_(context.native_call_site) {
    context.native_call_site = &call_site;
  }
  ~RunningNativeCode() { context_.native_call_site = saved_; }
  // The call site that was running before, put back at the end.
  const std::uint32_t* saved() const { return saved_; }
  RunningNativeCode(const RunningNativeCode&) = delete;
  RunningNativeCode& operator=(const RunningNativeCode&) = delete;

 private:
  InterpreterContext& context_;
  const std::uint32_t* saved_;
};

// Runs process-context code until it returns from its bottom frame, suspends, stops or fails; the scoped IDs
// that the code looks up in the scope of `resolved` (when not null) are kept there.
ExecutionStatus execute_process_code(InterpreterContext& context, bool waits_allowed,
                                     ResolvedIds* resolved = nullptr);
// A process function's table entry and prepared code as a start of its frame found them, with the
// function table's generation then: a later start of that process in a frame of the same size takes them
// while the table keeps that generation.
struct KnownStart {
  const module::FunctionEntry* entry = nullptr;
  const PreparedCode* prepared = nullptr;
  std::uint64_t generation = 0;  // no table has generation 0
};
// Runs the process function of the running interpreter's context from position 0 of the frame just entered
// for it, as execute_process_code with waits allowed. `known` is the process's own, always started in frames
// of one size.
ExecutionStatus execute_process_start(const api::RunningInterpreter& running, ResolvedIds* resolved,
                                      KnownStart& known);
// Runs function-context (elaboration) code: no waits, no native code, no signal or process operations.
ExecutionStatus execute_function_code(InterpreterContext& context);

// The executor's status of an instruction that completed; otherwise Stopped or Failed.
inline constexpr std::uint8_t EXECUTOR_CONTINUE = 0xFF;
// Runs the one non-control instruction at `position` of `code` (the code pointer, the pool below it) on the
// context's current frame, as the process-context loop would, with `now` as the current time. The conditional
// branches only store their condition. The context's pc is not moved.
std::uint8_t execute_instruction(InterpreterContext& context, std::uint32_t opcode, const std::uint32_t* code,
                                 std::uint32_t position, std::int64_t now);

}  // namespace runtime::interpreter
