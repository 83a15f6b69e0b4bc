// Test support: a design of three processes on static waits (a clock, a counter of its rising edges and a
// sum of the counts), of which the first two are native processes, run through the kernel.
#pragma once

#include "jit/compile/compiler.h"
#include "jit/jit_test_support.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/interpreter/native/native_call.h"
#include "runtime/kernel.h"

namespace jit::test {

inline ScalarSource entity(std::uint32_t id) { return imm(runtime::module::index_of(id)); }

inline Instruction static_wait(std::uint32_t site_index) {
  return ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(site_index), site(), label(0)};
}
inline Instruction drive(std::uint32_t driver_id, ScalarSource value, std::uint64_t delay) {
  return ins::ScheduleTransactionsScalar{
      entity(driver_id), {{value, imm(delay)}}, mir::DelayMechanism::inertial(), site()};
}
inline Instruction read(std::uint32_t signal_id, std::uint32_t result) {
  return ins::SignalPropertyScalar{entity(signal_id), mir::SignalPropertyKind::Value, LocalIndex{result}};
}

struct Values {
  std::uint64_t clock = 0, count = 0, sum = 0;
  std::vector<jit::EntryState> states;
  std::size_t errors = 0;
  friend bool operator==(const Values&, const Values&) = default;
};

// A clock process toggling every 5 time units, a counter of its rising edges and a sum of the counts, each
// suspended on a static wait; mode on leaves processes interpreted past `process_code_budget` bytes.
inline Values run_design(Settings settings, runtime::Time deadline,
                         std::uint64_t process_code_budget = PROCESS_CODE_BUDGET) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t clock = design.signal(0);
  std::uint32_t clock_driver = design.direct_driver(clock);
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::uint32_t sum = design.signal(0);
  std::uint32_t sum_driver = design.direct_driver(sum);
  std::uint32_t toggle =
      define(module, 0, 0, 2,
             {read(clock, 0),
              ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
              drive(clock_driver, loc(1), 5), static_wait(0)});
  std::uint32_t counter = define(
      module, 0, 0, 3,
      {read(clock, 0),
       ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, true, loc(0), imm(1), LocalIndex{2}, label(5)},
       read(count, 1),
       ins::CallPredefined2sTo1sChecked{mir::Predefined2sTo1s::IntegerPlus, loc(1), imm(1), site(),
                                        LocalIndex{1}},
       drive(count_driver, loc(1), 0), static_wait(1)});
  // Not a native process: it stays interpreted beside the others.
  std::uint32_t summer =
      define(module, 0, 0, 3,
             {read(count, 0), read(sum, 1),
              ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(0), loc(1), LocalIndex{1}},
              drive(sum_driver, loc(1), 0), static_wait(2)});
  module.processes.push_back({0, 0xFFFFFFFFu, toggle, 0, false});
  module.processes.push_back({0, 0xFFFFFFFFu, counter, 0, false});
  module.processes.push_back({0, 0xFFFFFFFFu, summer, 0, false});
  design.watch(clock, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  design.watch(clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  design.watch(count, {runtime::module::id_of(2), mir::WaitSiteId::from_index(2).value, 0});
  module.functions.entry(toggle).native_process = true;
  module.functions.entry(counter).native_process = true;
  module.lock();
  build_tables(design.shared_module(), settings, &sink);
  if (settings.mode != Mode::Off) module.jit->compiler()->process_code_budget = process_code_budget;
  runtime::interpreter::InterpreterExecutor executor(design.shared_module());
  executor.native = runtime::interpreter::native::process_native_code(module);
  runtime::Kernel& kernel = design.start(executor.executor());
  const long references = design.shared_module().use_count();
  runtime::run_cycle(kernel, 50);
  for (int i = 0; i < 5000 && (module.jit->function_entries[~toggle].current() == EntryState::Queued ||
                               module.jit->function_entries[~counter].current() == EntryState::Queued);
       ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  runtime::run_cycle(kernel, deadline);
  Values values;
  values.clock = kernel.signals[runtime::module::index_of(clock)].value;
  values.count = kernel.signals[runtime::module::index_of(count)].value;
  values.sum = kernel.signals[runtime::module::index_of(sum)].value;
  for (std::uint32_t f : {toggle, counter, summer})
    values.states.push_back(module.jit->function_entries[~f].current());
  values.errors = kernel.reports.errors.size();
  for (int i = 0; i < 5000 && design.shared_module().use_count() > references; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return values;
}

}  // namespace jit::test
