#include "runtime/signals/one_driver_leaves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/api/api.h"
#include "runtime/test_design.h"

namespace runtime::signals {
namespace {

namespace net = module::net;
using testing::ProcessRun;
using testing::suspend_for;
using testing::suspend_forever;
using testing::suspend_on;
using testing::TestDesign;

constexpr Time NS = 1'000'000;
constexpr std::uint32_t T1 = module::id_of(0), T2 = module::id_of(1);
constexpr std::uint32_t D1 = module::id_of(5), D2 = module::id_of(6);

net::SetActiveIf activity(std::uint32_t target, std::uint32_t driver) {
  return {target, {{module::ActivitySource::Kind::Driver, driver}}};
}

std::vector<module::NetInstruction> tape_of(std::vector<module::NetInstruction (*)()> steps) {
  std::vector<module::NetInstruction> tape;
  for (auto step : steps) tape.push_back(step());
  return tape;
}

TEST(OneDriverLeaves, CountsTheLeavesThatLeadATapeInThreeBlocks) {
  using I = module::NetInstruction;
  auto a1 = []() -> I { return activity(T1, D1); };
  auto a2 = []() -> I { return activity(T2, D2); };
  auto d1 = []() -> I { return net::SetDrivingFromDriver{T1, D1}; };
  auto d2 = []() -> I { return net::SetDrivingFromDriver{T2, D2}; };
  auto e1 = []() -> I { return net::SetEffectiveFromDriving{T1}; };
  auto e2 = []() -> I { return net::SetEffectiveFromDriving{T2}; };
  auto toggle = []() -> I { return net::TransactionToggle{module::id_of(2), {T1, T2}}; };
  auto two_sources = []() -> I {
    return net::SetActiveIf{
        T1, {{module::ActivitySource::Kind::Driver, D1}, {module::ActivitySource::Kind::Driver, D2}}};
  };
  auto from_element = []() -> I {
    return net::SetActiveIf{T1, {{module::ActivitySource::Kind::Element, T2}}};
  };
  auto other_driver = []() -> I { return net::SetDrivingFromDriver{T1, D2}; };
  struct Case {
    const char* name;
    std::vector<module::NetInstruction (*)()> steps;
    std::uint32_t leaves;
  };
  const Case cases[] = {
      {"two leaves and an implicit signal after them", {a1, a2, d1, d2, e1, e2, toggle}, 2},
      {"one leaf alone", {a1, d1, e1}, 1},
      {"an activity of two drivers", {two_sources, d1, e1}, 0},
      {"an activity from another element", {from_element, d1, e1}, 0},
      {"driving values in another order", {a1, a2, d2, d1, e1, e2}, 0},
      {"effective values in another order", {a1, a2, d1, d2, e2, e1}, 0},
      {"a driving value from another driver", {a1, other_driver, e1}, 0},
      {"no effective value", {a1, d1}, 0},
      {"no activity", {d1, e1}, 0},
      {"an implicit signal first", {toggle, a1, d1, e1}, 0},
      {"no instruction", {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<module::NetInstruction> tape = tape_of(c.steps);
    EXPECT_EQ(count_one_driver_leaves(tape), c.leaves) << c.name;
  }
}

// A net of three leaves with one driver each, watched by a process that logs each leaf's value, event,
// activity and last value in every cycle in which any leaf is active. The stimulus changes leaves alone and
// together, assigns a leaf its own value, and forces and releases one; `per_instruction` runs every update
// through the tape's instructions one by one.
std::vector<std::string> leaf_log(bool per_instruction) {
  TestDesign design;
  std::uint32_t leaves[3];
  std::uint32_t drivers[3];
  for (std::uint32_t k = 0; k < 3; ++k) leaves[k] = design.signal(k);
  const std::uint32_t net_id = design.module().leaves[module::index_of(leaves[0])].net_id;
  for (std::uint32_t k = 0; k < 3; ++k) {
    design.module().leaves[module::index_of(leaves[k])].net_id = net_id;
    drivers[k] = design.net_driver(leaves[k], k);
  }
  std::vector<module::NetInstruction> tape;
  for (std::uint32_t k = 0; k < 3; ++k) tape.emplace_back(activity(leaves[k], drivers[k]));
  for (std::uint32_t k = 0; k < 3; ++k) tape.emplace_back(net::SetDrivingFromDriver{leaves[k], drivers[k]});
  for (std::uint32_t k = 0; k < 3; ++k) tape.emplace_back(net::SetEffectiveFromDriving{leaves[k]});
  design.module().tapes.place(design.module().nets[module::index_of(net_id)], tape);
  design.process([&](ProcessRun& run) {
    switch (run.step) {
      case 0:
        api::schedule_transaction(drivers[1], 7, 1 * NS, 0);
        return suspend_for(2 * NS);
      case 1:  // 2 ns: all three, the first to its own value
        api::schedule_transaction(drivers[0], 0, 2 * NS, 0);
        api::schedule_transaction(drivers[1], 8, 2 * NS, 0);
        api::schedule_transaction(drivers[2], 9, 2 * NS, 0);
        return suspend_for(1 * NS);
      case 2:  // 3 ns: the middle leaf forced, then its driver changes under the force
        api::schedule_force(leaves[1], 0, true, 5);
        api::schedule_transaction(drivers[1], 6, 4 * NS, 0);
        api::schedule_transaction(drivers[2], 3, 4 * NS, 0);
        return suspend_for(2 * NS);
      case 3:  // 5 ns: released, back to its driver's value
        api::schedule_force(leaves[1], 0, false, 0);
        return suspend_for(1 * NS);
      case 4:  // 6 ns: the middle leaf's driving value forced alone
        api::schedule_force(leaves[1], 1, true, 4);
        api::schedule_transaction(drivers[0], 1, 6 * NS, 0);
        return suspend_for(1 * NS);
      case 5:
        api::schedule_force(leaves[1], 1, false, 0);
        api::schedule_transaction(drivers[2], 3, 7 * NS, 0);
        return suspend_forever();
      default:
        return suspend_forever();
    }
  });
  std::vector<std::string> log;
  design.process([&](ProcessRun& run) {
    Kernel& kernel = *api::current().kernel;
    if (run.step > 0) {
      std::string line = std::to_string(kernel.now / NS) + "ns+" + std::to_string(kernel.delta);
      for (std::uint32_t leaf : leaves) {
        const SignalState& s = kernel.signals[module::index_of(leaf)];
        line += " " + std::to_string(s.value) + (kernel.has_event(s) ? "e" : "") +
                (kernel.is_active(s) ? "a" : "") + "/" + std::to_string(s.last_value);
      }
      log.push_back(line);
    }
    return suspend_on({leaves[0], leaves[1], leaves[2]});
  });
  Kernel& kernel = design.start();
  EXPECT_EQ(kernel.one_driver_leaves.at(module::index_of(net_id)), 3u);
  if (per_instruction) kernel.one_driver_leaves.clear();
  StepResult result = run_cycle(kernel, std::nullopt);
  while (result.status == RunStatus::Stopped) result = run_cycle(kernel, std::nullopt);
  EXPECT_EQ(result.status, RunStatus::Finished);
  return log;
}

TEST(OneDriverLeaves, TheUpdateOfEachLeafTogetherMatchesTheTapeInOrder) {
  std::vector<std::string> together = leaf_log(false);
  EXPECT_EQ(together, leaf_log(true));
  EXPECT_EQ(together,
            (std::vector<std::string>{"1ns+0 0/0 7ea/1 2/2", "2ns+1 0a/0 8ea/7 9ea/2", "3ns+1 0/0 5ea/8 9/2",
                                      "4ns+0 0/0 5a/8 3ea/9", "5ns+1 0/0 6ea/5 3/9", "6ns+1 1ea/0 4ea/6 3/9",
                                      "7ns+1 1/0 6ea/4 3a/9"}));
}

}  // namespace
}  // namespace runtime::signals
