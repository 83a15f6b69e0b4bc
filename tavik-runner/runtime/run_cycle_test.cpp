#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>

#include "runtime/observer/observer.h"
#include "runtime/signals/drivers.h"
#include "runtime/test_design.h"

namespace runtime {
namespace {

using testing::now;
using testing::ProcessRun;
using testing::suspend_for;
using testing::suspend_forever;
using testing::suspend_on;
using testing::TestDesign;
using testing::value_of;

constexpr Time NS = 1'000'000;

std::string position() {
  Kernel& kernel = *api::current().kernel;
  return std::to_string(kernel.now / NS) + "ns+" + std::to_string(kernel.delta);
}

// A process that logs "<time>+<delta> <name>=<value>" whenever the signal changes.
void monitor(TestDesign& design, std::vector<std::string>& log, std::uint32_t signal, std::string name) {
  design.process([&log, signal, name](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " " + name + "=" + std::to_string(value_of(signal)));
    return suspend_on({signal});
  });
}

StepResult run_to_end(Kernel& kernel) {
  StepResult result = run_cycle(kernel, std::nullopt);
  while (result.status == RunStatus::Stopped) result = run_cycle(kernel, std::nullopt);
  return result;
}

TEST(RunCycle, ADesignWithoutActivityFinishesAtTimeZero) {
  TestDesign design;
  design.process([](ProcessRun&) { return suspend_forever(); });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(kernel.now, 0);
  EXPECT_EQ(kernel.cycle, 0u);
  // A finished kernel stays finished.
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Finished, 0}));
}

TEST(RunCycle, ZeroDelayAssignmentsRunInDeltaCycles) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) api::schedule_transaction(drive_a, 1, now(), 0);
    return suspend_forever();
  });
  // b follows a one delta later.
  design.process([&](ProcessRun& run) {
    if (run.step > 0) api::schedule_transaction(drive_b, value_of(a) + 10, now(), 0);
    return suspend_on({a});
  });
  monitor(design, log, a, "a");
  monitor(design, log, b, "b");
  EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+1 a=1", "0ns+2 b=11"}));
}

// A process that assigns again and again before it suspends, as one without a wait does, keeps one wake
// entry per pending time instead of one per assignment; the last value assigned at each time wins.
TEST(RunCycle, RepeatedAssignmentsAtOneTimeKeepOneWakeEntry) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  std::uint64_t delta_entries = 0;
  std::uint64_t time_entries = 0;
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      for (std::uint64_t k = 1; k <= 1000; ++k) {
        api::schedule_transaction(drive_a, k, now(), 0);
        api::schedule_transaction(drive_b, 5000 + k, now() + 2 * NS, 2 * NS);
      }
      delta_entries = design.kernel().driver_wakes.delta.size();
      time_entries = design.kernel().driver_wakes.time.size();
    }
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  monitor(design, log, b, "b");
  EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(delta_entries, 1u);
  EXPECT_EQ(time_entries, 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+1 a=1000", "2ns+0 b=6000"}));
}

// The same for the other ways to schedule: a waveform of several elements, a null transaction, and a
// transaction queued behind an earlier one. Each pending time keeps one entry, and the last schedule wins.
TEST(RunCycle, RepeatedWaveformsNullsAndQueuedTransactionsKeepOneWakeEntryPerTime) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  std::uint32_t resolution = design.function([](const FunctionCall& call) {
    std::uint64_t sum = 100 * call.arguments.size();
    for (std::uint64_t word : call.arguments) sum += word;
    call.results[0] = sum;
    return true;
  });
  std::uint32_t c = design.signal(0);
  std::vector<std::uint32_t> drive_c = design.resolved(c, 2, resolution, false);
  std::uint64_t time_entries = 0;
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_b, 1, 1 * NS, 0);
      api::schedule_transaction(drive_c[0], 7, 1 * NS, 0);
      api::schedule_transaction(drive_c[1], 8, 1 * NS, 0);
      for (std::uint64_t k = 1; k <= 1000; ++k) {
        std::vector<ScalarTransaction> waveform = {{2 * NS, k}, {3 * NS, k + 1}, {4 * NS, k + 2}};
        api::schedule_waveform(drive_a, waveform, 0);
        api::schedule_transaction(drive_b, 2000 + k, 3 * NS, 0);
        api::schedule_null(drive_c[0], 5 * NS, 0);
      }
      time_entries = design.kernel().driver_wakes.time.size();
    }
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  monitor(design, log, b, "b");
  monitor(design, log, c, "c");
  EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
  // a at 2, 3 and 4 ns; b at 1 and 3 ns; c's two drivers at 1 ns and the null at 5 ns.
  EXPECT_EQ(time_entries, 3u + 2u + 3u);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0 b=1", "1ns+0 c=215", "2ns+0 a=1000", "3ns+0 b=3000",
                                           "3ns+0 a=1001", "4ns+0 a=1002", "5ns+0 c=108"}));
}

// A transaction at the current time deletes the one pending 1 ns later, which the next assignment adds
// again, pass after pass: entries of deleted transactions are dropped before the time list grows, and the
// one live entry at 1 ns matures the last value. Reversed (the later one first) the same holds.
TEST(RunCycle, TransactionsDeletedAndScheduledAgainKeepTheTimeListBounded) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  std::uint64_t most_entries = 0;
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      for (std::uint64_t k = 1; k <= 100000; ++k) {
        api::schedule_transaction(drive_a, k, 0, 0);
        api::schedule_transaction(drive_a, 1000000 + k, 1 * NS, 0);
        api::schedule_transaction(drive_b, 2000000 + k, 1 * NS, 0);
        api::schedule_transaction(drive_b, k, 0, 0);
        most_entries = std::max(most_entries, design.kernel().driver_wakes.time.size());
      }
    }
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  monitor(design, log, b, "b");
  EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
  EXPECT_LE(most_entries, 16u);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+1 b=100000", "0ns+1 a=100000", "1ns+0 a=1100000"}));
}

// An inertial transaction 1 ns later rejects the one at the current time that the pass before scheduled
// again: the delta list drops the entries of rejected transactions before it grows.
TEST(RunCycle, InertiallyRejectedDeltaTransactionsKeepTheDeltaListBounded) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint64_t most_entries = 0;
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      for (std::uint64_t k = 1; k <= 100000; ++k) {
        api::schedule_transaction(drive_a, k, 0, 0);
        api::schedule_transaction(drive_a, 1000000 + k, 1 * NS, 1 * NS);
        most_entries = std::max(most_entries, design.kernel().driver_wakes.delta.size());
      }
    }
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
  EXPECT_LE(most_entries, 16u);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0 a=1100000"}));
}

// The processes that run in the signal update (those of implicit GUARD signals) start before the others, and
// what they drive changes in the cycle in which the signals they wait on do, through a chain of them too.
TEST(RunCycle, ProcessesInTheUpdateDriveInTheSameCycle) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t c = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  std::uint32_t drive_c = design.direct_driver(c);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      log.push_back("start b=" + std::to_string(value_of(b)));
      api::schedule_transaction(drive_a, 1, now(), 0);
    }
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  monitor(design, log, b, "b");
  monitor(design, log, c, "c");
  design.process(
      [&](ProcessRun&) {
        api::schedule_transaction(drive_c, value_of(b) + 1, now(), 0);
        return suspend_on({b});
      },
      false, true);
  design.process(
      [&](ProcessRun&) {
        api::schedule_transaction(drive_b, value_of(a) + 10, now(), 0);
        return suspend_on({a});
      },
      false, true);
  EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"start b=10", "0ns+1 a=1", "0ns+1 b=11", "0ns+1 c=12"}));
}

TEST(RunCycle, WaitForZeroRunsInTheNextDelta) {
  TestDesign design;
  std::vector<std::string> log;
  design.process([&](ProcessRun& run) {
    log.push_back(position());
    if (run.step == 3) return suspend_forever();
    return suspend_for(0);
  });
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0", "0ns+1", "0ns+2", "0ns+3"}));
}

// A REAL signal going between 0.0 and -0.0 has transactions but no events, through a direct driver and
// through a resolved net alike; an integer signal with the same words has events.
TEST(RunCycle, TheTwoZerosOfARealSignalAreOneValue) {
  const std::uint64_t negative_zero = std::bit_cast<std::uint64_t>(-0.0);
  const std::uint64_t one = std::bit_cast<std::uint64_t>(1.0);
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t direct = design.signal(0);
  std::uint32_t resolved = design.signal(0);
  std::uint32_t integer = design.signal(0);
  design.module().leaves[module::index_of(direct)].real = true;
  design.module().leaves[module::index_of(resolved)].real = true;
  std::uint32_t to_direct = design.direct_driver(direct);
  std::uint32_t to_integer = design.direct_driver(integer);
  std::uint32_t first = design.function([](const FunctionCall& call) {
    call.results[0] = call.arguments[0];
    return true;
  });
  std::uint32_t to_resolved = design.resolved(resolved, 1, first).front();
  design.process([&](ProcessRun& run) {
    std::uint64_t value = run.step == 0 ? negative_zero : run.step == 1 ? 0 : one;
    for (std::uint32_t driver : {to_direct, to_resolved, to_integer})
      api::schedule_transaction(driver, value, now() + NS, 0);
    return run.step == 2 ? suspend_forever() : suspend_for(NS);
  });
  monitor(design, log, direct, "direct");
  monitor(design, log, resolved, "resolved");
  monitor(design, log, integer, "integer");
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  std::vector<std::string> expected{"1ns+0 integer=" + std::to_string(negative_zero), "2ns+0 integer=0"};
  for (const char* name : {"integer", "direct", "resolved"})
    expected.push_back(std::string("3ns+0 ") + name + "=" + std::to_string(one));
  EXPECT_EQ(log, expected);
}

// A stop request ends a step before the next cycle; the run goes on from there once it is withdrawn.
TEST(RunCycle, AStopRequestInterruptsBetweenCycles) {
  TestDesign design;
  std::vector<std::string> log;
  design.process([&](ProcessRun& run) {
    log.push_back(position());
    return run.step == 2 ? suspend_forever() : suspend_for(NS);
  });
  Kernel& kernel = design.start();
  std::atomic<int> request{2};
  kernel.stop_request = &request;
  kernel.set_rare(Kernel::RARE_STOP);
  EXPECT_EQ(run_cycle(kernel, std::nullopt).status, RunStatus::Interrupted);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0"}));
  request = 0;
  kernel.clear_rare(Kernel::RARE_STOP);
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0", "1ns+0", "2ns+0"}));
}

struct DelayCase {
  const char* name;
  std::uint64_t initial;
  // Transactions scheduled at time 0, in order: (value, time in ns, reject in ns; 0 is transport).
  std::vector<std::tuple<std::uint64_t, Time, Time>> transactions;
  std::vector<std::string> expected;
};

class Delays : public ::testing::TestWithParam<DelayCase> {};

TEST_P(Delays, TransportAndInertialSchedules) {
  const DelayCase& c = GetParam();
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(c.initial);
  std::uint32_t driver = design.direct_driver(s);
  design.process([&](ProcessRun& run) {
    if (run.step == 0)
      for (auto [value, at, reject] : c.transactions)
        api::schedule_transaction(driver, value, at * NS, reject * NS);
    return suspend_forever();
  });
  monitor(design, log, s, "s");
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RunCycle, Delays,
    ::testing::Values(
        // The later transport transaction is deleted by an earlier one.
        DelayCase{"TransportDeletesLater", 5, {{1, 10, 0}, {0, 5, 0}}, {"5ns+0 s=0"}},
        // Transport keeps earlier transactions.
        DelayCase{"TransportKeepsEarlier", 5, {{1, 10, 0}, {0, 12, 0}}, {"10ns+0 s=1", "12ns+0 s=0"}},
        // Inertial: the pending 1 at 10 ns lies in the window [7, 12) with another value and is rejected.
        DelayCase{"InertialRejectsPulse", 5, {{1, 10, 5}, {0, 12, 5}}, {"12ns+0 s=0"}},
        // Inertial with an equal value keeps both.
        DelayCase{"InertialKeepsEqualValue", 5, {{1, 10, 5}, {1, 12, 5}}, {"10ns+0 s=1"}},
        // A reject limit shorter than the pulse keeps it: reject 1 ns inertial.
        DelayCase{"RejectShorterThanPulse", 5, {{1, 10, 1}, {0, 12, 1}}, {"10ns+0 s=1", "12ns+0 s=0"}}),
    [](const auto& param_info) { return param_info.param.name; });

TEST(RunCycle, WaveformWithRejectLimit) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(0);
  std::uint32_t driver = design.direct_driver(s);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      std::vector<ScalarTransaction> first = {{10 * NS, 1}, {20 * NS, 2}, {30 * NS, 3}};
      api::schedule_waveform(driver, first, 0);
      // s <= reject 3 ns inertial 4 after 22 ns, 5 after 25 ns: 3 is deleted, and 2 lies in the rejection
      // window [19 ns, 22 ns) with another value.
      std::vector<ScalarTransaction> second = {{22 * NS, 4}, {25 * NS, 5}};
      api::schedule_waveform(driver, second, 3 * NS);
    }
    return suspend_forever();
  });
  monitor(design, log, s, "s");
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"10ns+0 s=1", "22ns+0 s=4", "25ns+0 s=5"}));
}

TEST(RunCycle, ResolutionOfSeveralDriversRunsOncePerCycle) {
  TestDesign design;
  std::vector<std::string> log;
  int calls = 0;
  std::uint32_t resolution = design.function([&](const FunctionCall& call) {
    ++calls;
    std::uint64_t sum = 0;
    for (std::uint64_t word : call.arguments) sum += word;
    call.results[0] = sum;
    return true;
  });
  std::uint32_t s = design.signal(0);
  std::vector<std::uint32_t> drivers = design.resolved(s, 2, resolution);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drivers[0], 3, 5 * NS, 0);
      api::schedule_transaction(drivers[1], 4, 5 * NS, 0);
      api::schedule_transaction(drivers[1], 4, 8 * NS, 0);
    }
    return suspend_forever();
  });
  monitor(design, log, s, "s");
  Kernel& kernel = design.start();
  EXPECT_EQ(calls, 1);  // initialisation resolves the initial driving values
  calls = 0;
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"5ns+0 s=7"}));
  // Once at 5 ns; at 8 ns the driver is active without a change: only the activity prefix runs.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(kernel.signals[0].active_time, 8 * NS);
}

// The cycles that follow one another within the loop over the ready list run their net updates as the
// step's loop would: the resolution function runs with no process current, and the processes after it in
// their own context, each cycle at its own time.
TEST(RunCycle, ChainedCyclesResolveOutsideTheProcessContext) {
  TestDesign design;
  std::vector<std::string> log;
  std::vector<std::uint32_t> callers;
  std::uint32_t resolution = design.function([&](const FunctionCall& call) {
    callers.push_back(api::current().process_id);
    call.results[0] = call.arguments[0] + call.arguments[1];
    return true;
  });
  std::uint32_t s = design.signal(0);
  std::vector<std::uint32_t> drivers = design.resolved(s, 2, resolution);
  design.process([&](ProcessRun& run) {
    if (run.step == 3) return suspend_forever();
    api::schedule_transaction(drivers[run.step % 2], run.step + 1, now() + NS, 0);
    return suspend_for(NS);
  });
  monitor(design, log, s, "s");
  Kernel& kernel = design.start();
  callers.clear();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0 s=1", "2ns+0 s=3", "3ns+0 s=5"}));
  EXPECT_EQ(callers, (std::vector<std::uint32_t>(3, 0)));
}

// Two drivers of a resolved signal (the sum of the sources plus 100 per source) that null transactions
// disconnect one after the other; a value reconnects the first.
std::vector<std::string> disconnections(bool register_kind) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t resolution = design.function([](const FunctionCall& call) {
    std::uint64_t sum = 100 * call.arguments.size();
    for (std::uint64_t word : call.arguments) sum += word;
    call.results[0] = sum;
    return true;
  });
  std::uint32_t s = design.signal(0);
  std::vector<std::uint32_t> drivers = design.resolved(s, 2, resolution, register_kind);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drivers[0], 3, 1 * NS, 0);
      api::schedule_transaction(drivers[1], 4, 1 * NS, 0);
      api::schedule_null(drivers[0], 5 * NS, 0);
      api::schedule_null(drivers[1], 6 * NS, 0);
      api::schedule_transaction(drivers[0], 3, 9 * NS, 0);
    }
    return suspend_forever();
  });
  monitor(design, log, s, "s");
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  return log;
}

TEST(RunCycle, NullTransactionsDisconnectDriversFromTheResolution) {
  EXPECT_EQ(disconnections(false),
            (std::vector<std::string>{"1ns+0 s=207", "5ns+0 s=104", "6ns+0 s=0", "9ns+0 s=103"}));
  // A register calls no resolution without a connected driver and keeps its value.
  EXPECT_EQ(disconnections(true), (std::vector<std::string>{"1ns+0 s=207", "5ns+0 s=104", "9ns+0 s=103"}));
}

TEST(RunCycle, StopsAndErrorsDuringANetUpdateFinishTheRun) {
  for (bool fail : {false, true}) {
    TestDesign design;
    std::uint32_t resolution = design.function([fail](const FunctionCall& call) {
      if (call.arguments[0] == 0) return true;  // initialisation
      if (fail) {
        api::raise_error(0, "resolution failed");
        return false;
      }
      api::env_control(false, 5);  // a stop cannot take effect in the middle of a net update
      return true;
    });
    std::uint32_t s = design.signal(0);
    std::uint32_t driver = design.resolved(s, 1, resolution)[0];
    design.process([&](ProcessRun&) {
      api::schedule_transaction(driver, 1, 1 * NS, 0);
      return suspend_forever();
    });
    EXPECT_EQ(run_cycle(design.start(), std::nullopt), (StepResult{RunStatus::Finished, fail ? 1u : 5u}));
    EXPECT_EQ(design.errors,
              fail ? std::vector<std::string>{"resolution failed"} : std::vector<std::string>{});
  }
}

TEST(RunCycle, ForcesAndReleasesApplyAtTheNextNetUpdate) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t resolution = design.function([](const FunctionCall& call) {
    call.results[0] = call.arguments[0];
    return true;
  });
  std::uint32_t s = design.signal(0);
  std::uint32_t driver = design.resolved(s, 1, resolution)[0];
  design.process([&](ProcessRun& run) {
    switch (run.step) {
      case 0:
        api::schedule_transaction(driver, 1, 1 * NS, 0);
        return suspend_for(2 * NS);
      case 1:
        api::schedule_force(s, 0, true, 9);  // force s to 9 at 2 ns
        api::schedule_transaction(driver, 2, 3 * NS, 0);
        return suspend_for(2 * NS);
      case 2:
        api::schedule_force(s, 0, false, 0);  // release at 4 ns: back to the driving value 2
        return suspend_forever();
      default:
        return suspend_forever();
    }
  });
  monitor(design, log, s, "s");
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0 s=1", "2ns+1 s=9", "4ns+1 s=2"}));
}

// A direct signal whose net keeps no tape, its driver starting from another value, then forced and released:
// the same with the module's leaf and driver tables kept, and with the kernel freeing them once copied.
class ReleasedInputs : public ::testing::TestWithParam<KernelInputs> {};

TEST_P(ReleasedInputs, ADirectSignalIsForcedAndReleased) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(0);
  std::uint32_t driver = design.direct_driver(s);
  design.module().drivers.back().initial = 5;
  design.net_of(s).direct_driver = driver;
  design.process([&](ProcessRun& run) {
    switch (run.step) {
      case 0:
        api::schedule_transaction(driver, 1, 1 * NS, 0);
        return suspend_for(2 * NS);
      case 1:
        api::schedule_force(s, 0, true, 9);
        return suspend_for(2 * NS);
      case 2:
        api::schedule_force(s, 0, false, 0);
        return suspend_forever();
      default:
        return suspend_forever();
    }
  });
  monitor(design, log, s, "s");
  Kernel& kernel = design.start(std::nullopt, GetParam());
  const bool released = GetParam() == KernelInputs::Released;
  EXPECT_EQ(design.module().drivers.capacity() == 0, released);
  EXPECT_EQ(design.module().leaves.capacity() == 0, released);
  EXPECT_EQ(kernel.signals[module::index_of(s)].value, 5u);
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0 s=1", "2ns+1 s=9", "4ns+1 s=1"}));
}

INSTANTIATE_TEST_SUITE_P(RunCycle, ReleasedInputs,
                         ::testing::Values(KernelInputs::Kept, KernelInputs::Released));

TEST(RunCycle, RepeatedForcesInOneCycleListTheSignalOnceAndTheLastWins) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t resolution = design.function([](const FunctionCall& call) {
    call.results[0] = call.arguments[0];
    return true;
  });
  std::uint32_t s = design.signal(0);
  design.resolved(s, 1, resolution);
  design.process([&](ProcessRun& run) {
    if (run.step != 0) return suspend_forever();
    for (std::uint64_t i = 1; i <= 1000; ++i) api::schedule_force(s, 0, true, i);
    EXPECT_EQ(api::current().kernel->force_list.size(), 1u);
    return suspend_forever();
  });
  monitor(design, log, s, "s");
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+1 s=1000"}));
}

TEST(RunCycle, SignalAttributes) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(0);
  std::uint32_t driver = design.direct_driver(s);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      // 'LAST_EVENT and 'LAST_ACTIVE of a signal that never changed are TIME'HIGH.
      EXPECT_EQ(api::signal_property(2, s), static_cast<std::uint64_t>(TIME_HIGH));
      EXPECT_EQ(api::signal_property(3, s), static_cast<std::uint64_t>(TIME_HIGH));
      api::schedule_transaction(driver, 1, 2 * NS, 0);
      api::schedule_transaction(driver, 1, 4 * NS, 0);
      return suspend_for(2 * NS);
    }
    // value, last_value, last_event, last_active, event, active
    std::string line = position();
    for (std::uint8_t property = 0; property < 6; ++property)
      line +=
          " " + std::to_string(api::signal_property(property, s) / (property == 2 || property == 3 ? NS : 1));
    log.push_back(line);
    return run.step < 3 ? suspend_for(2 * NS) : suspend_forever();
  });
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"2ns+0 1 0 0 0 1 1", "4ns+0 1 0 2 0 0 1", "6ns+0 1 0 4 2 0 0"}));
}

TEST(RunCycle, ImplicitSignals) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(0);
  std::uint32_t driver = design.direct_driver(s);
  // s'STABLE(3 ns), s'TRANSACTION, s'DELAYED(1 ns).
  std::uint32_t stable = design.signal(1);
  std::uint32_t stable_driver = design.timeout_driver(stable);
  std::uint32_t transaction = design.signal(0);
  std::uint32_t delayed = design.signal(0);
  std::uint32_t delayed_driver = design.net_driver(delayed, 0);
  // s gets a net fed by its driver; the implicit signals' programs join that net, after s's own.
  module::DriverDescriptor& d = design.module().drivers[module::index_of(driver)];
  d.direct.reset();
  d.net_id = design.module().leaves[module::index_of(s)].net_id;
  std::vector<module::NetInstruction> tape;
  tape.emplace_back(module::net::SetActiveIf{s, {{module::ActivitySource::Kind::Driver, driver}}});
  tape.emplace_back(module::net::SetDrivingFromDriver{s, driver});
  tape.emplace_back(module::net::SetEffectiveFromDriving{s});
  tape.emplace_back(std::make_unique<module::net::ImplicitTimeout>(
      module::net::ImplicitTimeout{stable, {s}, stable_driver, 3 * NS, module::Gate::Event}));
  tape.emplace_back(module::net::TransactionToggle{transaction, {s}});
  tape.emplace_back(module::net::SetDrivingFromDriver{delayed, delayed_driver});
  tape.emplace_back(module::net::SetEffectiveFromDriving{delayed});
  tape.emplace_back(std::make_unique<module::net::ScheduleDelayed>(
      module::net::ScheduleDelayed{{s}, {delayed_driver}, 1 * NS}));
  design.module().tapes.place(design.net_of(s), tape);
  std::uint32_t delayed_net = design.module().leaves[module::index_of(s)].net_id;
  design.module().drivers[module::index_of(stable_driver)].net_id = delayed_net;
  design.module().drivers[module::index_of(delayed_driver)].net_id = delayed_net;
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(driver, 1, 10 * NS, 0);
      api::schedule_transaction(driver, 1, 11 * NS, 0);  // active without an event
    }
    return suspend_forever();
  });
  monitor(design, log, stable, "stable");
  monitor(design, log, transaction, "transaction");
  monitor(design, log, delayed, "delayed");
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"10ns+0 stable=0", "10ns+0 transaction=1", "11ns+0 transaction=0",
                                           "11ns+0 delayed=1", "13ns+0 stable=1"}));
}

TEST(RunCycle, PostponedProcessesRunAfterTheLastDelta) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(0);
  std::uint32_t driver = design.direct_driver(s);
  design.process([&](ProcessRun& run) {
    log.push_back(position() + " ordinary");
    if (run.step < 2) api::schedule_transaction(driver, run.step + 1, now(), 0);
    return suspend_on({s});
  });
  design.process(
      [&](ProcessRun&) {
        log.push_back(position() + " postponed");
        return suspend_on({s});
      },
      true);
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0 ordinary", "0ns+0 postponed", "0ns+1 ordinary",
                                           "0ns+2 ordinary", "0ns+2 postponed"}));
}

// A postponed process that stops leaves itself and those behind it to the resumed step, which runs them
// at the same time before time advances.
TEST(RunCycle, AStopInThePostponedPhaseResumesIt) {
  TestDesign design;
  std::vector<std::string> log;
  design.process(
      [&](ProcessRun& run) {
        log.push_back(position() + " x step " + std::to_string(run.step));
        return run.step == 0 ? suspend_for(NS) : suspend_forever();
      },
      true);
  // Its timeout at 1 ns wakes it before x.
  design.process(
      [&](ProcessRun& run) {
        log.push_back(position() + " y step " + std::to_string(run.step));
        if (run.step == 1) {
          api::env_control(false, 2);
          return ProcessOutcome::Stopped;
        }
        return run.step < 3 ? suspend_for(NS) : suspend_forever();
      },
      true);
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Stopped, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0 x step 0", "0ns+0 y step 0", "1ns+0 y step 1"}));
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0 x step 0", "0ns+0 y step 0", "1ns+0 y step 1",
                                           "1ns+0 y step 2", "1ns+0 x step 1", "2ns+0 y step 3"}));
}

TEST(RunCycle, APostponedProcessMayNotTriggerADelta) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t driver = design.direct_driver(s);
  design.process(
      [&](ProcessRun& run) {
        if (run.step == 0) return suspend_for(1 * NS);  // initialisation itself is not checked
        api::schedule_transaction(driver, 1, now(), 0);
        return suspend_forever();
      },
      true);
  EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 1}));
  EXPECT_EQ(design.errors, (std::vector<std::string>{"postponed process execution triggered a delta cycle"}));
}

TEST(RunCycle, WakeUpOrderTimeoutsThenSignalsStaticBeforeDynamic) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_b, 1, 5 * NS, 0);
      api::schedule_transaction(drive_a, 1, 5 * NS, 0);
    }
    return suspend_forever();
  });
  // Each logs its name when woken, then waits forever.
  auto named = [&](std::string name, std::function<ProcessOutcome()> suspend) {
    return [&log, name, suspend](ProcessRun& run) {
      if (run.step > 0) log.push_back(name);
      return run.step == 0 ? suspend() : suspend_forever();
    };
  };
  std::uint32_t dynamic_b = design.process(named("dynamic b", [&] { return suspend_on({b}); }));
  std::uint32_t static_a = design.process(named("static a", [&] { return suspend_on({}, 7); }));
  design.process(named("timeout", [&] { return suspend_for(5 * NS); }));
  std::uint32_t dynamic_a = design.process(named("dynamic a", [&] { return suspend_on({a}); }));
  design.watch(a, {static_a, 7, 0});
  (void)dynamic_b;
  (void)dynamic_a;
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  // Signals in event order (b matured first: the delta list runs last entry first, the time list earliest
  // first, equal times in any order) are not fixed here, so only the rule within each signal is checked.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "timeout");
  auto at = [&](const std::string& name) { return std::find(log.begin(), log.end(), name) - log.begin(); };
  EXPECT_LT(at("static a"), at("dynamic a"));
}

// A signal with one driver and static watchers alone wakes them as it matures while no event is listed
// before it in the cycle; after a listed event (here of a signal with a dynamic watcher) its event is
// listed too, so that the watchers wake in the order of the events.
std::vector<std::string> wake_order(bool plain_first) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t plain = design.signal(0);
  std::uint32_t listed = design.signal(0);
  std::uint32_t drive_plain = design.direct_driver(plain);
  std::uint32_t drive_listed = design.direct_driver(listed);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      // The delta list matures its last entry first.
      api::schedule_transaction(plain_first ? drive_listed : drive_plain, 1, 0, 0);
      api::schedule_transaction(plain_first ? drive_plain : drive_listed, 1, 0, 0);
    }
    return suspend_forever();
  });
  auto named = [&log](std::string name, std::function<ProcessOutcome()> suspend) {
    return [&log, name, suspend](ProcessRun& run) {
      if (run.step > 0) log.push_back(position() + " " + name);
      return run.step == 0 ? suspend() : suspend_forever();
    };
  };
  design.process(named("dynamic", [&] { return suspend_on({listed}); }));
  std::uint32_t watcher = design.process(named("static", [&] { return suspend_on({}, 3); }));
  design.watch(plain, {watcher, 3, 0});
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  return log;
}

TEST(RunCycle, AOneDriverSignalWakesItsWatchersAtOnceOnlyBeforeAnyListedEvent) {
  EXPECT_EQ(wake_order(true), (std::vector<std::string>{"0ns+1 static", "0ns+1 dynamic"}));
  EXPECT_EQ(wake_order(false), (std::vector<std::string>{"0ns+1 dynamic", "0ns+1 static"}));
}

// The static watchers of a signal wake in their list's order, into the ready list of each: a signal whose
// watchers all run in the cycle takes them in one walk, one with a postponed watcher the general way.
TEST(RunCycle, StaticWatchersWakeInListOrderIntoTheirReadyLists) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t plain = design.signal(0);
  std::uint32_t mixed = design.signal(0);
  std::uint32_t drive_plain = design.direct_driver(plain);
  std::uint32_t drive_mixed = design.direct_driver(mixed);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_plain, 1, 5 * NS, 0);
      api::schedule_transaction(drive_mixed, 1, 7 * NS, 0);
    }
    return suspend_forever();
  });
  auto named = [&](std::string name) {
    return [&log, name](ProcessRun& run) {
      if (run.step > 0) log.push_back(position() + " " + name);
      return suspend_on({}, 3);
    };
  };
  std::uint32_t first = design.process(named("first"));
  std::uint32_t late = design.process(named("postponed"), true);
  std::uint32_t second = design.process(named("second"));
  // Listed against the process order, which the wake keeps.
  design.watch(plain, {second, 3, 0});
  design.watch(plain, {first, 3, 0});
  design.watch(mixed, {late, 3, 0});
  design.watch(mixed, {second, 3, 0});
  design.watch(mixed, {first, 3, 0});
  Kernel& kernel = design.start();
  EXPECT_NE(kernel.signals[module::index_of(plain)].flags & SignalState::READY_WATCHERS, 0);
  EXPECT_EQ(kernel.signals[module::index_of(mixed)].flags & SignalState::READY_WATCHERS, 0);
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"5ns+0 second", "5ns+0 first", "7ns+0 second", "7ns+0 first",
                                           "7ns+0 postponed"}));
}

TEST(RunCycle, StaleTimeoutsAreSkipped) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) api::schedule_transaction(drive_a, 1, 3 * NS, 0);
    return suspend_forever();
  });
  design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position());
    if (run.step == 0) return suspend_for(10 * NS, {a, b});
    return suspend_forever();
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"3ns+0"}));
  EXPECT_EQ(kernel.now, 3 * NS);  // no cycle at 10 ns
}

// A timeout left stale by an earlier wake is the earliest entry: time goes on to the live one after it.
TEST(RunCycle, AStaleEarliestTimeoutLeavesTheNextTimeToTheLiveOneAfterIt) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) api::schedule_transaction(drive_a, 1, NS, 0);
    return suspend_forever();
  });
  design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position());
    if (run.step == 0) return suspend_for(2 * NS, {a});
    return run.step == 1 ? suspend_for(5 * NS) : suspend_forever();
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0", "6ns+0"}));
  EXPECT_EQ(kernel.cycle, 2u);  // none at 2 ns
}

// A watchdog woken by events long before its timeout leaves stale entries, which are pruned as they pile
// up: the timeout list stays short, and the watchdog's last wait still times out at its time, as does a
// second process's timeout listed before all of them.
TEST(RunCycle, TimeoutsOfWaitsEndedByEventsArePrunedAndTheLiveOnesStay) {
  TestDesign design;
  std::vector<std::string> log;
  std::size_t longest = 0;
  std::uint32_t a = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  design.process([&](ProcessRun& run) {
    const WakeList& timeouts = api::current().kernel->process_wakes;
    longest = std::max<std::size_t>(longest, timeouts.time.size() + timeouts.heap.size());
    if (run.step == 1000) return suspend_forever();
    api::schedule_transaction(drive_a, run.step % 2 == 0 ? 1 : 0, now() + NS, 0);
    return suspend_for(NS);
  });
  design.process([&](ProcessRun& run) {
    if (run.step == 1) log.push_back("long " + position());
    return run.step == 0 ? suspend_for(5000 * NS) : suspend_forever();
  });
  design.process([&](ProcessRun&) {
    if (now() > 1001 * NS) log.push_back("watchdog " + position());
    return now() > 1001 * NS ? suspend_forever() : suspend_for(1000 * NS, {a});
  });
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"watchdog 2000ns+0", "long 5000ns+0"}));
  EXPECT_LE(longest, 2 * WakeList::PRUNE_FLOOR);
}

TEST(RunCycle, TimeoutsWaitForTheirTimeThroughCyclesOfUnwatchedEvents) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  // a changes at 0 ns+1 and 2 ns, and no process watches it.
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_a, 1, now(), 0);
      api::schedule_waveform(drive_a, std::vector<ScalarTransaction>{{2 * NS, 2}}, 0);
    }
    return suspend_forever();
  });
  design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " a=" + std::to_string(value_of(a)));
    return run.step < 2 ? suspend_for(run.step == 0 ? 10 * NS : 0) : suspend_forever();
  });
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"10ns+0 a=2", "10ns+1 a=2"}));
}

TEST(RunCycle, AStaleFirstDeltaEntryLeavesTheNextTimeToTheLaterTransaction) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  // The zero-delay transaction is rejected by the inertial one at 5 ns, so its delta entry is stale.
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_a, 1, now(), 0);
      api::schedule_transaction(drive_a, 2, now() + 5 * NS, 5 * NS);
    }
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"5ns+0 a=2"}));
  EXPECT_EQ(kernel.cycle, 1u);
}

TEST(RunCycle, TimeAdvancesToTheEarliestLiveEntryOfEitherList) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  // The transaction at 5 ns is replaced by the one at 3 ns, which leaves its entry stale.
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_a, 5, 5 * NS, 5 * NS);
      api::schedule_transaction(drive_a, 3, 3 * NS, 3 * NS);
    }
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  // Timeouts before, between and after the transactions.
  design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " timeout");
    if (run.step == 0) return suspend_for(2 * NS);
    return run.step == 1 ? suspend_for(2 * NS) : suspend_forever();
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"2ns+0 timeout", "3ns+0 a=3", "4ns+0 timeout"}));
  EXPECT_EQ(kernel.now, 4 * NS);  // no cycle at 5 ns
}

// The first cycle at a time takes the transactions and timeouts listed for it earlier; the delta cycles
// after it take those scheduled at the time itself, leaving the later ones for their time.
TEST(RunCycle, TheFirstCycleAtATimeTakesItsListedEntriesAndTheDeltasTheirOwn) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " p");
    switch (run.step) {
      case 0:
        // Two transactions and a timeout at 2 ns.
        api::schedule_transaction(drive_a, 1, 2 * NS, 0);
        api::schedule_transaction(drive_b, 1, 2 * NS, 0);
        return suspend_for(2 * NS);
      case 1:
        // At 2 ns: one transaction now, one a nanosecond later, and a timeout now.
        api::schedule_transaction(drive_a, 2, now(), 0);
        api::schedule_transaction(drive_b, 2, now() + NS, 0);
        return suspend_for(0);
      case 2:
        api::schedule_transaction(drive_a, 3, now() + NS, 0);
        return suspend_for(NS);
      default:
        return suspend_forever();
    }
  });
  monitor(design, log, a, "a");
  monitor(design, log, b, "b");
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"2ns+0 p", "2ns+0 b=1", "2ns+0 a=1", "2ns+1 p", "2ns+1 a=2",
                                           "3ns+0 p", "3ns+0 a=3", "3ns+0 b=2"}));
  EXPECT_EQ(kernel.now, 3 * NS);
  EXPECT_EQ(kernel.delta, 0u);
}

// Of three transactions listed for 2 ns, the middle one is replaced by one at 3 ns: the other two mature
// in the cycle at 2 ns, past its stale entry, and the replacement in its own cycle.
TEST(RunCycle, TransactionsAtATimeMatureTogetherPastAStaleOne) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t c = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  std::uint32_t drive_c = design.direct_driver(c);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_a, 1, 2 * NS, 0);
      api::schedule_transaction(drive_b, 1, 2 * NS, 0);
      api::schedule_transaction(drive_c, 1, 2 * NS, 0);
      return suspend_for(NS);
    }
    if (run.step == 1) api::schedule_transaction(drive_b, 2, 3 * NS, 2 * NS);
    return suspend_forever();
  });
  monitor(design, log, a, "a");
  monitor(design, log, b, "b");
  monitor(design, log, c, "c");
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  // The entries of one time mature from the last listed, as the wake-up then lists their watchers.
  EXPECT_EQ(log, (std::vector<std::string>{"2ns+0 c=1", "2ns+0 a=1", "3ns+0 b=2"}));
  EXPECT_EQ(kernel.cycle, 3u);  // at 1, 2 and 3 ns
}

// A step resumed at 10 ns with a deadline before that time runs the process left in its ready list and no
// cycle after it: the delta cycle that the process schedules waits for the next step.
TEST(RunCycle, AStepWithADeadlineInThePastRunsNoCycle) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(0);
  std::uint32_t drive = design.direct_driver(s);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(10 * NS);
    log.push_back(position() + " assign");
    api::schedule_transaction(drive, 1, now(), 0);
    return suspend_forever();
  });
  // Its timeout, listed after the other's, wakes it first; it runs again as the step resumes.
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(10 * NS);
    if (run.step == 2) return suspend_forever();
    log.push_back(position() + " stop");
    api::env_control(false, 0);
    return ProcessOutcome::Stopped;
  });
  monitor(design, log, s, "s");
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Stopped, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"10ns+0 stop"}));
  EXPECT_EQ(run_cycle(kernel, 5 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 5 * NS);
  EXPECT_EQ(log, (std::vector<std::string>{"10ns+0 stop", "10ns+0 assign"}));
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"10ns+0 stop", "10ns+0 assign", "10ns+1 s=1"}));
}

// A clock that its own driver toggles every 5 ns stops at each deadline, a cycle at the deadline itself
// running, and goes on from there in the next step.
TEST(RunCycle, ADriverClockStopsAtEachDeadline) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clock = design.signal(0);
  std::uint32_t drive = design.direct_driver(clock);
  design.process([&](ProcessRun&) {
    api::schedule_transaction(drive, 1 - value_of(clock), now() + 5 * NS, 5 * NS);
    return suspend_on({clock});
  });
  monitor(design, log, clock, "clock");
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, 12 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 12 * NS);
  EXPECT_EQ(log, (std::vector<std::string>{"5ns+0 clock=1", "10ns+0 clock=0"}));
  EXPECT_EQ(run_cycle(kernel, 20 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 20 * NS);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log.back(), "20ns+0 clock=0");
}

// A clock that waits 5 ns between its assignments stops at each deadline too, a timeout at the deadline
// itself waking in that step.
TEST(RunCycle, AWaitingClockStopsAtEachDeadline) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clock = design.signal(0);
  std::uint32_t drive = design.direct_driver(clock);
  design.process([&](ProcessRun&) {
    api::schedule_transaction(drive, 1 - value_of(clock), now(), 0);
    return suspend_for(5 * NS);
  });
  monitor(design, log, clock, "clock");
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, 12 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 12 * NS);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+1 clock=1", "5ns+1 clock=0", "10ns+1 clock=1"}));
  EXPECT_EQ(kernel.cycle, 5u);
  EXPECT_EQ(run_cycle(kernel, 15 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 15 * NS);
  EXPECT_EQ(log.back(), "15ns+1 clock=0");
  EXPECT_EQ(kernel.cycle, 7u);
}

// Timeouts come due at their time past the stale entries of processes that woke before: a stale entry
// alone makes no cycle, one beside a live timeout is skipped, and a timeout at the time of a transaction
// wakes in its cycle, its process seeing the new value and waking once though its signal changes.
TEST(RunCycle, TimeoutsWakePastStaleEntriesAndBesideTransactions) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(0);
  std::uint32_t u = design.signal(0);
  std::uint32_t drive_s = design.direct_driver(s);
  std::uint32_t drive_u = design.direct_driver(u);
  auto logged = [&](const char* name) {
    log.push_back(position() + " " + name + " s=" + std::to_string(value_of(s)));
  };
  design.process([&](ProcessRun& run) {
    if (run.step > 0) {
      logged("p0");
      return suspend_forever();
    }
    api::schedule_transaction(drive_s, 1, 3 * NS, 0);
    api::schedule_transaction(drive_u, 1, NS, 0);
    return suspend_for(3 * NS);
  });
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(3 * NS, {s});
    logged("p1");
    return run.step == 1 ? suspend_for(2 * NS) : suspend_forever();
  });
  // Woken at 1 ns, before its timeouts at 2 and 4 ns.
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(2 * NS, {u});
    logged("p2");
    return suspend_forever();
  });
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(4 * NS, {u});
    logged("p3");
    return run.step == 1 ? suspend_for(5 * NS) : suspend_forever();
  });
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(4 * NS);
    logged("p4");
    return suspend_forever();
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0 p2 s=0", "1ns+0 p3 s=0", "3ns+0 p1 s=1", "3ns+0 p0 s=1",
                                           "4ns+0 p4 s=1", "5ns+0 p1 s=1", "6ns+0 p3 s=1"}));
  EXPECT_EQ(kernel.cycle, 5u);  // at 1, 3, 4, 5 and 6 ns
}

// A signal that drives its own inverse with no delay keeps time from advancing: the run ends after the last
// delta cycle allowed, with an error.
TEST(RunCycle, AZeroDelayLoopEndsAtTheDeltaLimit) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t drive = design.direct_driver(s);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(2 * NS);
    api::schedule_transaction(drive, 1 - value_of(s), now(), 0);
    return suspend_on({s});
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel), (StepResult{RunStatus::Finished, 1}));
  EXPECT_EQ(kernel.now, 2 * NS);
  EXPECT_EQ(kernel.delta, 100000u);
  ASSERT_EQ(design.errors.size(), 1u);
  EXPECT_TRUE(design.errors[0].starts_with("time does not advance: the design has run 100000 delta cycles"))
      << design.errors[0];
}

// The same loop on a static wait, whose delta cycles run in line up to the last one before the limit.
TEST(RunCycle, AZeroDelayLoopOnAStaticWaitEndsAtTheDeltaLimit) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t drive = design.direct_driver(s);
  std::uint32_t loop = design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(2 * NS);
    api::schedule_transaction(drive, 1 - value_of(s), now(), 0);
    return suspend_on({}, 2);
  });
  design.watch(s, {loop, 2, 0});
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel), (StepResult{RunStatus::Finished, 1}));
  EXPECT_EQ(kernel.now, 2 * NS);
  EXPECT_EQ(kernel.delta, 100000u);
  ASSERT_EQ(design.errors.size(), 1u);
  EXPECT_TRUE(design.errors[0].starts_with("time does not advance: the design has run 100000 delta cycles"))
      << design.errors[0];
}

// Starts the design and runs it to its end, with an observer attached when asked (which sends every cycle
// through the general loop).
Kernel& run_observed_or_not(TestDesign& design, bool observer) {
  Kernel& kernel = design.start();
  if (observer)
    set_event_buffer(kernel,
                     std::make_unique<observer::EventBuffer>(std::make_shared<std::atomic<bool>>(false)));
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  return kernel;
}

// A design of static waits and direct drivers, whose cycles the kernel chains in line, run alone or with an
// observer attached, which sends every cycle through the general loop: a clock, a counter driven in
// zero-delay cycles at the clock's rising edges and given its own value at the falling ones (a transaction
// without an event), a monitor of the count listed at one wait that waits at another for a timeout alone, and
// a process whose timeout an event ends, which leaves a stale entry at an earlier time than its next one.
// The log of positions and signal attributes, and the last cycle.
std::pair<std::vector<std::string>, std::uint64_t> static_wait_cycles(bool observer) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clk = design.signal(0);
  std::uint32_t count = design.signal(0);
  std::uint32_t drive_clk = design.direct_driver(clk);
  std::uint32_t drive_count = design.direct_driver(count);
  auto since = [](std::uint64_t time) {
    return time == static_cast<std::uint64_t>(TIME_HIGH) ? std::string("never") : std::to_string(time / NS);
  };
  auto attributes = [&](const char* name, std::uint32_t signal) {
    return std::string(" ") + name + "=" + std::to_string(value_of(signal)) +
           " last=" + std::to_string(api::signal_property(1, signal)) +
           " active=" + std::to_string(api::signal_property(5, signal)) +
           " last_active=" + since(api::signal_property(3, signal));
  };
  std::uint32_t clock = design.process([&](ProcessRun& run) {
    if (run.step < 8) api::schedule_transaction(drive_clk, 1 - value_of(clk), now() + 5 * NS, 0);
    return suspend_on({}, 2);
  });
  std::uint32_t counter = design.process([&](ProcessRun& run) {
    if (run.step > 0) {
      log.push_back(position() + " counter" + attributes("count", count));
      api::schedule_transaction(drive_count, value_of(count) + value_of(clk), now(), 0);
    }
    return suspend_on({}, 2);
  });
  std::uint32_t monitor = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " monitor" + attributes("count", count));
    return run.step % 2 == 0 ? suspend_on({}, 3) : suspend_for(7 * NS, {}, 4);
  });
  std::uint32_t stale = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " stale" + attributes("clk", clk));
    if (run.step == 0) return suspend_for(12 * NS, {}, 5);
    return run.step == 1 ? suspend_for(8 * NS, {}, 6) : suspend_forever();
  });
  design.watch(clk, {clock, 2, 0});
  design.watch(clk, {counter, 2, 0});
  design.watch(clk, {stale, 5, 0});
  design.watch(count, {monitor, 3, 0});
  Kernel& kernel = run_observed_or_not(design, observer);
  return {log, kernel.cycle};
}

TEST(RunCycle, CyclesOfStaticWaitsRunInLineAsTheGeneralLoopRunsThem) {
  auto [log, cycles] = static_wait_cycles(false);
  EXPECT_EQ(static_wait_cycles(true), std::make_pair(log, cycles));
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log[0], "5ns+0 counter count=0 last=0 active=0 last_active=never");
  EXPECT_EQ(log[1], "5ns+0 stale clk=1 last=0 active=1 last_active=0");
  EXPECT_EQ(log[2], "5ns+1 monitor count=1 last=0 active=1 last_active=0");
  EXPECT_EQ(log[3], "10ns+0 counter count=1 last=0 active=0 last_active=5");
  EXPECT_EQ(log[4], "12ns+0 monitor count=1 last=0 active=0 last_active=2");
}

// Cycles that wake no process, chained in line after the list of a process that waits 8 ns, run alone or with
// an observer attached (every cycle in the general loop): in turn, an unwatched zero-delay transaction
// followed by a transaction alone at its time that wakes only a postponed process, which runs before time
// advances, or followed by a time list of two entries to sort. The log and the last cycle.
std::pair<std::vector<std::string>, std::uint64_t> idle_cycles(bool observer) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t u = design.signal(0);
  std::uint32_t v = design.signal(0);
  std::uint32_t w = design.signal(0);
  std::uint32_t x = design.signal(0);
  std::uint32_t drive_u = design.direct_driver(u);
  std::uint32_t drive_v = design.direct_driver(v);
  std::uint32_t drive_w = design.direct_driver(w);
  std::uint32_t drive_x = design.direct_driver(x);
  auto values = [&] {
    std::string text;
    for (std::uint32_t s : {u, v, w, x})
      text += " " + std::to_string(value_of(s)) + "/" + std::to_string(api::signal_property(1, s));
    return text;
  };
  design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " driver" + values());
    if (run.step == 5) return suspend_forever();
    const Time t = now();
    api::schedule_transaction(drive_u, 1 - value_of(u), t, 0);
    if (run.step % 2 == 0) {
      api::schedule_transaction(drive_x, 1 - value_of(x), t + 6 * NS, 0);
    } else {
      // The later one last, so that the list is out of order.
      api::schedule_transaction(drive_w, 1 - value_of(w), t + 2 * NS, 0);
      api::schedule_transaction(drive_v, 1 - value_of(v), t + 3 * NS, 0);
    }
    return suspend_for(8 * NS, {}, 2);
  });
  std::uint32_t postponed = design.process(
      [&](ProcessRun& run) {
        if (run.step > 0) log.push_back(position() + " postponed" + values());
        return suspend_on({}, 3);
      },
      true);
  design.watch(x, {postponed, 3, 0});
  Kernel& kernel = run_observed_or_not(design, observer);
  return {log, kernel.cycle};
}

TEST(RunCycle, IdleCyclesRunInLineAsTheGeneralLoopRunsThem) {
  auto [log, cycles] = idle_cycles(false);
  EXPECT_EQ(idle_cycles(true), std::make_pair(log, cycles));
  EXPECT_EQ(log, (std::vector<std::string>{
                     "6ns+0 postponed 1/0 0/0 0/0 1/0",
                     "8ns+0 driver 1/0 0/0 0/0 1/0",
                     "16ns+0 driver 0/1 1/0 1/0 1/0",
                     "22ns+0 postponed 1/0 1/0 1/0 0/1",
                     "24ns+0 driver 1/0 1/0 1/0 0/1",
                     "32ns+0 driver 0/1 0/1 0/1 0/1",
                     "38ns+0 postponed 1/0 0/1 0/1 1/0",
                     "40ns+0 driver 1/0 0/1 0/1 1/0",
                 }));
}

// A counter of a clock's edges that waits for 0 ns after each, in the delta cycle in which the count it
// drives changes too, beside a monitor of the count, run alone or with an observer attached (every cycle in
// the general loop). The log, the last cycle and whether a timeout was left marked as due.
struct ZeroTimeouts {
  std::vector<std::string> log;
  std::uint64_t cycles = 0;
  bool marked = false;
  friend bool operator==(const ZeroTimeouts&, const ZeroTimeouts&) = default;
};

ZeroTimeouts zero_timeout_cycles(bool observer) {
  TestDesign design;
  ZeroTimeouts result;
  std::uint32_t clk = design.signal(0);
  std::uint32_t count = design.signal(0);
  std::uint32_t drive_clk = design.direct_driver(clk);
  std::uint32_t drive_count = design.direct_driver(count);
  std::uint32_t clock = design.process([&](ProcessRun& run) {
    if (run.step < 3) api::schedule_transaction(drive_clk, 1 - value_of(clk), now() + 5 * NS, 0);
    return suspend_on({}, 2);
  });
  std::uint32_t counter = design.process([&](ProcessRun& run) {
    if (run.step > 0) result.log.push_back(position() + " counter count=" + std::to_string(value_of(count)));
    if (run.step % 2 == 0) return suspend_on({}, 2);
    api::schedule_transaction(drive_count, value_of(count) + 1, now(), 0);
    return suspend_for(0, {}, 3);
  });
  std::uint32_t monitor = design.process([&](ProcessRun& run) {
    if (run.step > 0) result.log.push_back(position() + " monitor count=" + std::to_string(value_of(count)));
    return suspend_on({}, 4);
  });
  design.watch(clk, {clock, 2, 0});
  design.watch(clk, {counter, 2, 0});
  design.watch(count, {monitor, 4, 0});
  Kernel& kernel = run_observed_or_not(design, observer);
  result.cycles = kernel.cycle;
  result.marked = (kernel.rare_work() & Kernel::RARE_DELTA_TIMEOUTS) != 0;
  return result;
}

TEST(RunCycle, ZeroDelayTimeoutsBetweenChainedCyclesWakeAsTheGeneralLoopWakesThem) {
  ZeroTimeouts alone = zero_timeout_cycles(false);
  EXPECT_EQ(zero_timeout_cycles(true), alone);
  EXPECT_FALSE(alone.marked);
  // The timeout and the count's event come due in the same delta cycle: the timeout wakes first.
  EXPECT_EQ(alone.log, (std::vector<std::string>{
                           "5ns+0 counter count=0",
                           "5ns+1 counter count=1",
                           "5ns+1 monitor count=1",
                           "10ns+0 counter count=1",
                           "10ns+1 counter count=2",
                           "10ns+1 monitor count=2",
                           "15ns+0 counter count=2",
                           "15ns+1 counter count=3",
                           "15ns+1 monitor count=3",
                       }));
}

TEST(RunCycle, DynamicSensitivityFollowsEachWait) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  design.process([&](ProcessRun& run) {
    // a at 1, 2 and 4 ns; b at 3 ns.
    if (run.step == 0) {
      for (Time t : {1, 2, 4})
        api::schedule_waveform(drive_a, std::vector<ScalarTransaction>{{t * NS, std::uint64_t(t)}}, 0);
      api::schedule_transaction(drive_b, 1, 3 * NS, 0);
    }
    return suspend_forever();
  });
  // Three processes share a's list; the second listens to a twice and is woken once.
  for (int k = 0; k < 3; ++k) {
    design.process([&log, a, b, k](ProcessRun& run) {
      if (run.step > 0) log.push_back(position() + " p" + std::to_string(k));
      if (k == 1) return suspend_on({a, a});
      // p0 and p2 switch to b after their first wake.
      return run.step == 0 ? suspend_on({a}) : suspend_on({b});
    });
  }
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"1ns+0 p0", "1ns+0 p1", "1ns+0 p2", "2ns+0 p1", "3ns+0 p0",
                                           "3ns+0 p2", "4ns+0 p1"}));
}

// A signal toggled every 2 ns by single transactions of its one direct driver, each alone at its time, and a
// process that waits on it and for 3 ns in turn, run alone or with an observer attached (every cycle in the
// general loop): its events wake the process only while it waits on the signal. The log and the last cycle.
std::pair<std::vector<std::string>, std::uint64_t> dynamically_watched_toggles(bool observer) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t a = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t clock = design.process([&](ProcessRun& run) {
    if (run.step == 5) return suspend_forever();
    api::schedule_transaction(drive_a, 1 - value_of(a), now() + 2 * NS, 0);
    return suspend_on({}, 4);
  });
  design.watch(a, {clock, 4, 0});
  design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " a=" + std::to_string(value_of(a)));
    if (run.step == 5) return suspend_forever();
    return run.step % 2 == 0 ? suspend_on({a}) : suspend_for(3 * NS);
  });
  Kernel& kernel = run_observed_or_not(design, observer);
  return {log, kernel.cycle};
}

TEST(RunCycle, EventsOfAPlainDriverWakeTheDynamicWatchersOfItsSignal) {
  auto [log, cycles] = dynamically_watched_toggles(false);
  EXPECT_EQ(dynamically_watched_toggles(true), std::make_pair(log, cycles));
  EXPECT_EQ(log,
            (std::vector<std::string>{"2ns+0 a=1", "5ns+0 a=0", "6ns+0 a=1", "9ns+0 a=0", "10ns+0 a=1"}));
}

TEST(RunCycle, StaticWatcherGuardsFilterEvents) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clk = design.signal(0);
  std::uint32_t driver = design.direct_driver(clk);
  // Two positions (0 and 1); only the rising change 0 -> 1 (position 1 + (0 + 1) x 2 = 3) is in the set.
  design.module().guard_tables.push_back({2, {std::uint64_t{1} << 3, 0, 0, 0}});
  design.module().guards.push_back({0, module::id_of(0), 0, 0});
  design.process([&](ProcessRun& run) {
    api::schedule_transaction(driver, run.step % 2 == 0 ? 1 : 0, now() + 5 * NS, 0);
    return run.step < 4 ? suspend_on({clk}) : suspend_forever();
  });
  std::uint32_t edge = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position());
    return suspend_on({}, 3);
  });
  design.watch(clk, {edge, 3, module::id_of(0)});
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"5ns+0", "15ns+0", "25ns+0"}));
}

// A process with a wait on each edge of a clock has an entry for each, the one it is not at being skipped:
// the guard read for an entry serves the next ones with the same guard, and no other.
TEST(RunCycle, GuardsOfTheWaitsAProcessIsNotAtLeaveTheNextEntriesTheirOwn) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clk = design.signal(0);
  std::uint32_t driver = design.direct_driver(clk);
  // Rising (0 -> 1, position 3) and falling (1 -> 0, position 0 + (1 + 1) x 2 = 4) edges.
  design.module().guard_tables.push_back({2, {std::uint64_t{1} << 3, 0, 0, 0}});
  design.module().guard_tables.push_back({2, {std::uint64_t{1} << 4, 0, 0, 0}});
  design.module().guards.push_back({0, module::id_of(0), 0, 0});
  design.module().guards.push_back({0, module::id_of(1), 0, 0});
  const std::uint32_t rising = module::id_of(0);
  const std::uint32_t falling = module::id_of(1);
  design.process([&](ProcessRun& run) {
    api::schedule_transaction(driver, run.step % 2 == 0 ? 1 : 0, now() + 5 * NS, 0);
    return run.step < 4 ? suspend_on({clk}) : suspend_forever();
  });
  std::uint32_t both = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " both");
    return suspend_on({}, run.step % 2 == 0 ? 3 : 4);
  });
  std::uint32_t rise = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " rise");
    return suspend_on({}, 3);
  });
  std::uint32_t fall = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " fall");
    return suspend_on({}, 4);
  });
  design.watch(clk, {both, 3, rising});
  design.watch(clk, {both, 4, falling});
  design.watch(clk, {rise, 3, rising});
  design.watch(clk, {fall, 4, falling});
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"5ns+0 both", "5ns+0 rise", "10ns+0 both", "10ns+0 fall",
                                           "15ns+0 both", "15ns+0 rise", "20ns+0 both", "20ns+0 fall",
                                           "25ns+0 both", "25ns+0 rise"}));
}

// Consecutive drivers of a signal with a guarded watcher and of one without, whose transactions come between
// the timeouts of the process that drives them: alone at their time (the plain cycle) and together (the
// general one), each signal's watcher wakes as its guard says.
TEST(RunCycle, AGuardedSignalBesideAnUnguardedOneFiltersOnlyItsOwnEvents) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clk = design.signal(0);
  std::uint32_t d = design.signal(0);
  std::uint32_t drive_clk = design.direct_driver(clk);
  std::uint32_t drive_d = design.direct_driver(d);
  design.module().guard_tables.push_back({2, {std::uint64_t{1} << 3, 0, 0, 0}});
  design.module().guards.push_back({0, module::id_of(0), 0, 0});
  design.process([&](ProcessRun& run) {
    api::schedule_transaction(drive_clk, 1 - value_of(clk), now() + 3 * NS, 0);
    if (run.step % 3 == 0) api::schedule_transaction(drive_d, 1 - value_of(d), now() + 3 * NS, 0);
    return run.step < 6 ? suspend_for(5 * NS, {}, 2) : suspend_forever();
  });
  std::uint32_t edge = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " edge");
    return suspend_on({}, 3);
  });
  std::uint32_t any = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position() + " d=" + std::to_string(value_of(d)));
    return suspend_on({}, 4);
  });
  design.watch(clk, {edge, 3, module::id_of(0)});
  design.watch(d, {any, 4, 0});
  EXPECT_EQ(run_to_end(design.start()).status, RunStatus::Finished);
  // clk rises at 3, 13, 23 and 33 ns and falls at 8, 18 and 28 ns; d changes at 3, 18 and 33 ns.
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"13ns+0 edge", "18ns+0 d=0", "23ns+0 edge", "33ns+0 d=1",
                                           "33ns+0 edge", "3ns+0 d=1", "3ns+0 edge"}));
}

// A clock whose transactions come alone at their times (cycles that wake as they mature, unless an observer
// lists every event) and an enable set between two edges. Three processes wait on the clock: `edge` and
// `once` on its rising edge, in one run of entries, `once` first and waiting only until its first wake;
// `either` on the rising edge or the enable at '1', which reads the enable in the clock's cycle. The log and
// the last cycle.
std::pair<std::vector<std::string>, std::uint64_t> guarded_clock(bool observer) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clk = design.signal(0);
  std::uint32_t en = design.signal(0);
  std::uint32_t drive_clk = design.direct_driver(clk);
  std::uint32_t drive_en = design.direct_driver(en);
  // Rising (0 -> 1, position 3), and en at 1 with or without an event (positions 1 and 1 + (0 + 1) x 2).
  design.module().guard_tables.push_back({2, {std::uint64_t{1} << 3, 0, 0, 0}});
  design.module().guard_tables.push_back({2, {(std::uint64_t{1} << 1) | (std::uint64_t{1} << 3), 0, 0, 0}});
  design.module().guards.push_back({0, module::id_of(0), 0, 0});
  design.module().guards.push_back({0, module::id_of(0), en, module::id_of(1)});
  // clk rises at 3, 13, 23 and 33 ns and falls at 8, 18 and 28 ns; en rises at 19 ns.
  design.process([&](ProcessRun& run) {
    api::schedule_transaction(drive_clk, 1 - value_of(clk), now() + 3 * NS, 0);
    if (run.step == 3) api::schedule_transaction(drive_en, 1, now() + 4 * NS, 0);
    return run.step < 6 ? suspend_for(5 * NS, {}, 2) : suspend_forever();
  });
  auto waiter = [&](const std::string& name, bool again) {
    return design.process([&log, name, again](ProcessRun& run) {
      if (run.step > 0) log.push_back(position() + " " + name);
      return run.step == 0 || again ? suspend_on({}, 3) : suspend_forever();
    });
  };
  std::uint32_t once = waiter("once", false);
  std::uint32_t edge = waiter("edge", true);
  std::uint32_t either = waiter("either", true);
  design.watch(clk, {once, 3, module::id_of(0)});
  design.watch(clk, {edge, 3, module::id_of(0)});
  design.watch(clk, {either, 3, module::id_of(1)});
  Kernel& kernel = run_observed_or_not(design, observer);
  return {log, kernel.cycle};
}

TEST(RunCycle, GuardRunsWakeFromTheirFirstWaitingProcessWithOrWithoutAnObserver) {
  auto [log, cycles] = guarded_clock(false);
  EXPECT_EQ(guarded_clock(true), std::make_pair(log, cycles));
  EXPECT_EQ(log, (std::vector<std::string>{"3ns+0 once", "3ns+0 edge", "3ns+0 either", "13ns+0 edge",
                                           "13ns+0 either", "23ns+0 edge", "23ns+0 either", "28ns+0 either",
                                           "33ns+0 edge", "33ns+0 either"}));
}

TEST(RunCycle, InstalledTableGuardsNeedEveryLiteral) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t clk = design.signal(0);
  std::uint32_t en = design.signal(0);
  std::uint32_t drive_clk = design.direct_driver(clk);
  std::uint32_t drive_en = design.direct_driver(en);
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      // clk rises at 10 and 30 ns; en becomes 1 at 20 ns.
      std::vector<ScalarTransaction> clock = {{10 * NS, 1}, {15 * NS, 0}, {30 * NS, 1}};
      api::schedule_waveform(drive_clk, clock, 0);
      api::schedule_transaction(drive_en, 1, 20 * NS, 0);
    }
    return suspend_forever();
  });
  // wait until rising_edge(clk) and en = '1', on the static watchers of clk and en.
  std::uint32_t waiter = design.process([&](ProcessRun& run) {
    if (run.step > 0) log.push_back(position());
    return suspend_on({}, 3);
  });
  design.watch(clk, {waiter, 3, 0});
  design.watch(en, {waiter, 3, 0});
  module::GuardInstallation guards;
  guards.tables = {{2, {std::uint64_t{1} << 3, 0, 0, 0}},
                   {2, {(std::uint64_t{1} << 1) | (std::uint64_t{1} << 3), 0, 0, 0}}};
  guards.literals = {{clk, module::id_of(0)}, {en, module::id_of(1)}};
  guards.conjunction_offsets = {0, 2};
  guards.disjunction_offsets = {0, 1};
  guards.waits = {{waiter, 3, {false, module::id_of(0)}}};
  design.guards(std::move(guards));
  Kernel& kernel = design.start();
  EXPECT_EQ(design.module().guards.size(), 1u);  // both entries share the table-form record
  EXPECT_EQ(module::static_watchers_of(design.module(), clk)[0].guard_id, module::id_of(0));
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"30ns+0"}));
}

// The guards are found by process and wait, in any order of the installation; of two for one wait the
// later holds.
TEST(RunCycle, InstalledGuardsFollowTheirProcessAndWait) {
  TestDesign design;
  std::uint32_t clk = design.signal(0);
  auto waiter = [&] { return design.process([](ProcessRun&) { return suspend_on({}, 3); }); };
  std::uint32_t first = waiter();
  std::uint32_t second = waiter();
  std::uint32_t third = waiter();
  for (std::uint32_t process : {first, second, third}) design.watch(clk, {process, 3, 0});
  design.watch(clk, {first, 4, 0});
  module::GuardInstallation guards;
  guards.tables = {{2, {std::uint64_t{1} << 3, 0, 0, 0}}};
  guards.literals = {{clk, module::id_of(0)}};
  guards.conjunction_offsets = {0, 1};
  guards.disjunction_offsets = {0, 1};
  guards.waits = {{third, 3, {false, module::id_of(0)}},
                  {first, 3, {false, module::id_of(0)}},
                  {second, 3, {false, module::id_of(0)}},
                  {second, 3, {true, 0}}};
  design.guards(std::move(guards));
  design.start();
  std::vector<std::uint32_t> ids;
  for (const module::WatcherEntry& entry : module::static_watchers_of(design.module(), clk))
    ids.push_back(entry.guard_id);
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{module::id_of(0), 0, module::id_of(0), 0}));
}

TEST(RunCycle, StopAndFinishWithAStatus) {
  TestDesign design;
  std::vector<std::string> log;
  design.process([&](ProcessRun& run) {
    log.push_back(position() + " step " + std::to_string(run.step));
    if (run.step == 0) {
      api::env_control(false, 4);  // std.env.stop(4)
      return ProcessOutcome::Stopped;
    }
    if (run.step == 1) return suspend_for(2 * NS);
    api::env_control(true, 3);  // std.env.finish(3)
    return ProcessOutcome::Stopped;
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Stopped, 4}));
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Finished, 3}));
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0 step 0", "0ns+0 step 1", "2ns+0 step 2"}));
}

// The process that stops and those behind it run when the run resumes, in their order and at the same time.
TEST(RunCycle, ProcessesBehindAStopRunWhenTheRunResumes) {
  TestDesign design;
  std::vector<std::string> log;
  for (std::string name : {"a", "b", "c"}) {
    design.process([&log, name](ProcessRun& run) {
      log.push_back(position() + " " + name + " step " + std::to_string(run.step));
      if (name == "b" && run.step == 0) {
        api::env_control(false, 0);
        return ProcessOutcome::Stopped;
      }
      return run.step == 0 ? suspend_for(NS) : suspend_forever();
    });
  }
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Stopped, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0 a step 0", "0ns+0 b step 0"}));
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0 a step 0", "0ns+0 b step 0", "0ns+0 b step 1",
                                           "0ns+0 c step 0", "1ns+0 c step 1", "1ns+0 a step 1"}));
}

TEST(RunCycle, RunTimeErrorsEndTheRunWithStatusOne) {
  TestDesign design;
  int later = 0;
  design.process([&](ProcessRun&) {
    api::raise_error(0, "index 9 is outside 0 to 7");
    return ProcessOutcome::Failed;
  });
  design.process([&](ProcessRun&) {
    ++later;
    return suspend_forever();
  });
  EXPECT_EQ(run_cycle(design.start(), std::nullopt), (StepResult{RunStatus::Finished, 1}));
  EXPECT_EQ(design.errors, (std::vector<std::string>{"index 9 is outside 0 to 7"}));
  EXPECT_EQ(later, 0);  // the processes behind the failing one do not run
}

TEST(RunCycle, ReportsAreWrittenInProcessOrderAndStopAtTheThreshold) {
  TestDesign design;
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(0);
    api::report(true, 0, "first process", 0);
    return suspend_forever();
  });
  design.process([&](ProcessRun&) {
    api::report(true, 0, "second process", 0);
    api::write_output("text\n");
    return suspend_for(1 * NS);
  });
  design.process([&](ProcessRun& run) {
    if (run.step == 0) return suspend_for(1 * NS);
    if (run.step == 1) return suspend_for(0);
    api::report(true, 3, "failure", 0);
    return suspend_forever();
  });
  Kernel& kernel = design.start();
  kernel.settings = {true, 2, true};
  EXPECT_EQ(run_to_end(kernel), (StepResult{RunStatus::Finished, 1}));
  EXPECT_EQ(design.reports, (std::vector<std::string>{"0+0 second process", "0+1 first process",
                                                      "1000000+0 second process", "1000000+1 failure"}));
  EXPECT_EQ(design.text, "text\ntext\n");
}

TEST(RunCycle, DeadlinesAndTimeHigh) {
  TestDesign design;
  std::vector<std::string> log;
  design.process([&](ProcessRun& run) {
    log.push_back(std::to_string(now()));
    if (run.step == 0) return suspend_for(10 * NS);
    if (run.step == 1) return suspend_for(TIME_HIGH - 10 * NS);
    return suspend_for(1);  // past TIME'HIGH: never
  });
  Kernel& kernel = design.start();
  // A cycle at exactly the deadline runs; the next call stops before the following one.
  EXPECT_EQ(run_cycle(kernel, 10 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 10 * NS);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(run_cycle(kernel, 20 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 20 * NS);
  EXPECT_EQ(run_cycle(kernel, std::nullopt), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(kernel.now, TIME_HIGH);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "10000000", std::to_string(TIME_HIGH)}));
}

// With only entries past TIME'HIGH left, a step with a deadline ends at the deadline and one without
// finishes the run; a deadline of no time counts as none.
TEST(RunCycle, EntriesPastTimeHighEndAtTheDeadlineOrFinish) {
  TestDesign design;
  std::vector<std::string> log;
  design.process([&](ProcessRun& run) {
    log.push_back(std::to_string(now()));
    return run.step == 0 ? suspend_for(TIME_HIGH) : suspend_for(1);
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_cycle(kernel, 5 * NS).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, 5 * NS);
  EXPECT_EQ(run_cycle(kernel, TIME_HIGH).status, RunStatus::Deadline);
  EXPECT_EQ(kernel.reached, TIME_HIGH);
  EXPECT_EQ(log, (std::vector<std::string>{"0", std::to_string(TIME_HIGH)}));
  EXPECT_EQ(run_cycle(kernel, NO_TIME), (StepResult{RunStatus::Finished, 0}));
  EXPECT_EQ(log.size(), 2u);
}

TEST(RunCycle, InterruptsComeAtCycleBoundariesWithoutStalling) {
  TestDesign design;
  design.process([&](ProcessRun& run) { return run.step < 3 ? suspend_for(1 * NS) : suspend_forever(); });
  Kernel& kernel = design.start();
  auto pending = std::make_shared<std::atomic<bool>>(true);
  set_event_buffer(kernel, std::make_unique<observer::EventBuffer>(pending));
  EXPECT_EQ(run_cycle(kernel, std::nullopt).status, RunStatus::Interrupted);
  Time before = kernel.now;
  EXPECT_EQ(run_cycle(kernel, std::nullopt).status, RunStatus::Interrupted);
  EXPECT_GT(kernel.now, before);  // every call makes progress
  pending->store(false);
  EXPECT_EQ(run_cycle(kernel, std::nullopt).status, RunStatus::Finished);
}

TEST(RunCycle, ObserverRecordsEventsOfSubscribedSignals) {
  TestDesign design;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  design.process([&](ProcessRun&) {
    api::schedule_transaction(drive_a, 1, 2 * NS, 0);
    api::schedule_transaction(drive_b, 1, 2 * NS, 0);
    return suspend_forever();
  });
  Kernel& kernel = design.start();
  auto observer = std::make_unique<observer::EventBuffer>(std::make_shared<std::atomic<bool>>(false));
  observer->subscribe_signal(b);
  observer->subscribe_signal(b);
  EXPECT_EQ(observer->subscribed_count(), 1u);
  observer::EventBuffer& seen = *observer;
  set_event_buffer(kernel, std::move(observer));
  EXPECT_EQ(run_cycle(kernel, std::nullopt).status, RunStatus::Finished);
  ASSERT_EQ(seen.pending_events.size(), 1u);
  EXPECT_EQ(seen.pending_events[0].signal_id, b);
  EXPECT_EQ(seen.pending_events[0].time, 2 * NS);
}

TEST(RunCycle, ABatchOfEventsInterruptsAndMovedEventsCountTowardsTheLimit) {
  TestDesign design;
  std::uint32_t s = design.signal(0);
  std::uint32_t drive = design.direct_driver(s);
  design.process([&](ProcessRun& run) {
    api::schedule_transaction(drive, (run.step + 1) & 1, now() + 1 * NS, 0);
    return suspend_for(1 * NS);
  });
  Kernel& kernel = design.start();
  auto observer = std::make_unique<observer::EventBuffer>(std::make_shared<std::atomic<bool>>(false));
  observer->subscribe_signal(s);
  observer::EventBuffer& seen = *observer;
  set_event_buffer(kernel, std::move(observer));
  // One event a cycle: the kernel stops once a batch is buffered.
  auto deadline = static_cast<Time>(2 * observer::EventBuffer::BATCH) * NS;
  EXPECT_EQ(run_cycle(kernel, deadline).status, RunStatus::Interrupted);
  ASSERT_EQ(seen.pending_events.size(), observer::EventBuffer::BATCH);
  EXPECT_FALSE(seen.full());
  EXPECT_EQ(seen.pending_events.back().time, static_cast<Time>(observer::EventBuffer::BATCH) * NS);

  // Moved out, the events still count until the next update: one more makes the buffer full.
  seen.moved_events = observer::EventBuffer::LIMIT - 1;
  seen.pending_events.clear();
  EXPECT_FALSE(seen.wants_attention());
  EXPECT_EQ(run_cycle(kernel, deadline).status, RunStatus::Interrupted);
  EXPECT_EQ(seen.pending_events.size(), 1u);
  EXPECT_TRUE(seen.full());
  seen.clear_pending();
  EXPECT_EQ(seen.moved_events, 0u);
  EXPECT_FALSE(seen.wants_attention());
}

TEST(RunCycle, ElidedZeroDelayAssignmentStillMakesADelta) {
  TestDesign design;
  std::vector<std::string> log;
  std::uint32_t s = design.signal(3);
  std::uint32_t driver = design.direct_driver(s, true);
  design.process([&](ProcessRun& run) {
    log.push_back(position());
    if (run.step == 0) api::schedule_transaction(driver, 3, now(), 0);
    return run.step == 0 ? suspend_for(0) : suspend_forever();
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"0ns+0", "0ns+1"}));
  EXPECT_EQ(kernel.drivers[0].next_time, -1);
}

// Zero-delay transactions of consecutive drivers listed as one run of the delta wake list mature in the
// A driver is quiet exactly while it is elidable, connected and has nothing pending, through every way
// its transactions change; a driver that is not elidable never is.
TEST(RunCycle, QuietDriversAreElidableConnectedAndIdle) {
  for (bool elidable : {false, true}) {
    SCOPED_TRACE(elidable);
    TestDesign design;
    std::uint32_t s = design.signal(3);
    std::uint32_t driver = design.direct_driver(s, elidable);
    std::vector<bool> quiet;
    design.process([&](ProcessRun& run) {
      Kernel& kernel = *api::current().kernel;
      const ScalarDriver& d = kernel.drivers[0];
      quiet.push_back(d.quiet);
      if (run.step == 0) {
        api::schedule_transaction(driver, 5, now() + 10 * NS, 0);
        quiet.push_back(d.quiet);
        // Elided when elidable: the pending transaction is dropped.
        api::schedule_transaction(driver, 3, now(), 0);
        quiet.push_back(d.quiet);
        ScalarTransaction waveform[] = {{now() + NS, 4, false}, {now() + 2 * NS, 3, false}};
        api::schedule_waveform(driver, waveform, 0);
        quiet.push_back(d.quiet);
      }
      if (run.step == 2) api::schedule_null(driver, now() + NS, 0);
      if (run.step == 3) api::schedule_transaction(driver, 6, now() + NS, 0);
      return run.step < 4 ? suspend_for(NS) : suspend_forever();
    });
    Kernel& kernel = design.start();
    EXPECT_EQ(run_to_end(kernel).status, RunStatus::Finished);
    // Steps at 0, 1 (one transaction left), 2 (the queue emptied), 3 (disconnected) and 4 ns.
    std::vector<bool> expected = {true, false, true, false, false, true, false, true};
    if (!elidable) expected.assign(expected.size(), false);
    EXPECT_EQ(quiet, expected);
  }
}

// order of one entry per driver, and a run stays live while any of its drivers is due.
TEST(RunCycle, ARunOfDeltaWakesMaturesAsOneEntryPerDriver) {
  for (bool as_run : {false, true}) {
    SCOPED_TRACE(as_run);
    TestDesign design;
    std::vector<std::string> log;
    std::vector<std::uint32_t> leaves;
    std::vector<std::uint32_t> drivers;
    for (std::uint64_t k = 0; k < 4; ++k) {
      leaves.push_back(design.signal(0));
      drivers.push_back(design.direct_driver(leaves.back()));
    }
    design.process([&](ProcessRun& run) {
      if (run.step > 0) return suspend_forever();
      Kernel& kernel = *api::current().kernel;
      for (std::uint32_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(signals::add_scheduled(kernel.drivers[module::index_of(drivers[k])], false,
                                           kernel.delta_forced, k + 1, kernel.now, 0));
        if (!as_run) kernel.driver_wakes.push_delta(drivers[k]);
      }
      if (as_run) kernel.driver_wakes.push_delta_run(drivers[0], 4);
      // The first three move 5 ns later: only the last driver of the run is still due in the next delta.
      for (std::uint32_t k = 0; k < 3; ++k)
        api::schedule_transaction(drivers[k], 10 + k, now() + 5 * NS, 5 * NS);
      return suspend_forever();
    });
    for (std::uint32_t k = 0; k < 4; ++k) monitor(design, log, leaves[k], "s" + std::to_string(k));
    EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"0ns+1 s3=4", "5ns+0 s2=12", "5ns+0 s1=11", "5ns+0 s0=10"}));
  }
}
// A run of the delta wake list whose drivers do not all feed consecutive signals directly (signals in
// another order, a driver of a net) matures as one entry per driver too.
TEST(RunCycle, ARunOverMixedDriversMaturesAsOneEntryPerDriver) {
  std::vector<std::vector<std::string>> logs;
  for (bool as_run : {false, true}) {
    TestDesign design;
    std::vector<std::string> log;
    std::vector<std::uint32_t> leaves;
    for (std::uint64_t k = 0; k < 5; ++k) leaves.push_back(design.signal(0));
    std::vector<std::uint32_t> drivers = {design.direct_driver(leaves[1]), design.direct_driver(leaves[0]),
                                          design.direct_driver(leaves[2]), design.direct_driver(leaves[3]),
                                          design.net_driver(leaves[4], 0)};
    std::vector<module::NetInstruction> tape;
    tape.emplace_back(module::net::SetDrivingFromDriver{leaves[4], drivers[4]});
    tape.emplace_back(module::net::SetEffectiveFromDriving{leaves[4]});
    design.module().tapes.place(design.net_of(leaves[4]), tape);
    design.process([&](ProcessRun& run) {
      if (run.step > 0) return suspend_forever();
      Kernel& kernel = *api::current().kernel;
      for (std::uint32_t k = 0; k < drivers.size(); ++k) {
        EXPECT_TRUE(signals::add_scheduled(kernel.drivers[module::index_of(drivers[k])], false,
                                           kernel.delta_forced, k + 1, kernel.now, 0));
        if (!as_run) kernel.driver_wakes.push_delta(drivers[k]);
      }
      if (as_run) kernel.driver_wakes.push_delta_run(drivers[0], drivers.size());
      return suspend_forever();
    });
    for (std::uint32_t k = 0; k < leaves.size(); ++k)
      monitor(design, log, leaves[k], "s" + std::to_string(k));
    EXPECT_EQ(run_to_end(design.start()), (StepResult{RunStatus::Finished, 0}));
    logs.push_back(log);
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(logs[1].size(), 5u);
}

}  // namespace
}  // namespace runtime
