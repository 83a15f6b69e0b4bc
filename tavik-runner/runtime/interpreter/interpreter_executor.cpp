// Processes and signal-update functions of the kernel, run on the interpreter.
#include "runtime/interpreter/interpreter_executor.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/native/native_call.h"
#include "runtime/interpreter/user_call_site.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace {

// Writes a scalar result, or the elements of an array result, into the request's result words.
void store_results(const InterpreterContext& context, std::span<const std::uint64_t> words,
                   const FunctionCall& request) {
  if (words.size() == 1) {
    if (request.results.size() != 1) util::fatal("a scalar result fills one result word");
    request.results[0] = words[0];
    return;
  }
  if (words.size() != 2) util::fatal("a conversion or resolution function has one result");
  std::uint64_t length = array_attribute(context, words[1], mir::ArrayAttributeKind::Length);
  if (length != request.results.size()) util::fatal("an array result has one element per result word");
  if (length == 0) return;
  ValueCursor array = make_cursor(context, words[0], words[1]);
  ValueCursor first = element_cursor(context, array, 0);
  bool words_apart = array.element_stride() == 8 &&
                     (first.kind() == mir::layouts::LayoutKind::Fp ||
                      (first.kind() == mir::layouts::LayoutKind::Discrete && first.access() >= 6));
  // An array of words, as the lowering makes the results of composites, is copied at once.
  if (words_apart) {
    std::memcpy(request.results.data(), first.value, length * 8);
    return;
  }
  for (std::uint64_t k = 0; k < length; ++k) request.results[k] = element_cursor(context, array, k).scalar();
}

// Argument lengths up to this many words keep their array layouts between calls.
constexpr std::uint64_t KEPT_LAYOUTS = 256;

// A resolution of std_ulogic sources run natively: false, with nothing written, when a source is no
// position or the result is outside the checked subtype, which the function itself then reports.
bool resolve_ulogic(std::uint16_t positions, const FunctionCall& request) {
  if (request.columns != 1 || request.results.size() != 1) return false;
  std::optional<std::uint8_t> value = ieee::resolve_ulogic_words(positions, request.arguments);
  if (!value) return false;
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

InterpreterExecutor::~InterpreterExecutor() {
  return_stacks(context_);
  return_stacks(call_context_);
}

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

bool InterpreterExecutor::call(void* self, Kernel& kernel, const FunctionCall& request) {
  module::Module& module = *kernel.module;
  const module::FunctionEntry& entry = module.functions.entry(request.function_id);
  if (entry.ulogic_resolution != 0 && resolve_ulogic(entry.ulogic_resolution, request)) return true;
  return static_cast<InterpreterExecutor*>(self)->run_call(kernel, entry, request);
}

std::uint64_t InterpreterExecutor::argument_layout(module::Module& module, std::uint64_t count) {
  InterpreterContext& context = call_context_;
  std::uint64_t* kept = count < KEPT_LAYOUTS ? &argument_layouts_[count] : nullptr;
  if (kept != nullptr && *kept != 0) return *kept;
  std::uint64_t element = memory::make_address(memory::Segment::ReadOnlyHeap,
                                               module.builtin_layout(module::BuiltinLayout::FullRange));
  auto layout = create_array_layout(context, 8, 0, count - 1, true, element, LayoutStorage{});
  if (!layout) util::fatal("the argument array of a function call fits an array layout");
  if (kept != nullptr) {
    *kept = *layout;
    call_base_ = context.temp.top();
  }
  return *layout;
}

std::uint32_t InterpreterExecutor::kernel_call_site(std::uint32_t function_id) {
  std::uint32_t index = module::index_of(function_id);
  TAVIK_ASSERT(index < call_sites_.size(), "a called function lies in the function table");
  std::uint8_t& known = call_sites_[index];
  if (known == 0) known = runs_built_in_code(*call_context_.module, function_id) ? 2 : 1;
  // An error raised in a built-in library is located by the frames under it, of which there are none.
  return known == 2 ? FRAMES_LEAD_ON : 0;
}

bool InterpreterExecutor::run_call(Kernel& kernel, const module::FunctionEntry& entry,
                                   const FunctionCall& request) {
  module::Module& module = *kernel.module;
  InterpreterContext& context = call_context_;
  if (context.stack.capacity() == 0) take_pooled_stacks(context);
  if (layouts_of_ != &module) [[unlikely]] {
    argument_layouts_.assign(KEPT_LAYOUTS, 0);
    call_sites_.assign(module.functions.size(), 0);
    layouts_of_ = &module;
    context.temp.reset_to(0);
    call_base_ = 0;
  }
  context.module = &module;
  context.function_id = request.function_id;
  context.pc = 0;
  context.scope_id = request.scope_id;
  context.wait_forbidden_depth = 0;
  // The arguments as the callee's parameters take them: one word for a scalar parameter, else an array
  // (0 to n - 1) of the rows x columns source words, one 64-bit element each, on the temp stack.
  std::uint64_t count = std::uint64_t{request.rows} * request.columns;
  if (count != request.arguments.size()) util::fatal("a function call holds rows x columns argument words");
  std::uint64_t arguments[2];
  std::size_t argument_count = 1;
  if (entry.parameters == 1) {
    if (count != 1) util::fatal("a function of one scalar parameter gets one argument word");
    arguments[0] = request.arguments[0];
  } else {
    if (entry.parameters != 2) util::fatal("a conversion or resolution function takes one parameter");
    arguments[1] = argument_layout(module, count);
    auto array = context.temp.allocate(count * 8);
    if (!array) util::fatal(array.error().message);
    if (count != 0) std::memcpy(array->pointer, request.arguments.data(), count * 8);
    arguments[0] = array->address;
    argument_count = 2;
  }
  context.tsp_mark = context.temp.top();
  std::span<const std::uint64_t> argument_words(arguments, argument_count);
  if (entry.results != 1 && entry.results != 2)
    util::fatal("a conversion or resolution function has one result");
  std::uint64_t results[2] = {0, 0};
  bool ok = true;
  if (std::uint64_t wrapper = native::function_entry(module, request.function_id)) {
    std::uint32_t call_site = kernel_call_site(request.function_id);
    context.stack.enter_bottom(0);
    api::RunningInterpreter running(context);
    ok = native::call_function_for_kernel(call_record_, context, kernel, wrapper, request.scope_id,
                                          argument_words, results, call_site) == 0;
  } else {
    context.stack.enter(entry.locals, argument_words);
    ok = execute_process_code(context, false) == ExecutionStatus::Returned;
    if (ok)
      std::memcpy(results, context.stack.frame_slice(entry.parameters, entry.results).data(),
                  entry.results * 8);
  }
  if (ok) store_results(context, {results, entry.results}, request);
  context.temp.reset_to(call_base_);
  return ok;
}

}  // namespace runtime::interpreter
