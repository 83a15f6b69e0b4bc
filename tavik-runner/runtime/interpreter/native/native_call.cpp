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

std::int32_t run_region(InterpreterContext& context, std::uint64_t code, std::uint32_t call_site) {
  Kernel* kernel = process_kernel_or_null();
  NativeContext local;
  NativeContext* record = &local;
  ProcessWords words{reinterpret_cast<std::uintptr_t>(context.stack.slots()),
                     nullptr,
                     context.stack.frame_base_address(),
                     scope_word(context.scope_id),
                     context.tsp_mark,
                     0};
  // Within native code already running on the context, its record is in use: the region takes one of its own.
  if (context.process_record != nullptr && kernel != nullptr && context.native_call_site == nullptr)
      [[likely]] {
    record = &enter_for_process(*context.process_record, context, *kernel, words);
  } else {
    fill(local, context);
    local.frame_address = words.frame_address;
    local.scope = words.scope;
    local.tsp_mark = words.tsp_mark;
  }
  record->call_site = call_site;
  RunningNativeCode running(context, record->call_site);
  std::int32_t resume = reinterpret_cast<NativeRegion>(code)(record, context.stack.frame());
  context.tsp_mark = record->tsp_mark;
  return resume;
}

ProcessNativeCode process_native_code(module::Module& module) {
  ProcessNativeCode code;
  if (!module.jit) return code;
  code.mode = module.jit->mode;
  code.entries = module.jit->function_entries;
  code.tier_up = &process_tier_up;
  return code;
}

}  // namespace runtime::interpreter::native
