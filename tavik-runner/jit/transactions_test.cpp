// Scalar transactions of native processes leave the drivers, the wake lists and the signals as the
// interpreter's do: replaced pending transactions, transaction queues, reject windows, dropped zero-delay
// transactions, delays past TIME'HIGH, and delays held in registers; with the transactions in the process's
// own code and through the compiler's shared driver stubs.
#include <gtest/gtest.h>

#include "jit/process_design.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

// Where native code takes a transaction with nothing pending: in its own code, or in the shared stubs.
enum class Drivers { Inline, Stubs };
constexpr Drivers BOTH[] = {Drivers::Inline, Drivers::Stubs};

// Sets where the module's native code, compiled from now on, takes its transactions.
void take_transactions(runtime::module::Module& module, Settings settings, Drivers code) {
  if (settings.mode == Mode::Off) return;
  module.jit->compiler()->driver_stub_units =
      code == Drivers::Stubs ? 0 : std::numeric_limits<std::uint64_t>::max();
}

struct DriverState {
  std::uint64_t value = 0, next_value = 0;
  runtime::Time next_time = 0;
  std::vector<std::pair<std::uint64_t, runtime::Time>> queue;
  friend bool operator==(const DriverState&, const DriverState&) = default;
};

struct Snapshot {
  std::vector<DriverState> drivers;
  std::vector<std::uint64_t> signals;
  std::vector<std::uint32_t> delta_wakes;
  std::vector<std::pair<runtime::Time, std::uint32_t>> time_wakes;
  bool delta_forced = false;
  runtime::Time now = 0;
  std::uint64_t delta = 0;  // a forced delta cycle counts here
  jit::EntryState state = EntryState::Counting;
  std::size_t errors = 0;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Instruction transport(std::uint32_t driver_id, ScalarSource value, std::uint64_t delay) {
  return ins::ScheduleTransactionsScalar{
      entity(driver_id), {{value, imm(delay)}}, mir::DelayMechanism::transport(), site()};
}
Instruction delayed(std::uint32_t driver_id, ScalarSource value, ScalarSource delay,
                    mir::DelayMechanism mechanism) {
  return ins::ScheduleTransactionsScalar{entity(driver_id), {{value, delay}}, mechanism, site()};
}
Instruction reject(std::uint32_t driver_id, ScalarSource value, std::uint64_t delay, std::uint64_t limit) {
  return ins::ScheduleTransactionsScalar{
      entity(driver_id), {{value, imm(delay)}}, mir::DelayMechanism::reject(imm(limit)), site()};
}

// One process woken by its own toggling signal t (every time unit): each activation assigns the drivers in
// the ways the inline code covers and in those it leaves to the helper. The snapshot is taken at `deadline`.
Snapshot run_transactions(Settings settings, runtime::Time deadline, Drivers code = Drivers::Inline,
                          std::uint64_t* installed = nullptr) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t t = design.signal(0);
  std::uint32_t t_driver = design.direct_driver(t);
  std::vector<std::uint32_t> drivers;
  std::vector<std::uint32_t> signals;
  for (int k = 0; k < 9; ++k) {
    signals.push_back(design.signal(k == 4 ? 7 : 0));
    drivers.push_back(design.direct_driver(signals.back(), k == 4 || k == 8));
  }
  constexpr std::uint64_t FAR = 0x7FFFFFFFFFFFFFFFull;
  std::uint32_t process =
      define(module, 0, 0, 3,
             {read(t, 0), ins::CallPredefined2sTo1s{P::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
              drive(t_driver, loc(1), 1),
              // A later transaction replaces one at the same time; a transport one at an earlier time
              // replaces the pending one, at a later time it joins the queue.
              drive(drivers[0], imm(1), 10), drive(drivers[0], imm(2), 10), transport(drivers[1], imm(3), 10),
              transport(drivers[1], imm(4), 5), transport(drivers[1], imm(5), 20),
              // Inside the reject window with another value the pending transaction is replaced; an inertial
              // one of the pending value keeps it in the queue.
              drive(drivers[2], imm(6), 10), reject(drivers[2], imm(7), 12, 3), drive(drivers[3], imm(8), 10),
              drive(drivers[3], imm(8), 20),
              // A zero-delay transaction of the driver's value on an elidable driver is dropped.
              drive(drivers[4], imm(7), 0),
              // Zero delay of another value, and a delay past TIME'HIGH once now is not 0.
              drive(drivers[5], loc(1), 0), transport(drivers[5], imm(9), FAR),
              // Delays in registers, 0 and 1 by turns: the current cycle and the next time unit.
              delayed(drivers[6], loc(0), loc(1), mir::DelayMechanism::inertial()),
              delayed(drivers[7], loc(1), loc(0), mir::DelayMechanism::transport()),
              // A zero-delay transaction of another value than its own on an elidable driver.
              delayed(drivers[8], loc(1), imm(0), mir::DelayMechanism::inertial()), static_wait(0)});
  module.processes.push_back({0, 0xFFFFFFFFu, process, 0, false});
  design.watch(t, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(process).native_process = true;
  NativeKernel native(design, settings, sink);
  take_transactions(module, settings, code);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, deadline);
  Snapshot snapshot;
  for (const runtime::ScalarDriver& driver : kernel.drivers) {
    DriverState state{driver.value, driver.next_value, driver.next_time, {}};
    if (driver.queue != nullptr)
      for (std::uint64_t k = 0; k < driver.queue->size(); ++k)
        state.queue.emplace_back(driver.queue->at(k).value, driver.queue->at(k).time);
    snapshot.drivers.push_back(state);
  }
  for (const runtime::SignalState& signal : kernel.signals) snapshot.signals.push_back(signal.value);
  for (std::uint32_t id : kernel.driver_wakes.delta) snapshot.delta_wakes.push_back(id);
  for (const runtime::TimedId& entry : kernel.driver_wakes.time)
    snapshot.time_wakes.emplace_back(entry.time, entry.id);
  snapshot.delta_forced = kernel.delta_forced;
  snapshot.now = kernel.now;
  snapshot.delta = kernel.delta;
  snapshot.state = module.jit->function_entries[~process].current();
  snapshot.errors = kernel.reports.errors.size();
  native.finish();
  if (installed != nullptr) *installed = module.jit->compiler()->statistics.bytes;
  return snapshot;
}

// A process woken every fourth time unit by its own signal t, driving b one time unit later and a three,
// each with nothing pending: the values of t, a and b at `deadline`.
std::vector<std::uint64_t> run_later_first(Settings settings, runtime::Time deadline,
                                           Drivers code = Drivers::Inline) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t t = design.signal(0);
  std::uint32_t t_driver = design.direct_driver(t);
  std::uint32_t a = design.signal(0);
  std::uint32_t a_driver = design.direct_driver(a);
  std::uint32_t b = design.signal(0);
  std::uint32_t b_driver = design.direct_driver(b);
  std::uint32_t process = define(
      module, 0, 0, 2,
      {read(t, 0), ins::CallPredefined2sTo1s{P::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
       drive(b_driver, loc(1), 1), drive(a_driver, loc(1), 3), drive(t_driver, loc(1), 4), static_wait(0)});
  module.processes.push_back({0, 0xFFFFFFFFu, process, 0, false});
  design.watch(t, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(process).native_process = true;
  NativeKernel native(design, settings, sink);
  take_transactions(module, settings, code);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, deadline);
  std::vector<std::uint64_t> values;
  for (std::uint32_t signal : {t, a, b})
    values.push_back(kernel.signals[runtime::module::index_of(signal)].value);
  native.finish();
  return values;
}

// Transactions join the time list in another order than their times: each matures at its own time.
TEST(NativeTransactions, MatureInTimeOrderWhateverTheirOrderOfScheduling) {
  for (Drivers code : BOTH) {
    for (runtime::Time deadline : {1, 2, 3, 4, 5, 7, 8, 9}) {
      SCOPED_TRACE(deadline);
      EXPECT_EQ(run_later_first({Mode::Eager, 1, 1}, deadline, code),
                run_later_first({Mode::Off, 1, 1}, deadline));
    }
  }
  // t, a, b: b at 1, a at 3, t at 4; then b again at 5.
  EXPECT_EQ(run_later_first({Mode::Eager, 1, 1}, 2), (std::vector<std::uint64_t>{0, 0, 1}));
  EXPECT_EQ(run_later_first({Mode::Eager, 1, 1}, 3), (std::vector<std::uint64_t>{0, 1, 1}));
  EXPECT_EQ(run_later_first({Mode::Eager, 1, 1}, 5), (std::vector<std::uint64_t>{1, 1, 0}));
}

// A process woken every second time unit by its own signal t, assigning an elidable driver its own value:
// the kernel's time, delta, forced-delta flag and the driver's quiet flag after `deadline`.
std::vector<std::uint64_t> run_elided(Settings settings, runtime::Time deadline,
                                      Drivers code = Drivers::Inline) {
  RecordingSink sink;
  runtime::testing::TestDesign design;
  auto& module = design.module();
  std::uint32_t t = design.signal(0);
  std::uint32_t t_driver = design.direct_driver(t);
  std::uint32_t e = design.signal(5);
  std::uint32_t e_driver = design.direct_driver(e, true);
  std::uint32_t process =
      define(module, 0, 0, 2,
             {read(t, 0), ins::CallPredefined2sTo1s{P::IntegerMinus, imm(1), loc(0), LocalIndex{1}},
              drive(t_driver, loc(1), 2), drive(e_driver, imm(5), 0), static_wait(0)});
  module.processes.push_back({0, 0xFFFFFFFFu, process, 0, false});
  design.watch(t, {runtime::module::id_of(0), mir::WaitSiteId::from_index(0).value, 0});
  module.functions.entry(process).native_process = true;
  NativeKernel native(design, settings, sink);
  take_transactions(module, settings, code);
  runtime::Kernel& kernel = native.kernel();
  runtime::run_cycle(kernel, deadline);
  const runtime::ScalarDriver& driver = kernel.drivers[runtime::module::index_of(e_driver)];
  std::vector<std::uint64_t> state = {static_cast<std::uint64_t>(kernel.now), kernel.delta,
                                      kernel.delta_forced, driver.quiet, kernel.driver_wakes.delta.size()};
  native.finish();
  return state;
}

// The elided transaction forces a delta cycle and joins no wake list, as in the interpreter.
TEST(NativeTransactions, ElidedOwnValueForcesADeltaCycle) {
  for (Drivers code : BOTH) {
    for (runtime::Time deadline : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE(deadline);
      EXPECT_EQ(run_elided({Mode::Eager, 1, 1}, deadline, code), run_elided({Mode::Off, 1, 1}, deadline));
    }
  }
}

TEST(NativeTransactions, LeaveTheKernelAsTheInterpreterDoes) {
  for (Drivers code : BOTH) {
    for (runtime::Time deadline : {0, 1, 3, 12, 30}) {
      SCOPED_TRACE(deadline);
      Snapshot off = run_transactions({Mode::Off, 1, 1}, deadline);
      Snapshot eager = run_transactions({Mode::Eager, 1, 1}, deadline, code);
      EXPECT_EQ(eager.state, EntryState::Compiled);
      EXPECT_EQ(off.errors, 0u);
      eager.state = off.state;
      EXPECT_EQ(eager, off);
    }
  }
}

// The process of run_transactions takes less code through the stubs, which its run installs once beside it.
TEST(NativeTransactions, ThroughTheStubsTakeLessCode) {
  std::uint64_t inline_bytes = 0;
  std::uint64_t stub_bytes = 0;
  run_transactions({Mode::Eager, 1, 1}, 0, Drivers::Inline, &inline_bytes);
  run_transactions({Mode::Eager, 1, 1}, 0, Drivers::Stubs, &stub_bytes);
  EXPECT_LT(stub_bytes + 512, inline_bytes);
}

// The drivers after the first activations of the process of run_transactions.
void cover_the_cases(Drivers code) {
  SCOPED_TRACE(code == Drivers::Stubs ? "stubs" : "inline");
  Snapshot first = run_transactions({Mode::Eager, 1, 1}, 0, code);
  ASSERT_EQ(first.drivers.size(), 10u);
  // The second transaction at the same time replaced the first.
  EXPECT_EQ(first.drivers[1].next_value, 2u);
  EXPECT_EQ(first.drivers[1].next_time, 10);
  EXPECT_TRUE(first.drivers[1].queue.empty());
  // Transport: 4 at 5 replaced 3 at 10; 5 at 20 waits behind it.
  EXPECT_EQ(first.drivers[2].next_value, 4u);
  EXPECT_EQ(first.drivers[2].next_time, 5);
  EXPECT_EQ(first.drivers[2].queue, (std::vector<std::pair<std::uint64_t, runtime::Time>>{{5, 20}}));
  // 7 at 12 with a reject window from 9 replaced 6 at 10.
  EXPECT_EQ(first.drivers[3].next_value, 7u);
  EXPECT_EQ(first.drivers[3].next_time, 12);
  EXPECT_TRUE(first.drivers[3].queue.empty());
  // 8 at 20 keeps 8 at 10 in front of it.
  EXPECT_EQ(first.drivers[4].next_time, 10);
  EXPECT_EQ(first.drivers[4].queue, (std::vector<std::pair<std::uint64_t, runtime::Time>>{{8, 20}}));
  // The elidable driver's own value left nothing pending.
  EXPECT_EQ(first.drivers[5].next_time, -1);
  // At time 0 the far transport transaction lies at TIME'HIGH; at time 1 past it, at no time.
  EXPECT_EQ(first.drivers[6].next_time, 0x7FFFFFFFFFFFFFFF);
  // At time 0 (t is 0) the register delay of 1 - t put the transaction at time 1, and the elidable
  // driver's value 1 reached its signal; at time 1 its 0 did.
  EXPECT_EQ(first.drivers[7].next_time, 1);
  EXPECT_EQ(first.signals[9], 1u);
  Snapshot later = run_transactions({Mode::Eager, 1, 1}, 1, code);
  EXPECT_EQ(later.now, 1);
  EXPECT_EQ(later.drivers[6].next_time, runtime::NO_TIME);
  EXPECT_EQ(later.signals[9], 0u);
}

TEST(NativeTransactions, CoverTheCasesOfTheKernel) {
  for (Drivers code : BOTH) cover_the_cases(code);
}

}  // namespace
}  // namespace jit::test
