// Native processes whose waits name composite signals, or more scalars than their record holds, arm the
// same waits as the interpreter.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "jit/process_design.h"
#include "runtime/module/constants.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

// What the watcher names besides its timeout: the clock as an ID view of one; the clock and the tick as a
// view of two, as nine scalars that repeat them, or as the tick and a view of the clock; the clock as a view
// of one with a timeout of 3 less the count, which turns negative on the fifth wait.
enum class Shape { Clock, Both, NineScalars, Mixed, NegativeTimeout };

struct WatchRun {
  std::uint64_t count = 0, sum = 0;
  runtime::Time now = 0;
  runtime::StepResult result;
  bool native_process = false;
  EntryState state = EntryState::Ineligible;
  std::vector<std::string> errors;
  friend bool operator==(const WatchRun&, const WatchRun&) = default;
};

// The native clock toggling every 5 time units, a tick counting up every 3, and a watcher that keeps its
// frame: at each resumption, by an event or its timeout, it counts and adds the tick and clock values to a
// sum, driving both. Half the run, then the rest once its compile is no longer queued: in mode on the
// native code resumes the wait that the interpreter armed.
WatchRun run_watch(Settings settings, Shape shape) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::uint32_t tick = design.signal(0);
  std::uint32_t tick_driver = design.direct_driver(tick);
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::uint32_t sum = design.signal(0);
  std::uint32_t sum_driver = design.direct_driver(sum);
  std::uint64_t id = memory::make_address(memory::Segment::ReadOnlyHeap,
                                          module.builtin_layout(runtime::module::BuiltinLayout::Id));
  // An ID view of an array of the signals, whose leaves hold the kernel-table indexes.
  auto view = [&](const std::vector<std::uint32_t>& signals) {
    auto size = static_cast<std::uint64_t>(4 * signals.size());
    mir::layouts::ArrayLayout array{0, static_cast<std::int32_t>(signals.size() - 1), 4, size << 1 | 1, id};
    std::uint64_t layout =
        memory::make_address(memory::Segment::ReadOnlyHeap,
                             runtime::module::push_layout_node(module.read_only_heap, array).value());
    auto placed = runtime::module::id_layout(module, signals, layout).value();
    return mir::CompositeSource{imm(memory::make_address(memory::Segment::ReadOnlyHeap, placed.data)),
                                imm(memory::make_address(memory::Segment::ReadOnlyHeap, placed.layout))};
  };
  mir::Signals signals;
  switch (shape) {
    case Shape::Clock:
    case Shape::NegativeTimeout:
      signals.composites.push_back(view({clock}));
      break;
    case Shape::Both:
      signals.composites.push_back(view({clock, tick}));
      break;
    case Shape::NineScalars:
      for (int i = 0; i < 9; ++i) signals.scalars.push_back(entity(i % 2 == 0 ? tick : clock));
      break;
    case Shape::Mixed:
      signals.scalars.push_back(entity(tick));
      signals.composites.push_back(view({clock}));
      break;
  }
  ScalarSource timeout = shape == Shape::NegativeTimeout ? loc(4) : imm(shape == Shape::Clock ? 4 : 2);
  std::uint32_t ticker =
      define(module, 0, 0, 2,
             {read(tick, 0), ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{1}},
              drive(tick_driver, loc(1), 3), static_wait(1)});
  std::uint32_t watcher =
      define(module, 0, 0, 5,
             {ins::CopyScalar{imm(0), LocalIndex{0}}, ins::CopyScalar{imm(0), LocalIndex{1}},
              ins::CallPredefined2sTo1s{P::IntegerMinus, imm(3), loc(0), LocalIndex{4}},  // 2: the loop
              ins::Wait{{mir::WaitTimeout{mir::WaitTimeout::Kind::Relative, timeout}, signals},
                        mir::WaitSiteId::from_index(2),
                        site(),
                        label(4)},
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
              read(tick, 2), read(clock, 3),
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), loc(2), site(), LocalIndex{1}},
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), loc(3), site(), LocalIndex{1}},
              drive(count_driver, loc(0), 0), drive(sum_driver, loc(1), 0), ins::Jump{label(2)}});
  for (std::uint32_t f : {ticker, watcher}) module.processes.push_back({0, 0xFFFFFFFFu, f, 0, false});
  design.watch(tick, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  NoStatistics statistics;
  decide_native_flags(module, statistics);
  WatchRun run;
  run.native_process = module.functions.entry(watcher).native_process;
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  run.result = runtime::run_cycle(kernel, 50);
  for (int i = 0; i < 60000 && module.jit->function_entries[~watcher].current() == EntryState::Queued; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (run.result.status == runtime::RunStatus::Deadline) run.result = runtime::run_cycle(kernel, 100);
  run.count = kernel.signals[runtime::module::index_of(count)].value;
  run.sum = kernel.signals[runtime::module::index_of(sum)].value;
  run.now = kernel.now;
  if (settings.mode != Mode::Off) run.state = module.jit->function_entries[~watcher].current();
  run.errors = design.errors;
  native.finish();
  return run;
}

TEST(NativeCompositeWaits, AgreeWithTheInterpreter) {
  const Settings native_settings[] = {{Mode::Eager, 1, 1}, {Mode::On, 1, 1}, {Mode::On, 4, 1}};
  WatchRun both;
  for (Shape shape : {Shape::Clock, Shape::Both, Shape::NineScalars, Shape::Mixed}) {
    SCOPED_TRACE(static_cast<int>(shape));
    WatchRun off = run_watch({Mode::Off, 1, 1}, shape);
    EXPECT_TRUE(off.native_process);
    EXPECT_TRUE(off.errors.empty());
    EXPECT_EQ(off.result.status, runtime::RunStatus::Deadline);
    EXPECT_EQ(off.now, 100);
    for (Settings settings : native_settings) {
      SCOPED_TRACE(std::to_string(static_cast<int>(settings.mode)) + " " +
                   std::to_string(settings.threshold));
      WatchRun run = run_watch(settings, shape);
      EXPECT_EQ(run.state, EntryState::Compiled);
      run.state = off.state;
      EXPECT_EQ(run, off);
    }
    // Both signals named through a view, as scalars or as a scalar and a view make the same waits.
    if (shape == Shape::Both) both = off;
    if (shape == Shape::NineScalars || shape == Shape::Mixed) {
      EXPECT_EQ(off, both);
    }
  }
  // The clock alone with a timeout of 4: resumed at 4 by the timeout, at 5 by the clock's change, at 9 by the
  // timeout, and so on, twice per change.
  WatchRun clock = run_watch({Mode::Off, 1, 1}, Shape::Clock);
  EXPECT_EQ(clock.count, 40u);
  // Events at 3, 5, 6, 9, 10, 12, 15, ... and the timeouts of 2 between them: more resumptions.
  EXPECT_GT(both.count, clock.count);
}

TEST(NativeCompositeWaits, FailAtANegativeTimeoutAsTheInterpreterDoes) {
  WatchRun off = run_watch({Mode::Off, 1, 1}, Shape::NegativeTimeout);
  // Timeouts of 3, 2, 1 and 0 at the waits at 0, 3, 5 (the clock changes first) and 6; the fifth, at 6 a
  // delta later, fails with the fourth count still to be driven.
  EXPECT_EQ(off.result, (runtime::StepResult{runtime::RunStatus::Finished, 1}));
  EXPECT_EQ(off.errors, std::vector<std::string>{"negative timeout"});
  EXPECT_EQ(off.now, 6);
  EXPECT_EQ(off.count, 3u);
  for (Settings settings : {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(settings.mode));
    WatchRun run = run_watch(settings, Shape::NegativeTimeout);
    EXPECT_EQ(run.state, EntryState::Compiled);
    run.state = off.state;
    EXPECT_EQ(run, off);
  }
}

}  // namespace
}  // namespace jit::test
