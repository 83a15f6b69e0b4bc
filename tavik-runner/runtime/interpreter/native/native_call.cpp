// Entering native code from the interpreter.
#include "runtime/interpreter/native/native_call.h"

#include "runtime/api/context.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/kernel.h"

namespace runtime::interpreter::native {

namespace {

using NativeFunction = std::uint32_t (*)(NativeContext*, const std::uint64_t*, std::uint64_t*);
using NativeRegion = std::int32_t (*)(NativeContext*, std::uint64_t*);

void fill(NativeContext& record, InterpreterContext& context) {
  enter(record, context, process_kernel_or_null());
  record.call_stack = reinterpret_cast<std::uintptr_t>(context.stack.slots());
}

// Runs a region on the context's current frame with `record` filled but for the call site.
[[gnu::always_inline]] inline std::int32_t run_on(NativeContext& record, InterpreterContext& context,
                                                  std::uint64_t code, std::uint32_t call_site) {
  record.call_site = call_site;
  RunningNativeCode running(context, record.call_site);
  std::int32_t resume = reinterpret_cast<NativeRegion>(code)(&record, context.stack.frame());
  context.tsp_mark = record.tsp_mark;
  return resume;
}

// A region run on a record of its own: outside a process context, or within native code already running on
// the context, whose record is in use.
[[gnu::noinline]] std::int32_t run_region_alone(InterpreterContext& context, std::uint64_t code,
                                                std::uint32_t call_site) {
  NativeContext record;
  fill(record, context);
  record.frame_address = context.stack.frame_base_address();
  record.scope = scope_word(context.scope_id);
  record.tsp_mark = context.tsp_mark;
  return run_on(record, context, code, call_site);
}

NativeProcess process_tier_up(module::Module& module, std::uint32_t function_id) {
  return reinterpret_cast<NativeProcess>(jit::tier_up_process(module, function_id));
}

}  // namespace

std::uint32_t call_function(InterpreterContext& context, std::uint64_t wrapper, std::uint32_t callee_scope,
                            std::span<const std::uint64_t> arguments, std::uint64_t* results,
                            std::uint32_t call_site) {
  NativeContext record;
  fill(record, context);
  record.scope = scope_word(callee_scope);
  record.tsp_mark = context.tsp_mark;
  record.call_site = call_site;
  RunningNativeCode running(context, record.call_site);
  return reinterpret_cast<NativeFunction>(wrapper)(&record, arguments.data(), results);
}

std::uint32_t call_function_for_kernel(ProcessEntryRecord& entry, InterpreterContext& context, Kernel& kernel,
                                       std::uint64_t wrapper, std::uint32_t callee_scope,
                                       std::span<const std::uint64_t> arguments, std::uint64_t* results,
                                       std::uint32_t call_site) {
  NativeContext& record = enter_for_process(entry, context, kernel,
                                            {reinterpret_cast<std::uintptr_t>(context.stack.slots()), nullptr,
                                             0, scope_word(callee_scope), context.tsp_mark, 0});
  record.call_site = call_site;
  RunningNativeCode running(context, record.call_site);
  return reinterpret_cast<NativeFunction>(wrapper)(&record, arguments.data(), results);
}

std::int32_t run_region(InterpreterContext& context, std::uint64_t code, std::uint32_t call_site) {
  Kernel* kernel = process_kernel_or_null();
  if (context.process_record == nullptr || kernel == nullptr || context.native_call_site != nullptr)
      [[unlikely]]
    return run_region_alone(context, code, call_site);
  NativeContext& record = enter_for_process(
      *context.process_record, context, *kernel,
      {reinterpret_cast<std::uintptr_t>(context.stack.slots()), nullptr, context.stack.frame_base_address(),
       scope_word(context.scope_id), context.tsp_mark, 0});
  return run_on(record, context, code, call_site);
}

ProcessNativeCode process_native_code(module::Module& module) {
  ProcessNativeCode code;
  if (!module.jit) return code;
  code.mode = module.jit->mode;
  code.entries = module.jit->function_entries;
  code.tier_up = &process_tier_up;
  code.jit = module.jit.get();
  std::uint32_t threshold = module.jit->threshold;
  if (code.mode == static_cast<std::uint8_t>(jit::Mode::On) && threshold > 0)
    code.count_below = threshold - 1;
  return code;
}

}  // namespace runtime::interpreter::native
