// Test support: the native clock and a process that calls a function at each change of it, counting the
// calls and driving the count and the sum of their results, run through the kernel.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "jit/process_design.h"

namespace jit::test {

struct CallingRun {
  std::uint64_t count = 0, sum = 0;
  runtime::Time now = 0;
  runtime::StepResult result;
  std::vector<std::string> errors;
  friend bool operator==(const CallingRun&, const CallingRun&) = default;
};

class CallingDesign {
 public:
  CallingDesign() : clock(define_clock(design).first) {}

  // Runs `caller` after the processes the design has besides the clock, woken at its wait site 1 by the
  // clock, until 40 and, when the run goes on, once no compile of a process is queued, until `deadline`.
  // `observe` sees the design before its kernel finishes.
  template <class Observe>
  CallingRun run(Settings settings, std::uint32_t caller, runtime::Time deadline, Observe&& observe) {
    auto& module = design.module();
    module.processes.push_back({0, 0xFFFFFFFFu, caller, 0, false});
    design.watch(clock, {runtime::module::id_of(static_cast<std::uint32_t>(module.processes.size() - 1)),
                         mir::WaitSiteId::from_index(1).value, 0});
    NoStatistics statistics;
    decide_native_flags(module, statistics);
    NativeKernel native(design, settings, sink_);
    if (settings.mode != Mode::Off) module.jit->compiler()->process_code_budget = process_code_budget;
    runtime::Kernel& kernel = native.kernel();
    CallingRun run;
    run.result = runtime::run_cycle(kernel, 40);
    auto queued = [&] {
      return std::ranges::any_of(module.processes, [&](const auto& process) {
        return module.jit->function_entries[~process.function].current() == EntryState::Queued;
      });
    };
    for (int i = 0; i < 60000 && settings.mode != Mode::Off && queued(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (run.result.status == runtime::RunStatus::Deadline) run.result = runtime::run_cycle(kernel, deadline);
    run.count = kernel.signals[runtime::module::index_of(count)].value;
    run.sum = kernel.signals[runtime::module::index_of(sum)].value;
    run.now = kernel.now;
    run.errors = design.errors;
    observe();
    taken_over = native.taken_over();
    native.finish();
    return run;
  }

  runtime::testing::TestDesign design;
  std::uint64_t process_code_budget = PROCESS_CODE_BUDGET;  // of mode on
  // The activations that the interpreter saved and native code took over in the last run.
  std::uint64_t taken_over = 0;
  const std::uint32_t clock;
  const std::uint32_t count = design.signal(0);
  const std::uint32_t count_driver = design.direct_driver(count);
  const std::uint32_t sum = design.signal(0);
  const std::uint32_t sum_driver = design.direct_driver(sum);

 private:
  RecordingSink sink_;
};

}  // namespace jit::test
