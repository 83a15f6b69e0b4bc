// Entry points that run intermediate code: a function to completion, and function 0 in the elaboration
// context; stacks come from and go back to the thread's pools.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "mir/small_list.h"
#include "runtime/interpreter/context.h"

namespace runtime::api {
struct Function0Record;
}

namespace runtime {
class Kernel;
}

namespace runtime::interpreter {

// The result words of a run, and the temp stack that composite results point into.
struct RunResult {
  mir::SmallList<std::uint64_t, 2> words;
  temp_stack::TempStack temp;
};

// A context for `function_id` at pc 0 with pooled stacks.
InterpreterContext make_context(module::Module& module, std::uint32_t function_id);
// Installs the thread's last pooled call stack, and its last temp stack when the context has none.
void take_pooled_stacks(InterpreterContext& context);
// Gives the context's stacks back to the thread's pools.
void return_stacks(InterpreterContext& context);

// Runs the context's function to completion in the current context kind (elaboration: the function-context
// loop; otherwise the process-context loop without waits). None when the run did not return.
std::optional<RunResult> run_function(InterpreterContext& context, std::uint32_t scope_id,
                                      std::span<const std::uint64_t> arguments);
std::optional<std::uint64_t> run_scalar_function(InterpreterContext& context, std::uint32_t scope_id,
                                                 std::span<const std::uint64_t> arguments, RunResult* result);
// Runs function 0 in the elaboration context; on none the record holds the end reason.
std::optional<RunResult> run_function_0(module::Module& module, api::Function0Record& record,
                                        std::uint32_t scope_id);
// Runs a function of one argument for the kernel's signal update, in a process context without a
// current process; none when the run did not return a word.
std::optional<std::uint64_t> call_with_one_argument(Kernel& kernel, std::uint32_t function_id,
                                                    std::uint32_t scope_id, std::uint64_t argument);
// Returns a result's temp stack to the pool.
void release_stacks(RunResult result);

}  // namespace runtime::interpreter
