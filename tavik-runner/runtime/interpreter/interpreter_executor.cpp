// Processes and signal-update functions of the kernel, run on the interpreter.
#include "runtime/interpreter/interpreter_executor.h"

#include <cstring>
#include <optional>
#include <string>

#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace {

// The arguments of a call as the callee's parameters take them: one word for a scalar parameter, else an
// array (0 to n - 1) of the rows x columns source words, one 64-bit element each, on the temp stack.
mir::SmallList<std::uint64_t, 2> arguments_of(InterpreterContext& context, const module::FunctionEntry& entry,
                                              const FunctionCall& request) {
  mir::SmallList<std::uint64_t, 2> words;
  std::uint64_t count = std::uint64_t{request.rows} * request.columns;
  if (count != request.arguments.size()) util::fatal("a function call holds rows x columns argument words");
  if (entry.parameters == 1) {
    if (count != 1) util::fatal("a function of one scalar parameter gets one argument word");
    words.push_back(request.arguments[0]);
    return words;
  }
  if (entry.parameters != 2) util::fatal("a conversion or resolution function takes one parameter");
  auto array = context.temp.allocate(count * 8);
  if (!array) util::fatal(array.error().message);
  if (count != 0) std::memcpy(array->pointer, request.arguments.data(), count * 8);
  std::uint64_t element = memory::make_address(
      memory::Segment::ReadOnlyHeap, context.module->builtin_layout(module::BuiltinLayout::FullRange));
  auto layout = create_array_layout(context, 8, 0, count - 1, true, element, LayoutStorage{});
  if (!layout) util::fatal("the argument array of a function call fits an array layout");
  words.push_back(array->address);
  words.push_back(*layout);
  return words;
}

// Writes a scalar result, or the elements of an array result, into the request's result words.
void store_results(RunResult& result, module::Module& module, const FunctionCall& request) {
  if (result.words.size() == 1) {
    if (request.results.size() != 1) util::fatal("a scalar result fills one result word");
    request.results[0] = result.words[0];
    return;
  }
  if (result.words.size() != 2) util::fatal("a conversion or resolution function has one result");
  InterpreterContext view;
  view.module = &module;
  view.temp = std::move(result.temp);
  std::uint64_t length = array_attribute(view, result.words[1], mir::ArrayAttributeKind::Length);
  if (length != request.results.size()) util::fatal("an array result has one element per result word");
  ValueCursor array = make_cursor(view, result.words[0], result.words[1]);
  for (std::uint64_t k = 0; k < length; ++k) request.results[k] = element_cursor(view, array, k).scalar();
  result.temp = std::move(view.temp);
}

// A resolution of std_ulogic sources run natively: false, with nothing written, when a source is no
// position or the result is outside the checked subtype, which the function itself then reports.
bool resolve_ulogic(std::uint16_t positions, const FunctionCall& request) {
  if (request.columns != 1 || request.results.size() != 1) return false;
  std::optional<std::uint8_t> value = ieee::resolve_words(request.arguments);
  if (!value || ((positions >> *value) & 1) == 0) return false;
  request.results[0] = *value;
  return true;
}

}  // namespace

InterpreterExecutor::InterpreterExecutor(std::shared_ptr<module::Module> module) {
  processes_.reserve(module->processes.size());
  for (const module::ProcessRecord& record : module->processes) {
    ProcessState state;
    state.module = module;
    state.function_id = record.function;
    state.set_scope(record.scope);
    const module::FunctionEntry& entry = module->functions.entry(record.function);
    state.frame_slots = entry.locals;
    state.native_allowed = entry.native_process;
    if (module->runtime_scopes) state.resolved = std::make_unique<ResolvedIds>(record.scope);
    processes_.push_back(std::move(state));
  }
  context_.module = module.get();
  context_.process_record = &record_;
}

InterpreterExecutor::~InterpreterExecutor() { return_stacks(context_); }

const ProcessState& InterpreterExecutor::process(std::uint32_t process_id) const {
  return processes_.at(module::index_of(process_id));
}

void InterpreterExecutor::forget_listed_entries() {
  for (ProcessState& state : processes_) state.listed_code = nullptr;
  listed_table_ = native.entries.data();
}

std::uint64_t InterpreterExecutor::listed_process_runs() const {
  std::uint64_t runs = native_runs_;
  for (const ProcessState& state : processes_) runs += state.listed_runs;
  return runs;
}

bool InterpreterExecutor::call(void*, Kernel& kernel, const FunctionCall& request) {
  module::Module& module = *kernel.module;
  const module::FunctionEntry& entry = module.functions.entry(request.function_id);
  if (entry.ulogic_resolution != 0 && resolve_ulogic(entry.ulogic_resolution, request)) return true;
  InterpreterContext context = make_context(module, request.function_id);
  mir::SmallList<std::uint64_t, 2> arguments = arguments_of(context, entry, request);
  context.tsp_mark = context.temp.top();
  std::optional<RunResult> result = run_function(context, request.scope_id, arguments.span());
  if (!result) return false;
  store_results(*result, module, request);
  release_stacks(std::move(*result));
  return true;
}

}  // namespace runtime::interpreter
