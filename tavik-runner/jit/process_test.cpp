// Native processes give the kernel the same signal history as interpreted ones.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <tuple>

#include "jit/process_design.h"

namespace jit::test {
namespace {

TEST(NativeProcesses, AgreeWithTheInterpreter) {
  Values off = run_design({Mode::Off, 1, 1}, 200);
  EXPECT_EQ(off.count, 20u);
  EXPECT_GT(off.sum, 0u);
  Values eager = run_design({Mode::Eager, 1, 1}, 200);
  Values on = run_design({Mode::On, 1, 1}, 200);
  EXPECT_EQ(off.errors, 0u);
  EXPECT_EQ(eager.errors, 0u);
  EXPECT_EQ(on.errors, 0u);
  EXPECT_EQ(eager.clock, off.clock);
  EXPECT_EQ(eager.count, off.count);
  EXPECT_EQ(eager.sum, off.sum);
  EXPECT_EQ(on.count, off.count);
  EXPECT_EQ(on.sum, off.sum);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled, EntryState::Ineligible};
  EXPECT_EQ(eager.states, native);
  EXPECT_EQ(on.states, native);
}

// The eligibility decision of a run finds the sum native too: a process whose only wait is on its static
// sensitivity at its end.
TEST(NativeProcesses, EveryEligibleProcessOfTheDecisionRunsNatively) {
  Values off = run_design({Mode::Off, 1, 1}, 200, Beside::CounterAndSum, PROCESS_CODE_BUDGET, Flags::Decided);
  Values marked = run_design({Mode::Off, 1, 1}, 200);
  EXPECT_EQ(off.sum, marked.sum);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled, EntryState::Compiled};
  for (Mode mode : {Mode::Eager, Mode::On}) {
    Values run = run_design({mode, 1, 1}, 200, Beside::CounterAndSum, PROCESS_CODE_BUDGET, Flags::Decided);
    EXPECT_EQ(run.errors, 0u);
    EXPECT_EQ(run.clock, off.clock);
    EXPECT_EQ(run.count, off.count);
    EXPECT_EQ(run.sum, off.sum);
    EXPECT_EQ(run.states, native);
  }
}

// Every run of a process's code counts in the statistics, whether the tier-up, the general entry or the loop
// over a ready list ran it.
TEST(NativeProcesses, CountEveryRunInTheStatistics) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  define_clock(design);
  NativeKernel native(design, {Mode::Eager, 1, 1}, sink);
  runtime::run_cycle(native.kernel(), 200);
  report_statistics(design.module(), native.listed_process_runs());
  std::optional<Event> processes = sink.find("JIT processes");
  ASSERT_TRUE(processes.has_value());
  EXPECT_EQ(processes->field("compiled"), "1");
  // The start at 0 and a toggle every 5 time units up to 200.
  EXPECT_EQ(processes->field("executions"), "41");
  native.finish();
}

// A process whose function also waits natively, as the eligibility decision finds for the processes of a
// design, counts as a process in the statistics.
TEST(NativeProcesses, CountProcessesThatWaitNativelyInTheStatistics) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  std::uint32_t toggle = define_clock(design).second;
  design.module().functions.entry(toggle).native_waiting = true;
  NativeKernel native(design, {Mode::Eager, 1, 1}, sink);
  runtime::run_cycle(native.kernel(), 200);
  report_statistics(design.module(), native.listed_process_runs());
  std::optional<Event> processes = sink.find("JIT processes");
  ASSERT_TRUE(processes.has_value());
  EXPECT_EQ(processes->field("functions"), "1");
  EXPECT_EQ(processes->field("compiled"), "1");
  EXPECT_EQ(processes->field("executions"), "41");
  native.finish();
}

TEST(NativeProcesses, StayInterpretedPastTheCodeBudget) {
  Values off = run_design({Mode::Off, 1, 1}, 200);
  Values none = run_design({Mode::On, 1, 1}, 200, Beside::CounterAndSum, 0);
  EXPECT_EQ(none.errors, 0u);
  EXPECT_EQ(none.clock, off.clock);
  EXPECT_EQ(none.count, off.count);
  EXPECT_EQ(none.sum, off.sum);
  std::vector<EntryState> rejected = {EntryState::Rejected, EntryState::Rejected, EntryState::Ineligible};
  EXPECT_EQ(none.states, rejected);
  // The clock tiers up first; once its code is installed the budget of one byte is spent.
  Values one = run_design({Mode::On, 1, 1}, 200, Beside::CounterAndSum, 1);
  EXPECT_EQ(one.count, off.count);
  EXPECT_EQ(one.sum, off.sum);
  std::vector<EntryState> first = {EntryState::Compiled, EntryState::Rejected, EntryState::Ineligible};
  EXPECT_EQ(one.states, first);
  // Mode eager compiles every process whatever the budget.
  Values eager = run_design({Mode::Eager, 1, 1}, 200, Beside::CounterAndSum, 0);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled, EntryState::Ineligible};
  EXPECT_EQ(eager.states, native);
}

// A process that reads the drivers of a and b back as one composite (1 downto 0) of 64-bit values through
// DriverRead, drives their sum plus one onto s, and a one and b two further a time unit later.
struct DriverValues {
  std::uint64_t a = 0, b = 0, s = 0;
  jit::EntryState state = EntryState::Counting;
  std::size_t errors = 0;
  friend bool operator==(const DriverValues&, const DriverValues&) = default;
};

DriverValues run_driver_read(Settings settings) {
  using mir::AccessType;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t a = design.signal(0);
  std::uint32_t a_driver = design.direct_driver(a);
  std::uint32_t b = design.signal(0);
  std::uint32_t b_driver = design.direct_driver(b);
  std::uint32_t s = design.signal(0);
  std::uint32_t s_driver = design.direct_driver(s);
  auto layout = [](ScalarSource size, AccessType access, std::uint32_t scalar, std::uint32_t result) {
    return std::vector<Instruction>{
        ins::CreateScalarLayout{imm(0), imm(0xFFFF), imm(1), mir::ScalarLayoutKind::discrete(access),
                                mir::Storage::temp_stack(false), LocalIndex{scalar}},
        ins::CreateArrayLayout{size, imm(1), imm(0), imm(0), loc(scalar), mir::Storage::temp_stack(false),
                               site(6), LocalIndex{result}}};
  };
  std::vector<Instruction> body = {ins::ReserveTsp{imm(8), false, site(6), LocalIndex{0}},
                                   ins::CopyScalar{imm(runtime::module::index_of(a_driver)), LocalIndex{1}},
                                   ins::Store{LocalIndex{1}, loc(0), AccessType::U32},
                                   ins::OffsetPointer{loc(0), imm(4), LocalIndex{1}},
                                   ins::CopyScalar{imm(runtime::module::index_of(b_driver)), LocalIndex{2}},
                                   ins::Store{LocalIndex{2}, loc(1), AccessType::U32}};
  for (Instruction& instruction : layout(imm(4), AccessType::U32, 1, 2))
    body.push_back(std::move(instruction));
  for (Instruction& instruction : layout(imm(8), AccessType::U64, 1, 3))
    body.push_back(std::move(instruction));
  std::vector<Instruction> rest = {
      ins::DriverRead{{loc(0), loc(2)}, loc(3), LocalIndex{4}},
      ins::Load{loc(4), AccessType::U64, LocalIndex{5}},
      ins::OffsetPointer{loc(4), imm(8), LocalIndex{4}},
      ins::Load{loc(4), AccessType::U64, LocalIndex{6}},
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(5), loc(6), LocalIndex{7}},
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(7), imm(1), LocalIndex{7}},
      drive(s_driver, loc(7), 0),
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(5), imm(1), LocalIndex{5}},
      drive(a_driver, loc(5), 1),
      ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, loc(6), imm(2), LocalIndex{6}},
      drive(b_driver, loc(6), 1),
      ins::ResetTsp{},
      static_wait(0)};
  for (Instruction& instruction : rest) body.push_back(std::move(instruction));
  std::uint32_t reader = define(module, 0, 0, 8, std::move(body));
  module.processes.push_back({0, 0xFFFFFFFFu, reader, 0, false});
  design.watch(a, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(reader).native_process = true;
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, 20);
  DriverValues values;
  values.a = kernel.signals[runtime::module::index_of(a)].value;
  values.b = kernel.signals[runtime::module::index_of(b)].value;
  values.s = kernel.signals[runtime::module::index_of(s)].value;
  values.state = module.jit->function_entries[~reader].current();
  values.errors = kernel.reports.errors.size();
  native.finish();
  return values;
}

TEST(NativeProcesses, ReadCompositeDrivers) {
  DriverValues off = run_driver_read({Mode::Off, 1, 1});
  EXPECT_EQ(off.errors, 0u);
  EXPECT_EQ(off.a, 20u);
  EXPECT_EQ(off.s, 3 * off.a + 1);
  DriverValues eager = run_driver_read({Mode::Eager, 1, 1});
  EXPECT_EQ(eager.state, EntryState::Compiled);
  eager.state = off.state;
  EXPECT_EQ(eager, off);
}

// A process that sums the elements 10, 20, 30 and 40 of an array (0 to 3) in a loop, then reads element 2
// of the same memory through another layout (1 to 2) in the same register: the record kept for the first
// layout must not serve the second. The bounds are loaded from memory, so that the layouts are made at run
// time. It drives the sum times 1000 plus the element read.
struct KeptLayoutValues {
  std::uint64_t s = 0;
  jit::EntryState state = EntryState::Counting;
  std::size_t errors = 0;
  friend bool operator==(const KeptLayoutValues&, const KeptLayoutValues&) = default;
};

KeptLayoutValues run_kept_layouts(Settings settings) {
  using mir::AccessType;
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t trigger = design.signal(0);
  std::uint32_t s = design.signal(0);
  std::uint32_t s_driver = design.direct_driver(s);
  std::vector<Instruction> body = {ins::ReserveTsp{imm(24), false, site(6), LocalIndex{0}}};
  const std::array<std::uint64_t, 6> words = {10, 20, 30, 40, 3, 1};
  for (std::uint64_t k = 0; k < words.size(); ++k) {
    body.push_back(ins::OffsetPointer{loc(0), imm(4 * k), LocalIndex{1}});
    body.push_back(ins::CopyScalar{imm(words[k]), LocalIndex{8}});
    body.push_back(ins::Store{LocalIndex{8}, loc(1), AccessType::U32});
  }
  std::vector<Instruction> rest = {
      // 19
      ins::CreateScalarLayout{imm(0), imm(0xFFFF), imm(1), mir::ScalarLayoutKind::discrete(AccessType::U32),
                              mir::Storage::temp_stack(false), LocalIndex{3}},
      ins::OffsetPointer{loc(0), imm(16), LocalIndex{1}}, ins::Load{loc(1), AccessType::U32, LocalIndex{7}},
      ins::CreateArrayLayout{imm(4), imm(0), loc(7), imm(1), loc(3), mir::Storage::temp_stack(false), site(6),
                             LocalIndex{2}},
      ins::CopyScalar{imm(0), LocalIndex{5}}, ins::CopyScalar{imm(0), LocalIndex{4}},
      // 25: the loop
      ins::IndexLookupScalar{{loc(0), loc(2)}, loc(4), AccessType::U32, site(7), LocalIndex{8}},
      ins::CallPredefined2sTo1s{P::IntegerPlus, loc(5), loc(8), LocalIndex{5}},
      ins::CallPredefined2sTo1s{P::IntegerPlus, loc(4), imm(1), LocalIndex{4}},
      ins::BranchOn2s{P::IntegerLess, false, loc(4), imm(4), LocalIndex{6}, label(25)},
      ins::OffsetPointer{loc(0), imm(20), LocalIndex{1}}, ins::Load{loc(1), AccessType::U32, LocalIndex{7}},
      ins::CreateArrayLayout{imm(4), loc(7), imm(2), imm(1), loc(3), mir::Storage::temp_stack(false), site(6),
                             LocalIndex{2}},
      ins::CopyScalar{imm(2), LocalIndex{4}},
      ins::IndexLookupScalar{{loc(0), loc(2)}, loc(4), AccessType::U32, site(7), LocalIndex{8}},
      ins::CallPredefined2sTo1s{P::IntegerMul, loc(5), imm(1000), LocalIndex{5}},
      ins::CallPredefined2sTo1s{P::IntegerPlus, loc(5), loc(8), LocalIndex{5}}, drive(s_driver, loc(5), 0),
      ins::ResetTsp{}, static_wait(0)};
  for (Instruction& instruction : rest) body.push_back(std::move(instruction));
  std::uint32_t reader = define(module, 0, 0, 9, std::move(body));
  module.processes.push_back({0, 0xFFFFFFFFu, reader, 0, false});
  design.watch(trigger, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(reader).native_process = true;
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, 5);
  KeptLayoutValues values;
  values.s = kernel.signals[runtime::module::index_of(s)].value;
  values.state = module.jit->function_entries[~reader].current();
  values.errors = kernel.reports.errors.size();
  native.finish();
  return values;
}

TEST(NativeProcesses, KeepTheRecordOfARunTimeLayoutOnlyForTheLayoutThatTheirRegisterHolds) {
  KeptLayoutValues off = run_kept_layouts({Mode::Off, 1, 1});
  EXPECT_EQ(off.errors, 0u);
  EXPECT_EQ(off.s, 100020u);
  KeptLayoutValues eager = run_kept_layouts({Mode::Eager, 1, 1});
  EXPECT_EQ(eager.state, EntryState::Compiled);
  eager.state = off.state;
  EXPECT_EQ(eager, off);
}

TEST(NativeProcesses, ResumeTheFrameTheyKeep) {
  Values off = run_design({Mode::Off, 1, 1}, 200, Beside::KeptFrame);
  EXPECT_EQ(off.errors, 0u);
  // About 20 rising and 20 falling edges.
  EXPECT_GT(off.count, 55u);
  EXPECT_GT(off.sum, 7u + 2 * 18);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled};
  for (Settings settings :
       {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}, Settings{Mode::On, 7, 1}}) {
    Values run = run_design(settings, 200, Beside::KeptFrame);
    EXPECT_EQ(run.states, native);
    run.states = off.states;
    EXPECT_EQ(run, off);
  }
}

TEST(NativeProcesses, KeepTheirDurableTemporaries) {
  Values off = run_design({Mode::Off, 1, 1}, 200, Beside::KeptTemporaries);
  EXPECT_EQ(off.errors, 0u);
  // About 40 clock changes and the first activation.
  EXPECT_GT(off.count, 40u + 38);
  std::vector<EntryState> native = {EntryState::Compiled, EntryState::Compiled};
  for (Settings settings :
       {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}, Settings{Mode::On, 7, 1}}) {
    Values run = run_design(settings, 200, Beside::KeptTemporaries);
    EXPECT_EQ(run.states, native);
    run.states = off.states;
    EXPECT_EQ(run, off);
  }
}

// Two processes that keep durable temporaries, listed behind the clock at every clock change, each counting
// the changes from a start of its own: each activation finds its own temporaries, and the one after a process
// that kept its temporaries runs on the context's temp stack again.
std::pair<std::uint64_t, std::uint64_t> run_two_keepers(Settings settings) {
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::uint32_t counts[2] = {};
  for (std::uint32_t k = 0; k < 2; ++k) {
    counts[k] = design.signal(0);
    std::uint32_t driver = design.direct_driver(counts[k]);
    std::uint32_t keeper =
        define(module, 0, 0, 4,
               {ins::ReserveTsp{imm(8), true, site(6), LocalIndex{0}},
                ins::CopyScalar{imm(40 + 60 * k), LocalIndex{1}},
                ins::Store{LocalIndex{1}, loc(0), mir::AccessType::U64}, read(clock, 2),  // 3: resumed here
                ins::Load{loc(0), mir::AccessType::U64, LocalIndex{3}},
                ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(3), imm(1), site(), LocalIndex{3}},
                ins::Store{LocalIndex{3}, loc(0), mir::AccessType::U64}, drive(driver, loc(3), 0),
                ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(3)}});
    module.processes.push_back({0, 0xFFFFFFFFu, keeper, 0, false});
    design.watch(clock, {runtime::module::id_of(1 + k), mir::WaitSiteId::from_index(1).value, 0});
    module.functions.entry(keeper).native_process = true;
  }
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, 200);
  EXPECT_EQ(kernel.reports.errors.size(), 0u);
  native.finish();
  return {kernel.signals[runtime::module::index_of(counts[0])].value,
          kernel.signals[runtime::module::index_of(counts[1])].value};
}

TEST(NativeProcesses, KeepTheDurableTemporariesOfEachProcessOfAList) {
  auto off = run_two_keepers({Mode::Off, 1, 1});
  // About 40 clock changes and the first activation, from starts 60 apart.
  EXPECT_GT(off.first, 40u + 38);
  EXPECT_EQ(off.second, off.first + 60);
  for (Settings settings : {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}})
    EXPECT_EQ(run_two_keepers(settings), off);
}

// A native process whose one activation runs a loop of `n` turns adding each turn number `additions` times
// to a sum (two make enough work for a region, one too little), then drives the sum and waits for ever: the
// sum, the process's own state and counter, its loop region's, and the regions the compiler rejected. An
// `owner` state other than Counting is set on the process before it runs, as the compiler leaves it.
struct LongActivation {
  std::uint64_t sum = 0;
  EntryState process = EntryState::Ineligible, region = EntryState::Ineligible;
  std::uint32_t process_counter = 0, region_counter = 0;
  std::size_t errors = 0;
  std::size_t rejections = 0;
};

LongActivation run_long_activation(Settings settings, std::uint64_t n, std::uint32_t additions = 2,
                                   EntryState owner = EntryState::Counting) {
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t sum = design.signal(0);
  std::uint32_t sum_driver = design.direct_driver(sum);
  std::vector<mir::Instruction> body = {ins::CopyScalar{imm(0), LocalIndex{0}},
                                        ins::CopyScalar{imm(0), LocalIndex{1}},
                                        ins::EnterNative{0}};  // 2: the loop's head
  for (std::uint32_t i = 0; i < additions; ++i)
    body.push_back(ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), loc(1), LocalIndex{0}});
  body.push_back(ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), imm(1), LocalIndex{1}});
  body.push_back(ins::BranchOn2s{P::IntegerEquality, true, loc(1), imm(n), LocalIndex{2}, label(2)});
  body.push_back(drive(sum_driver, loc(0), 0));
  body.push_back(static_wait(0));
  std::uint32_t looper = define(module, 0, 0, 3, std::move(body));
  module.processes.push_back({0, 0xFFFFFFFFu, looper, 0, false});
  module.functions.entry(looper).native_process = true;
  NativeKernel native(design, settings, sink);
  if (owner != EntryState::Counting) module.jit->function_entries[~looper].state.store(owner);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, 10);
  native.finish();
  LongActivation run;
  run.sum = kernel.signals[runtime::module::index_of(sum)].value;
  const JitEntry& process = module.jit->function_entries[~looper];
  const JitEntry& region = module.jit->region_entry(looper, 0);
  run.process = process.current();
  run.process_counter = process.counter;
  run.region = region.current();
  run.region_counter = region.counter;
  run.errors = kernel.reports.errors.size();
  for (const Event& event : sink.events()) run.rejections += event.message == "region rejected" ? 1 : 0;
  return run;
}

// In mode on a process tiers up by its activations; a long loop in one activation tiers up its region
// instead, once it ran many times the threshold.
TEST(NativeProcesses, LongActivationsTierUpTheirLoops) {
  constexpr std::uint64_t n = 20000;
  LongActivation off = run_long_activation({Mode::Off, 1, 1}, n);
  EXPECT_EQ(off.errors, 0u);
  EXPECT_EQ(off.sum, n * (n - 1));
  EXPECT_EQ(off.region_counter, 0u);
  LongActivation on = run_long_activation({Mode::On, 10, 1}, n);
  EXPECT_EQ(on.errors, 0u);
  EXPECT_EQ(on.sum, off.sum);
  EXPECT_EQ(on.process, EntryState::Counting);
  EXPECT_EQ(on.process_counter, 1u);
  EXPECT_EQ(on.region, EntryState::Compiled);
  EXPECT_GE(on.region_counter, 16u * 10);
  // Below the region's own threshold the loop stays interpreted.
  LongActivation short_loop = run_long_activation({Mode::On, 10, 1}, 100);
  EXPECT_EQ(short_loop.sum, 100u * 99);
  EXPECT_EQ(short_loop.region, EntryState::Counting);
  // A compiled process runs the loop itself: its region is never counted.
  LongActivation eager = run_long_activation({Mode::Eager, 1, 1}, n);
  EXPECT_EQ(eager.sum, off.sum);
  EXPECT_EQ(eager.process, EntryState::Compiled);
  EXPECT_EQ(eager.region_counter, 0u);
}

// A loop too light to compile is rejected once; the interpreter then runs past its head without entering
// the tier-up again, so the region's counter stays where the tier-up queued it.
TEST(NativeProcesses, RejectedLoopsAreNotEnteredAgain) {
  constexpr std::uint64_t n = 20000;
  LongActivation on = run_long_activation({Mode::On, 10, 1}, n, 1);
  EXPECT_EQ(on.errors, 0u);
  EXPECT_EQ(on.sum, n * (n - 1) / 2);
  EXPECT_EQ(on.process, EntryState::Counting);
  EXPECT_EQ(on.region, EntryState::Rejected);
  EXPECT_EQ(on.region_counter, 16u * 10);
  EXPECT_EQ(on.rejections, 1u);
  // The same loop with the JIT off never counts its region.
  LongActivation off = run_long_activation({Mode::Off, 10, 1}, n, 1);
  EXPECT_EQ(off.sum, on.sum);
  EXPECT_EQ(off.region_counter, 0u);
}

// A process refused past the code budget, or compiled whole while its activation still interprets, never
// compiles its loop: the first visit to the loop's head settles the region as rejected, uncounted, and the
// interpreter steps over it from then on.
TEST(NativeProcesses, LoopsOfSettledProcessesAreRejectedAtOnce) {
  constexpr std::uint64_t n = 20000;
  for (EntryState owner : {EntryState::Rejected, EntryState::Compiled}) {
    SCOPED_TRACE(static_cast<int>(owner));
    LongActivation on = run_long_activation({Mode::On, 10, 1}, n, 2, owner);
    EXPECT_EQ(on.errors, 0u);
    EXPECT_EQ(on.sum, n * (n - 1));
    EXPECT_EQ(on.process, owner);
    EXPECT_EQ(on.region, EntryState::Rejected);
    EXPECT_EQ(on.region_counter, 0u);
    EXPECT_EQ(on.rejections, 0u);
  }
  // A process whose compile failed still tiers up its loop, at the run's own threshold.
  LongActivation failed = run_long_activation({Mode::On, 10, 1}, n, 2, EntryState::Failed);
  EXPECT_EQ(failed.sum, n * (n - 1));
  EXPECT_EQ(failed.region, EntryState::Compiled);
  EXPECT_GE(failed.region_counter, 10u);
}

// Counters that share one function, each naming its driver by a scoped ID of its own instance, count as
// counters of their own code do, interpreted and native.
TEST(NativeProcesses, SharedBodiesDriveTheirOwnInstancesSignals) {
  CounterRun own = run_counters({Mode::Off, 1, 1}, 8, 0, 2000);
  EXPECT_EQ(own.total, 8u * 200);
  for (Mode mode : {Mode::Off, Mode::Eager, Mode::On}) {
    CounterRun shared = run_counters({mode, 3, 1}, 8, 0, 2000, std::nullopt, Bodies::Shared);
    EXPECT_EQ(shared.errors, 0u);
    EXPECT_EQ(shared.total, own.total);
    ASSERT_EQ(shared.states.size(), 2u);
    if (mode == Mode::Eager) {
      EXPECT_EQ(shared.states[1], EntryState::Compiled);
    }
  }
}

// The third activation of the first counter makes the compiler, which installs the native loop, while the
// interpreter's loop runs the list and goes on from cycle to cycle; the counters' code lands later. Each
// process runs its code from the executor's own loop at most twice: at its first activation after the
// install and once its frame is its own; from then on the native loop runs it.
TEST(NativeProcesses, RunFromTheNativeLoopOnceTheirCodeIsInstalled) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::vector<std::uint32_t> counts;
  constexpr std::uint32_t n = 8;
  for (std::uint32_t k = 0; k < n; ++k) {
    std::uint32_t count = design.signal(0);
    std::uint32_t counter =
        define_counter(module, 3, read(clock, 1), drive(design.direct_driver(count), loc(0), 0));
    module.processes.push_back({0, 0xFFFFFFFFu, counter, 0, false});
    design.watch(clock, {runtime::module::id_of(k + 1), mir::WaitSiteId::from_index(1).value, 0});
    module.functions.entry(counter).native_process = true;
    counts.push_back(count);
  }
  NativeKernel native(design, {Mode::On, 3, 1}, sink);
  runtime::run_cycle(native.kernel(), 100000);
  EXPECT_EQ(native.kernel().reports.errors.size(), 0u);
  for (std::uint32_t count : counts)
    EXPECT_EQ(native.kernel().signals[runtime::module::index_of(count)].value, 10000u);
  EXPECT_LE(native.listed_process_runs() - native.native_loop_runs(), 2 * (n + 1));
  native.finish();
}

// Every process tiers up early and four threads compile them while the kernel runs the design: each process
// enters its native code at whichever activation its install lands, resuming what the interpreter saved.
TEST(NativeProcesses, InstallWhileTheyRun) {
  CounterRun off = run_counters({Mode::Off, 1, 1}, 96, 0, 20000);
  EXPECT_EQ(off.errors, 0u);
  EXPECT_EQ(off.total, 96u * 2000);
  for (std::uint32_t threshold : {1u, 3u, 40u}) {
    CounterRun on = run_counters({Mode::On, threshold, 4}, 96, 0, 20000);
    EXPECT_EQ(on.errors, 0u);
    EXPECT_EQ(on.total, off.total);
  }
}

// Mode on counts every interpreted activation of a process on the entry of its function, the instances of
// one function together, and the activation that brings the count to the threshold asks for the compile.
TEST(NativeProcesses, ModeOnCountsEveryActivationUpToTheThreshold) {
  constexpr std::uint32_t never = 0xFFFFFFFFu;
  CounterRun own = run_counters({Mode::On, never, 1}, 8, 0, 2000);
  ASSERT_EQ(own.counters.size(), 9u);
  // The start and every change of the clock, which toggles every 5 time units.
  const std::uint32_t activations = 401;
  for (std::size_t k = 1; k < own.counters.size(); ++k) {
    EXPECT_EQ(own.states[k], EntryState::Counting);
    EXPECT_EQ(own.counters[k], activations);
  }
  CounterRun shared = run_counters({Mode::On, never, 1}, 8, 0, 2000, std::nullopt, Bodies::Shared);
  ASSERT_EQ(shared.counters.size(), 2u);
  EXPECT_EQ(shared.states[1], EntryState::Counting);
  EXPECT_EQ(shared.counters[1], 8 * activations);
  CounterRun short_of =
      run_counters({Mode::On, 8 * activations + 1, 1}, 8, 0, 2000, std::nullopt, Bodies::Shared);
  EXPECT_EQ(short_of.states[1], EntryState::Counting);
  EXPECT_EQ(short_of.counters[1], 8 * activations);
  CounterRun reached = run_counters({Mode::On, 8 * activations, 1}, 8, 0, 2000, std::nullopt, Bodies::Shared);
  EXPECT_NE(reached.states[1], EntryState::Counting);
  EXPECT_EQ(reached.counters[1], 8 * activations);
  EXPECT_EQ(reached.errors, 0u);
  EXPECT_EQ(reached.total, own.total);
}

// A native process reading signals through a register that holds their kernel index, which it changes
// between the reads, and one signal by its constant index as well: x + y + x onto the output.
std::uint64_t sum_of_reads(Settings settings) {
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::uint32_t x = design.signal(7);
  std::uint32_t y = design.signal(11);
  std::uint32_t out = design.signal(0);
  std::uint32_t out_driver = design.direct_driver(out);
  auto read_through = [](std::uint32_t r, mir::SignalPropertyKind property, std::uint32_t result) {
    return ins::SignalPropertyScalar{loc(r), property, LocalIndex{result}};
  };
  std::uint32_t reader = define(
      module, 0, 0, 6,
      {ins::CopyScalar{entity(x), LocalIndex{0}}, read_through(0, mir::SignalPropertyKind::HasEvent, 5),
       read_through(0, mir::SignalPropertyKind::Value, 1), ins::CopyScalar{entity(y), LocalIndex{0}},
       read_through(0, mir::SignalPropertyKind::Value, 2), read(x, 3),
       ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), loc(2), LocalIndex{4}},
       ins::CallPredefined2sTo1s{P::IntegerPlus, loc(4), loc(3), LocalIndex{4}}, drive(out_driver, loc(4), 0),
       static_wait(1)});
  module.processes.push_back({0, 0xFFFFFFFFu, reader, 0, false});
  design.watch(clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  module.functions.entry(reader).native_process = true;
  NativeKernel native(design, settings, sink);
  runtime::run_cycle(native.kernel(), 40);
  EXPECT_EQ(native.kernel().reports.errors.size(), 0u);
  EXPECT_EQ(module.jit->function_entries[~reader].current(),
            settings.mode == Mode::Eager ? EntryState::Compiled : EntryState::Counting);
  std::uint64_t value = native.kernel().signals[runtime::module::index_of(out)].value;
  native.finish();
  return value;
}

TEST(NativeProcesses, ReadSignalsThroughARegisterTheyChange) {
  EXPECT_EQ(sum_of_reads({Mode::Off, 1, 1}), 25u);
  EXPECT_EQ(sum_of_reads({Mode::Eager, 1, 1}), 25u);
}

// A native process that divides by 3 - count beside a native counter of the clock's changes, listed behind
// it: the run ends at the division by zero, the counter not entered after it.
struct FailingRun {
  runtime::StepResult result;
  std::uint64_t count = 0;
  std::vector<std::string> errors;
  friend bool operator==(const FailingRun&, const FailingRun&) = default;
};

FailingRun run_failing(Settings settings) {
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::uint32_t divider =
      define(module, 0, 0, 3,
             {read(count, 0), ins::CallPredefined2sTo1s{P::IntegerMinus, imm(3), loc(0), LocalIndex{1}},
              ins::CallPredefined2sTo1sChecked{P::IntegerDiv, imm(12), loc(1), site(), LocalIndex{2}},
              static_wait(1)});
  std::uint32_t counter =
      define(module, 0, 0, 2,
             {read(count, 0), ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{1}},
              drive(count_driver, loc(1), 0), static_wait(2)});
  for (std::uint32_t f : {divider, counter}) {
    module.processes.push_back({0, 0xFFFFFFFFu, f, 0, false});
    module.functions.entry(f).native_process = true;
  }
  design.watch(clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  design.watch(clock, {runtime::module::id_of(2), mir::WaitSiteId::from_index(2).value, 0});
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  FailingRun run{
      runtime::run_cycle(kernel, 1000), kernel.signals[runtime::module::index_of(count)].value, {}};
  native.finish();
  run.errors = design.errors;
  return run;
}

// A process that never suspends: it counts in a loop and drives each count, going back by a jump or, past the
// loop's yield point, by a conditional branch. A stop request that comes while it runs ends the run without
// an error, in the interpreter, in native code and in the loop's region (whose compile the request waits for
// in mode on).
struct EndlessRun {
  runtime::StepResult result;
  bool driven = false;
  std::size_t errors = 0;
  EntryState region = EntryState::Ineligible;
};

EndlessRun run_endless(Settings settings, bool conditional) {
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::vector<mir::Instruction> body = {
      ins::CopyScalar{imm(0), LocalIndex{0}},
      ins::EnterNative{0},  // 1: the loop's head
      ins::YieldPoint{},
      ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{0}},
      ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), loc(0), LocalIndex{1}},
      ins::CallPredefined2sTo1s{P::IntegerPlus, loc(1), loc(0), LocalIndex{1}},
      drive(count_driver, loc(1), 0)};
  // The count is never 0 again.
  if (conditional)
    body.push_back(ins::BranchOn2s{P::IntegerEquality, true, loc(0), imm(0), LocalIndex{2}, label(1)});
  else
    body.push_back(ins::Jump{label(1)});
  std::uint32_t endless = define(module, 0, 0, 3, std::move(body));
  module.processes.push_back({0, 0xFFFFFFFFu, endless, 0, false});
  module.functions.entry(endless).native_process = true;
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  std::atomic<int> request{0};
  kernel.stop_request = &request;
  std::thread stopper([&] {
    // A busy machine may take seconds to compile the region: the loop gives up only after a minute.
    if (settings.mode == Mode::On)
      for (int i = 0; i < 60000 && module.jit->region_entry(endless, 0).current() != EntryState::Compiled;
           ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    request = 2;
  });
  EndlessRun run;
  run.result = runtime::run_cycle(kernel, std::nullopt);
  stopper.join();
  run.driven = kernel.drivers[runtime::module::index_of(count_driver)].next_value > 0;
  run.errors = kernel.reports.errors.size();
  if (settings.mode != Mode::Off) run.region = module.jit->region_entry(endless, 0).current();
  native.finish();
  return run;
}

TEST(NativeProcesses, AStopRequestEndsALoopThatNeverSuspends) {
  for (bool conditional : {false, true}) {
    for (Settings settings :
         {Settings{Mode::Off, 1, 1}, Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 10, 1}}) {
      SCOPED_TRACE(std::to_string(conditional) + " " + std::to_string(static_cast<int>(settings.mode)));
      EndlessRun run = run_endless(settings, conditional);
      EXPECT_EQ(run.result, (runtime::StepResult{runtime::RunStatus::Finished, 1}));
      EXPECT_TRUE(run.driven);
      EXPECT_EQ(run.errors, 0u);
      if (settings.mode == Mode::On) {
        EXPECT_EQ(run.region, EntryState::Compiled);
      }
    }
  }
}

// A process that stops the run itself at each rising edge of the clock, with the count of edges as the exit
// status, and a process behind it on the same clock change that counts the changes. Each stop ends the run
// with the follower not run yet; the next run resumes the stopper after its call of stop, then the follower.
struct StoppingRun {
  std::vector<std::tuple<runtime::RunStatus, std::uint32_t, runtime::Time, std::uint64_t, std::uint64_t>>
      ends;
  bool native_process = false;
  EntryState state = EntryState::Ineligible;
  std::size_t errors = 0;
  friend bool operator==(const StoppingRun&, const StoppingRun&) = default;
};

StoppingRun run_stopping(Settings settings) {
  using P = mir::Predefined2sTo1s;
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  auto [clock, toggle] = define_clock(design);
  std::uint32_t count = design.signal(0);
  std::uint32_t count_driver = design.direct_driver(count);
  std::uint32_t seen = design.signal(0);
  std::uint32_t seen_driver = design.direct_driver(seen);
  std::uint32_t stopper =
      define(module, 0, 0, 3,
             {ins::CopyScalar{imm(0), LocalIndex{0}}, read(clock, 1),  // 1: resumed here
              ins::BranchOn2s{P::IntegerEquality, true, loc(1), imm(1), LocalIndex{2}, label(6)},
              ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(0), imm(1), site(), LocalIndex{0}},
              drive(count_driver, loc(0), 0), ins::EnvControl{mir::EnvControlAction::Stop, loc(0)},
              ins::Wait{{std::nullopt, std::nullopt}, mir::WaitSiteId::from_index(1), site(), label(1)}});
  std::uint32_t follower =
      define(module, 0, 0, 2,
             {read(seen, 0), ins::CallPredefined2sTo1s{P::IntegerPlus, loc(0), imm(1), LocalIndex{1}},
              drive(seen_driver, loc(1), 0), static_wait(2)});
  for (std::uint32_t f : {stopper, follower}) module.processes.push_back({0, 0xFFFFFFFFu, f, 0, false});
  design.watch(clock, {runtime::module::id_of(1), mir::WaitSiteId::from_index(1).value, 0});
  design.watch(clock, {runtime::module::id_of(2), mir::WaitSiteId::from_index(2).value, 0});
  NoStatistics statistics;
  decide_native_flags(module, statistics);
  StoppingRun run;
  run.native_process = module.functions.entry(stopper).native_process;
  NativeKernel native(design, settings, sink);
  runtime::Kernel& kernel = native.kernel();
  for (;;) {
    runtime::StepResult result = runtime::run_cycle(kernel, 100);
    run.ends.emplace_back(result.status, result.exit_status, kernel.now,
                          kernel.signals[runtime::module::index_of(count)].value,
                          kernel.signals[runtime::module::index_of(seen)].value);
    if (result.status != runtime::RunStatus::Stopped || run.ends.size() > 20) break;
    // In mode on, the native code resumes what the interpreter kept at a stop once it is compiled.
    for (int i = 0; i < 5000 && settings.mode == Mode::On &&
                    module.jit->function_entries[~stopper].current() == EntryState::Queued;
         ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (settings.mode != Mode::Off) run.state = module.jit->function_entries[~stopper].current();
  run.errors = kernel.reports.errors.size();
  native.finish();
  return run;
}

TEST(NativeProcesses, ResumeAfterTheirOwnStop) {
  StoppingRun off = run_stopping({Mode::Off, 1, 1});
  EXPECT_TRUE(off.native_process);
  EXPECT_EQ(off.errors, 0u);
  // Rising edges at 5, 15, ..., 95, each a stop with its count, then the deadline.
  ASSERT_EQ(off.ends.size(), 11u);
  EXPECT_EQ(off.ends[0], std::make_tuple(runtime::RunStatus::Stopped, 1u, runtime::Time{5}, 0u, 1u));
  EXPECT_EQ(std::get<1>(off.ends[9]), 10u);
  EXPECT_EQ(std::get<0>(off.ends[10]), runtime::RunStatus::Deadline);
  for (Settings settings :
       {Settings{Mode::Eager, 1, 1}, Settings{Mode::On, 1, 1}, Settings{Mode::On, 4, 1}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(settings.mode)) + " " + std::to_string(settings.threshold));
    StoppingRun run = run_stopping(settings);
    EXPECT_EQ(run.state, EntryState::Compiled);
    run.state = off.state;
    EXPECT_EQ(run, off);
  }
}

TEST(NativeProcesses, AFailureEndsTheListThatRunsThem) {
  FailingRun off = run_failing({Mode::Off, 1, 1});
  EXPECT_EQ(off.result, (runtime::StepResult{runtime::RunStatus::Finished, 1}));
  EXPECT_EQ(off.count, 3u);
  EXPECT_EQ(off.errors.size(), 1u);
  EXPECT_EQ(run_failing({Mode::Eager, 1, 1}), off);
}

}  // namespace
}  // namespace jit::test
