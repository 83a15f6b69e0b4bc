#include "design/classify_nets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "design/build_nets.h"
#include "design/direct_nets.h"
#include "design/test_support.h"

namespace design::nets {
namespace {

using runtime::module::Unchanged;
using testing::TestDesign;

// Two driven signals declared under keys 1 and 2, the first delayed.
struct TwoSignals {
  TestDesign test;
  SignalObjectId first = test.signal(0, 1, 1);
  SignalObjectId second = test.signal(0, 1, 2);
  TwoSignals() {
    test.driver(first, 0, false);
    test.driver(second);
    test.design.instances.bind_signal(0, 1, 0, 0x7FFFFFFEu, first);
    test.design.instances.bind_signal(0, 2, 0, 0x7FFFFFFDu, second);
  }
  Unchanged::Kind kind_of(SignalObjectId signal) {
    NetId net = test.design.element(test.element(signal)).net;
    return test.design.module->nets[index_of(net)].unchanged.kind;
  }
};

TEST(ClassifyNets, OnlyObservedNetsKeepTheirActivity) {
  TwoSignals d;
  d.test.design.activity_observed.insert({2, 0});
  ASSERT_TRUE(assign_nets(d.test.design, {}));
  ObservedNets observed = observed_nets(d.test.design);
  EXPECT_FALSE(observed.activity_unknown);
  Counters counters;
  classify_nets(d.test.design, observed, &counters);
  EXPECT_EQ(d.kind_of(d.first), Unchanged::Kind::Nothing);
  EXPECT_EQ(d.kind_of(d.second), Unchanged::Kind::ActivityPrefix);
  EXPECT_EQ(counters,
            (Counters{{"tape", 0}, {"activity-prefix", 1}, {"nothing", 1}, {"activity-unknown", 0}}));
}

TEST(ClassifyNets, UnmatchedObservationsKeepEveryNetsActivity) {
  for (bool all : {true, false}) {
    TwoSignals d;
    if (all)
      d.test.design.observe_all_activity = true;
    else
      d.test.design.activity_observed.insert({9, 0});
    ASSERT_TRUE(assign_nets(d.test.design, {}));
    ObservedNets observed = observed_nets(d.test.design);
    EXPECT_TRUE(observed.activity_unknown);
    classify_nets(d.test.design, observed, nullptr);
    EXPECT_EQ(d.kind_of(d.first), Unchanged::Kind::ActivityPrefix);
    EXPECT_EQ(d.kind_of(d.second), Unchanged::Kind::ActivityPrefix);
  }
}

TEST(ClassifyNets, QueuedConversionsRunTheWholeTape) {
  TestDesign test;
  SignalId actual = test.element(test.signal());
  SignalId port = test.element(test.signal());
  test.associate(port, actual, PortMode::In);
  test.design.port_link_to_set(port).actual_function = 0xFFFFFFF0u;
  test.design.queued_conversions.insert(0xFFFFFFF0u);
  ASSERT_TRUE(assign_nets(test.design, {}));
  classify_nets(test.design, observed_nets(test.design), nullptr);
  EXPECT_EQ(test.design.module->nets[0].unchanged.kind, Unchanged::Kind::Tape);
}

TEST(DirectNets, OneDriverOnOneSlot) {
  TwoSignals d;
  d.test.design.activity_observed.insert({2, 0});
  // The passes before direct-nets, which then runs here to show its counters.
  auto passes = design_passes();
  auto before =
      std::find_if(passes.begin(), passes.end(), [](const DesignPass& p) { return p.name == "direct-nets"; });
  ASSERT_NE(before, passes.end());
  auto results =
      pipeline::run(passes.first(static_cast<std::size_t>(before - passes.begin())), d.test.design, {});
  ASSERT_TRUE(results);
  Counters counters;
  EXPECT_EQ(direct_nets(d.test.design, *results, &counters), 2u);
  EXPECT_EQ(counters, (Counters{{"direct", 2}, {"direct-observed", 1}, {"direct-delayed", 1}}));
  const auto& drivers = d.test.design.module->drivers;
  ASSERT_TRUE(drivers[0].direct && drivers[1].direct);
  // Unobserved: elidable as its driver is zero-delay; here it is delayed, so not.
  EXPECT_FALSE(drivers[0].direct->observed);
  EXPECT_FALSE(drivers[0].direct->elidable);
  EXPECT_TRUE(drivers[1].direct->observed);
  EXPECT_FALSE(drivers[1].direct->elidable);
}

}  // namespace
}  // namespace design::nets
