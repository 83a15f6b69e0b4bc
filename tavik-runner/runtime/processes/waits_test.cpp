#include "runtime/processes/waits.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/test_design.h"

namespace runtime::processes {
namespace {

using testing::now;
using testing::ProcessRun;
using testing::suspend_for;
using testing::suspend_forever;
using testing::suspend_on;
using testing::TestDesign;

constexpr Time NS = 1'000'000;

// Every dynamic watcher list holds a process at most once, and each sensitivity entry still listed finds
// its process at the position it records.
void expect_consistent_watchers(const Kernel& kernel) {
  for (const std::vector<Watcher>& watchers : kernel.watcher_pool) {
    std::set<std::uint32_t> seen;
    for (const Watcher& watcher : watchers) EXPECT_TRUE(seen.insert(watcher.process_id).second);
  }
  for (std::size_t p = 0; p < kernel.waits.size(); ++p) {
    const ProcessWait& w = kernel.waits[p];
    EXPECT_EQ(w.sensed, w.sensitivity.size());
    for (std::uint32_t slot = 0; slot < w.sensitivity.size(); ++slot) {
      const Sensed& sensed = w.sensitivity[slot];
      const SignalState& signal = kernel.signals[module::index_of(sensed.signal_id)];
      if (signal.watch != sensed.list + 1 || kernel.watcher_generation[sensed.list] != sensed.generation)
        continue;
      const Watcher& watcher = kernel.watcher_pool[sensed.list][sensed.position];
      EXPECT_EQ(watcher.process_id, module::id_of(p));
      EXPECT_EQ(watcher.slot, slot);
    }
  }
}

// Two processes wait on the same pair of signals again and again, one with a timeout, so that their lists
// are released by events, left in place by the timeout and shared; then one moves to another pair, where
// an event of the signal it left no longer wakes it.
TEST(Waits, WaitingAgainOnTheSameSignalsWakesOnceOnEachOfThem) {
  TestDesign design;
  std::uint32_t a = design.signal(0);
  std::uint32_t b = design.signal(0);
  std::uint32_t c = design.signal(0);
  std::uint32_t drive_a = design.direct_driver(a);
  std::uint32_t drive_b = design.direct_driver(b);
  std::uint32_t drive_c = design.direct_driver(c);
  std::vector<std::string> log;
  auto note = [&](const char* name) {
    log.push_back(std::to_string(now() / NS) + "ns " + name);
    expect_consistent_watchers(design.kernel());
  };
  design.process([&](ProcessRun& run) {
    if (run.step == 0) {
      api::schedule_transaction(drive_a, 1, 1 * NS, 0);
      api::schedule_transaction(drive_b, 1, 2 * NS, 0);
      api::schedule_transaction(drive_a, 2, 5 * NS, 0);
      api::schedule_transaction(drive_b, 2, 5 * NS, 0);
      api::schedule_transaction(drive_c, 1, 6 * NS, 0);
      api::schedule_transaction(drive_a, 3, 8 * NS, 0);
      api::schedule_transaction(drive_b, 3, 9 * NS, 0);
    }
    return suspend_forever();
  });
  design.process([&](ProcessRun& run) {
    if (run.step > 0) note("timed");
    ProcessOutcome outcome = now() < 5 * NS ? suspend_for(2 * NS, {a, b}) : suspend_on({b, c});
    expect_consistent_watchers(design.kernel());
    return outcome;
  });
  design.process([&](ProcessRun& run) {
    if (run.step > 0) note("plain");
    ProcessOutcome outcome = suspend_on({a, b});
    expect_consistent_watchers(design.kernel());
    return outcome;
  });
  StepResult result = run_cycle(design.start(), std::nullopt);
  while (result.status == RunStatus::Stopped) result = run_cycle(design.kernel(), std::nullopt);
  EXPECT_EQ(result.status, RunStatus::Finished);
  EXPECT_EQ(log, (std::vector<std::string>{"1ns timed", "1ns plain", "2ns timed", "2ns plain", "4ns timed",
                                           "5ns timed", "5ns plain", "6ns timed", "8ns plain", "9ns timed",
                                           "9ns plain"}));
}

TEST(Waits, SortUniqueOrdersTheSignalsAndDropsRepeats) {
  struct Case {
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> expected;
  };
  const Case cases[] = {
      {{}, {}},      {{5}, {5}},          {{1, 2, 3}, {1, 2, 3}}, {{3, 1, 2}, {1, 2, 3}},
      {{2, 2}, {2}}, {{1, 3, 3}, {1, 3}}, {{4, 1, 4, 1}, {1, 4}}, {{1, 2, 9, 7}, {1, 2, 7, 9}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> ids = c.ids;
    std::size_t count = sort_unique(ids.data(), ids.size());
    EXPECT_EQ(std::vector<std::uint32_t>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count)),
              c.expected);
  }
}

}  // namespace
}  // namespace runtime::processes
