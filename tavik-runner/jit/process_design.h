// Test support: a design of a native clock process and the processes beside it on static waits, run through
// the kernel.
#pragma once

#include <algorithm>
#include <ctime>

#include "jit/compile/compiler.h"
#include "jit/eligibility.h"
#include "jit/jit_test_support.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/interpreter/native/native_call.h"
#include "runtime/kernel.h"
#include "runtime/module/constants.h"
#include "runtime/module/scope_entries.h"
#include "util/fatal.h"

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
  std::vector<std::uint32_t> counters;  // of the same entries as `states`
  std::size_t errors = 0;
  friend bool operator==(const Values&, const Values&) = default;
};

// The processes that run beside the clock, each suspended on a static wait.
enum class Beside {
  // A native counter of the clock's rising edges and an interpreted sum of the counts.
  CounterAndSum,
  // A native process that keeps its frame: it sets its count once, then on each clock change either adds
  // one to the count and drives it (a rising edge) or adds two to a total and drives that onto the sum,
  // suspending at two waits that resume at different positions.
  KeptFrame,
  // The same process keeping its count in a durable temp-stack reservation instead: it counts every clock
  // change and drives the count.
  KeptTemporaries,
};

inline std::vector<std::uint32_t> define_beside(runtime::testing::TestDesign& design, Beside beside,
                                                std::uint32_t clock, std::uint32_t count,
                                                std::uint32_t count_driver, std::uint32_t sum,
                                                std::uint32_t sum_driver) {
  using P = mir::Predefined2sTo1s;
  auto& module = design.module();
  if (beside == Beside::CounterAndSum) {
    std::uint32_t counter = define(
        module, 0, 0, 3,
        {read(clock, 0), ins::BranchOn2s{P::IntegerEquality, true, loc(0), imm(1), LocalIndex{2}, label(5)},
         read(count, 1),
         ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), imm(1), site(), LocalIndex{1}},
         drive(count_driver, loc(1), 0), static_wait(1)});
    // Not a native process: it stays interpreted beside the others.
    std::uint32_t summer = define(module, 0, 0, 3,
                                  {read(count, 0), read(sum, 1),
                                   ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), loc(1), LocalIndex{1}},
                                   drive(sum_driver, loc(1), 0), static_wait(2)});
    module.processes.push_back({0, 0xFFFFFFFFu, counter, 0, false});
    module.processes.push_back({0, 0xFFFFFFFFu, summer, 0, false});
    design.watch(clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
    design.watch(count, {runtime::module::id_of(2), mir::WaitSiteId::from_index(2).value, 0});
    module.functions.entry(counter).native_process = true;
    return {counter, summer};
  }
  auto wait_resuming = [](std::uint32_t resume) {
    return ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(resume)};
  };
  std::uint32_t keeper =
      beside == Beside::KeptTemporaries
          ? define(
                module, 0, 0, 5,
                {ins::ReserveTsp{imm(8), true, site(6), LocalIndex{0}},
                 ins::CopyScalar{imm(40), LocalIndex{1}},
                 ins::Store{LocalIndex{1}, loc(0), mir::AccessType::U64}, read(clock, 2),  // 3: resumed here
                 ins::Load{loc(0), mir::AccessType::U64, LocalIndex{3}},
                 ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(3), imm(1), site(), LocalIndex{3}},
                 ins::Store{LocalIndex{3}, loc(0), mir::AccessType::U64}, drive(count_driver, loc(3), 0),
                 wait_resuming(3)})
          : define(module, 0, 0, 5,
                   {ins::CopyScalar{imm(40), LocalIndex{0}}, ins::CopyScalar{imm(7), LocalIndex{1}},
                    read(clock, 2),  // 2: resumed here after a rising edge
                    ins::BranchOn2s{P::IntegerEquality, true, loc(2), imm(1), LocalIndex{4}, label(7)},
                    ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
                    drive(count_driver, loc(0), 0), wait_resuming(2),
                    ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), imm(2), site(),
                                                     LocalIndex{1}},  // 7
                    drive(sum_driver, loc(1), 0), wait_resuming(10),
                    ins::Jump{label(2)}});  // 10: resumed here after a falling edge
  module.processes.push_back({0, 0xFFFFFFFFu, keeper, 0, false});
  design.watch(clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  module.functions.entry(keeper).native_process = true;
  return {keeper};
}

// How the processes of a design get their native flags: as their definitions mark them (the sum of
// CounterAndSum stays interpreted), or from the eligibility decision that a run makes.
enum class Flags { Marked, Decided };

// Takes no statistics of the eligibility decision.
class NoStatistics : public mir::call_graph::StatisticsSink {
 public:
  bool enabled() const override { return false; }
  void emit(std::string_view, std::span<const std::pair<std::string_view, std::uint64_t>>) override {}
};

// The design's kernel run with the JIT tables of `settings` (events to `sink`): the module locked, the
// interpreter's executor given its processes' native code, and the owners of the module counted once the
// kernel holds it, for finish() to wait until only they hold it.
class NativeKernel {
 public:
  NativeKernel(runtime::testing::TestDesign& design, Settings settings, EventSink& sink)
      : design_(design), executor_(with_tables(design, settings, sink)) {
    executor_.native = runtime::interpreter::native::process_native_code(design.module());
    kernel_ = &design.start(executor_.executor());
    references_ = design.shared_module().use_count();
  }
  runtime::Kernel& kernel() { return *kernel_; }
  std::uint64_t listed_process_runs() const { return executor_.listed_process_runs(); }
  std::uint64_t taken_over() const { return executor_.taken_over_activations(); }
  std::uint64_t native_loop_runs() const { return executor_.native_loop_runs(); }
  void finish() { finish_compiles(design_.shared_module(), references_); }

 private:
  static std::shared_ptr<runtime::module::Module> with_tables(runtime::testing::TestDesign& design,
                                                              Settings settings, EventSink& sink) {
    design.module().lock();
    build_tables(design.shared_module(), settings, &sink);
    return design.shared_module();
  }

  runtime::testing::TestDesign& design_;
  runtime::interpreter::InterpreterExecutor executor_;
  runtime::Kernel* kernel_ = nullptr;
  long references_ = 0;
};

// The clock signal and its native process, the design's first, toggling it every 5 time units:
// (signal, function).
inline std::pair<std::uint32_t, std::uint32_t> define_clock(runtime::testing::TestDesign& design) {
  auto& module = design.module();
  std::uint32_t clock = design.signal(0);
  std::uint32_t clock_driver = design.direct_driver(clock);
  std::uint32_t toggle =
      define(module, 0, 0, 2,
             {read(clock, 0),
              ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
              drive(clock_driver, loc(1), 5), static_wait(0)});
  TAVIK_ASSERT(module.processes.empty(), "the clock is the design's first process");
  module.processes.push_back({0, 0xFFFFFFFFu, toggle, 0, false});
  design.watch(clock, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(toggle).native_process = true;
  return {clock, toggle};
}

// A native clock process toggling every 5 time units and the processes `beside` it. Half the run, then the
// rest once no compile of a process is queued: in mode on the native code resumes what the interpreter
// saved, and leaves processes interpreted past `process_code_budget` bytes. The processes' native flags are
// those their definitions mark, or with `Flags::Decided` those of the eligibility decision of a run.
inline Values run_design(Settings settings, runtime::Time deadline, Beside beside = Beside::CounterAndSum,
                         std::uint64_t process_code_budget = PROCESS_CODE_BUDGET,
                         Flags flags = Flags::Marked) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::uint32_t sum = design.signal(0);
  std::uint32_t sum_driver = design.direct_driver(sum);
  std::vector<std::uint32_t> functions = {toggle};
  for (std::uint32_t f : define_beside(design, beside, clock, count, count_driver, sum, sum_driver))
    functions.push_back(f);
  if (flags == Flags::Decided) {
    NoStatistics statistics;
    decide_native_flags(module, statistics);
  }
  NativeKernel native(design, settings, sink);
  if (settings.mode != Mode::Off) module.jit->compiler()->process_code_budget = process_code_budget;
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, deadline / 2);
  auto queued = [&] {
    return std::ranges::any_of(functions, [&](std::uint32_t f) {
      return module.jit->function_entries[~f].current() == EntryState::Queued;
    });
  };
  for (int i = 0; i < 5000 && queued(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  runtime::run_cycle(kernel, deadline);
  Values values;
  values.clock = kernel.signals[runtime::module::index_of(clock)].value;
  values.count = kernel.signals[runtime::module::index_of(count)].value;
  values.sum = kernel.signals[runtime::module::index_of(sum)].value;
  for (std::uint32_t f : functions) values.states.push_back(module.jit->function_entries[~f].current());
  values.errors = kernel.reports.errors.size();
  native.finish();
  return values;
}

// Seconds of the calling thread's processor time.
inline double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct CounterRun {
  std::uint64_t total = 0;  // the sum of the counts
  std::vector<jit::EntryState> states;
  std::vector<std::uint32_t> counters;  // of the same entries as `states`
  std::size_t errors = 0;
  double seconds = 0;                 // thread time of the run from `warmup` to the deadline
  std::uint64_t installed_bytes = 0;  // of the code installed by the deadline
};

// How the counters of run_counters get their code: a function of their own each, naming its signals by
// their IDs, or one function for all that names them by scoped IDs, each counter in an instance of its own,
// as the processes of the instances of one entity are elaborated.
enum class Bodies { PerProcess, Shared };

// The counter of run_counters: its count in local 0, kept across its wait, driven by `drive_count` at each
// rising edge of the clock, which `read_clock` reads into local 1.
inline std::uint32_t define_counter(runtime::module::Module& module, std::uint32_t locals,
                                    Instruction read_clock, Instruction drive_count) {
  using P = mir::Predefined2sTo1s;
  return define(module, 0, 0, locals,
                {ins::CopyScalar{imm(0), LocalIndex{0}}, std::move(read_clock),
                 ins::BranchOn2s{P::IntegerEquality, true, loc(1), imm(1), LocalIndex{2}, label(5)},
                 ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
                 std::move(drive_count),
                 ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(1)}});
}

// The scoped IDs of the shared counter: entry 0 of the global scope, and entry 1 of an instance's scope (all
// ones names none).
inline constexpr std::uint32_t GLOBAL_CLOCK = 0x7FFFFFFFu;
inline constexpr std::uint32_t LOCAL_COUNT = 0xFFFFFFFEu;

// The one counter function of Bodies::Shared, and the global scope's entry of the clock.
inline std::uint32_t define_shared_counter(runtime::testing::TestDesign& design, std::uint32_t clock) {
  auto& module = design.module();
  std::uint64_t id = memory::make_address(memory::Segment::ReadOnlyHeap,
                                          module.builtin_layout(runtime::module::BuiltinLayout::Id));
  std::vector<std::uint32_t> clock_index = {runtime::module::index_of(clock)};
  auto placed = runtime::module::id_layout(module, clock_index, id).value();
  runtime::module::set_signal_entry(module.global_scope, GLOBAL_CLOCK, {0, 0, placed.data, placed.layout});
  return define_counter(
      module, 5,
      ins::SignalPropertyScoped{imm(GLOBAL_CLOCK), LocalIndex{3}, mir::SignalPropertyKind::Value,
                                LocalIndex{1}},
      ins::ScheduleTransactionsScalarScoped{
          imm(LOCAL_COUNT), LocalIndex{4}, {{loc(0), imm(0)}}, mir::DelayMechanism::inertial(), site()});
}

// An instance whose scope's first driver is `driver`: its ID.
inline std::uint32_t counter_instance(runtime::testing::TestDesign& design, std::uint32_t driver) {
  auto& module = design.module();
  std::uint64_t id = memory::make_address(memory::Segment::ReadOnlyHeap,
                                          module.builtin_layout(runtime::module::BuiltinLayout::Id));
  std::vector<std::uint32_t> driver_index = {runtime::module::index_of(driver)};
  auto placed = runtime::module::id_layout(module, driver_index, id).value();
  runtime::module::ScopeTables instance;
  runtime::module::set_driver_entry(instance, LOCAL_COUNT, {0, 0, placed.data, placed.layout});
  return module.add_instance(std::move(instance));
}

// A native clock toggling every 5 time units and n native processes, each counting the rising edges in a
// variable that its frame keeps across its wait and driving the count onto a signal of its own, with the
// code that `bodies` gives them: run up to `warmup` (in mode eager every process compiles at its first
// activation) and on to the deadline, with the budget of process code of mode on given or the compiler's own.
inline CounterRun run_counters(Settings settings, std::uint32_t n, runtime::Time warmup,
                               runtime::Time deadline,
                               std::optional<std::uint64_t> process_code_budget = std::nullopt,
                               Bodies bodies = Bodies::PerProcess) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::vector<std::uint32_t> functions = {toggle};
  std::vector<std::uint32_t> counts;
  std::optional<std::uint32_t> shared;
  if (bodies == Bodies::Shared) shared = define_shared_counter(design, clock);
  for (std::uint32_t k = 0; k < n; ++k) {
    std::uint32_t count = design.signal(0);
    std::uint32_t count_driver = design.direct_driver(count);
    std::uint32_t counter =
        shared ? *shared : define_counter(module, 3, read(clock, 1), drive(count_driver, loc(0), 0));
    std::uint32_t scope = shared ? counter_instance(design, count_driver) : 0xFFFFFFFFu;
    module.processes.push_back({0, scope, counter, 0, false});
    design.watch(clock, {runtime::module::id_of(k + 1), mir::WaitSiteId::from_index(1).value, 0});
    module.functions.entry(counter).native_process = true;
    if (!shared || k == 0) functions.push_back(counter);
    counts.push_back(count);
  }
  NativeKernel native(design, settings, sink);
  if (settings.mode != Mode::Off && process_code_budget)
    module.jit->compiler()->process_code_budget = *process_code_budget;
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, warmup);
  CounterRun run;
  double start = thread_seconds();
  runtime::run_cycle(kernel, deadline);
  run.seconds = thread_seconds() - start;
  for (std::uint32_t count : counts) run.total += kernel.signals[runtime::module::index_of(count)].value;
  for (std::uint32_t f : functions) {
    run.states.push_back(module.jit->function_entries[~f].current());
    run.counters.push_back(module.jit->function_entries[~f].counter);
  }
  run.errors = kernel.reports.errors.size();
  if (settings.mode != Mode::Off) run.installed_bytes = module.jit->compiler()->statistics.bytes.load();
  native.finish();
  return run;
}

}  // namespace jit::test
