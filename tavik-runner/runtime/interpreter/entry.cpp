// Running functions and function 0 on pooled stacks.
#include "runtime/interpreter/entry.h"

#include "runtime/api/context.h"
#include "runtime/kernel.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter {

InterpreterContext make_context(module::Module& module, std::uint32_t function_id) {
  InterpreterContext context;
  context.module = &module;
  context.function_id = function_id;
  take_pooled_stacks(context);
  return context;
}

void take_pooled_stacks(InterpreterContext& context) {
  auto stack = memory::stack::take_pooled();
  if (!stack) util::fatal(stack.error().message);
  context.stack = CallStack(std::move(stack).value());
  if (!context.temp.has_reservation()) context.temp = temp_stack::take_pooled();
}

void return_stacks(InterpreterContext& context) {
  if (context.stack.capacity() != 0) memory::stack::give_back(std::move(context.stack).release());
  context.stack = CallStack();
  if (context.temp.has_reservation()) temp_stack::give_back(std::move(context.temp));
  context.temp = temp_stack::TempStack();
}

std::optional<RunResult> run_function(InterpreterContext& context, std::uint32_t scope_id,
                                      std::span<const std::uint64_t> arguments) {
  std::uint32_t index = ~context.function_id;
  if (index >= context.module->functions.size())
    util::fatal("fn" + std::to_string(index) + " is not in the function table");
  const module::FunctionEntry& entry = context.module->functions.entry(context.function_id);
  context.scope_id = scope_id;
  context.stack.enter(entry.locals, arguments);
  bool elaboration = api::current().kind == api::ContextKind::Elaboration;
  ExecutionStatus status =
      elaboration ? execute_function_code(context) : execute_process_code(context, false);
  std::optional<RunResult> result;
  if (status == ExecutionStatus::Returned) {
    RunResult run;
    std::span<std::uint64_t> results = context.stack.frame_slice(entry.parameters, entry.results);
    for (std::uint64_t word : results) run.words.push_back(word);
    run.temp = std::move(context.temp);
    context.temp = temp_stack::TempStack();
    result = std::move(run);
  }
  return_stacks(context);
  return result;
}

std::optional<std::uint64_t> run_scalar_function(InterpreterContext& context, std::uint32_t scope_id,
                                                 std::span<const std::uint64_t> arguments, RunResult* out) {
  auto result = run_function(context, scope_id, arguments);
  if (!result || result->words.empty()) return std::nullopt;
  std::uint64_t word = result->words[0];
  if (out != nullptr) {
    *out = std::move(*result);
  } else {
    release_stacks(std::move(*result));
  }
  return word;
}

std::optional<RunResult> run_function_0(module::Module& module, api::Function0Record& record,
                                        std::uint32_t scope_id) {
  if (module.functions.size() == 0) util::fatal("the function table holds function 0");
  InterpreterContext context = make_context(module, 0xFFFFFFFFu);
  api::ElaborationContext elaboration(module, record);
  return run_function(context, scope_id, {});
}

std::optional<std::uint64_t> call_with_one_argument(Kernel& kernel, std::uint32_t function_id,
                                                    std::uint32_t scope_id, std::uint64_t argument) {
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(*kernel.module, function_id);
  context.tsp_mark = context.temp.top();
  return run_scalar_function(context, scope_id, {&argument, 1}, nullptr);
}

void release_stacks(RunResult result) {
  if (result.temp.has_reservation()) temp_stack::give_back(std::move(result.temp));
}

}  // namespace runtime::interpreter
