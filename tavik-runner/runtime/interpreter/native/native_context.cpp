// Filling the native context on every entry into native code.
#include "runtime/interpreter/native/native_context.h"

#include <algorithm>
#include <iterator>

#include "jit/state.h"
#include "jit/tables.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/native/helpers.h"
#include "runtime/interpreter/native/thread_stack.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter::native {

namespace {

std::uint64_t address_word(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// Built once: the tables never change.
const std::uint8_t* const logic_tables =
    reinterpret_cast<const std::uint8_t*>(jit::tables::build_logic_tables().data());
const HelperTable* const helpers = &helper_table();

void reserve_temp_stack(InterpreterContext& context) {
  auto reserved = context.temp.allocate(std::uint32_t{0});
  if (!reserved) util::fatal(reserved.error().message);
  TAVIK_ASSERT(address_word(context.temp.base()) <= 0xFFFFFFFF7FFFFFFFull,
               "the temp stack's reservation ends below 2^64");
}

// Of a stack of `size` bytes ending at `top`, at most this much is counted, whatever the thread reports
// (a main thread without a stack limit reports more than is mapped), and this much of it kept free.
constexpr std::uintptr_t COUNTED_STACK = std::uintptr_t{8} << 20;
constexpr std::uintptr_t FREE_STACK = std::uintptr_t{2} << 20;

std::uintptr_t find_stack_limit() {
  std::optional<ThreadStack> stack = thread_stack();
  if (!stack) util::fatal("the thread's stack is known");
  const std::uintptr_t top = stack->low + stack->size;
  const std::uintptr_t counted = std::min<std::uintptr_t>(stack->size, COUNTED_STACK);
  const std::uintptr_t free = std::min(FREE_STACK, counted / 2);
  return top - counted + free;
}

}  // namespace

std::uintptr_t machine_stack_limit() {
  thread_local const std::uintptr_t limit = find_stack_limit();
  return limit;
}

void enter(NativeContext& record, InterpreterContext& context, Kernel* kernel) {
  if (!context.temp.has_reservation()) [[unlikely]]
    reserve_temp_stack(context);
  module::Module& module = *context.module;
  if (!module.locked() || !module.runtime_scopes) [[unlikely]]
    util::fatal("native code runs in a locked module");
  // Every word is written one by one: a copy of a zeroed record would cost more than the stores themselves
  // on each entry into native code.
  record.module_data = address_word(module.allocator.base());
  record.read_only_heap = address_word(module.read_only_heap.base());
  record.read_write_heap = address_word(module.read_write_heap.base());
  record.temp_stack = address_word(context.temp.base());
  record.call_stack = 0;
  record.native_base = 0;
  record.process_frame = nullptr;
  record.interpreter = &context;
  record.helper_interpreter = &context;
  record.installed_entries = module.jit ? module.jit->native_call_slots.data() : nullptr;
  record.scope_tables = &*module.runtime_scopes;
  record.helpers = helpers;
  record.logic_tables = logic_tables;
  record.kernel = kernel;
  record.frame_address = 0;
  record.scope = 0;
  record.tsp_mark = 0;
  record.resume = 0;
  record.call_site = 0;
  record.stop_request = kernel != nullptr ? kernel->stop_request : &Kernel::NO_STOP_REQUEST;
  record.wait_timeout_kind = 0;
  record.wait_signal_count = 0;
  record.wait_timeout = 0;
  record.wait_site = 0;
  std::fill(std::begin(record.wait_signals), std::end(record.wait_signals), 0u);
  record.stack_limit = machine_stack_limit();
  if (kernel != nullptr) {
    record.signals = kernel->signals.data();
    record.signal_count = kernel->signals.size();
    record.drivers = kernel->drivers.data();
    record.driver_count = kernel->drivers.size();
    record.driver_wakes = &kernel->driver_wakes;
    record.fast_path_flag = &kernel->delta_forced;
    record.now = kernel->now;
    record.delta = kernel->delta;
    return;
  }
  record.signals = nullptr;
  record.signal_count = 0;
  record.drivers = nullptr;
  record.driver_count = 0;
  record.driver_wakes = nullptr;
  record.fast_path_flag = nullptr;
  record.now = 0;
  record.delta = 0;
}

NativeContext& refill_for_process(ProcessEntryRecord& entry, InterpreterContext& context, Kernel& kernel) {
  enter(entry.record, context, &kernel);
  entry.context = &context;
  entry.kernel = &kernel;
  entry.signals = kernel.signals.data();
  return entry.record;
}

}  // namespace runtime::interpreter::native
