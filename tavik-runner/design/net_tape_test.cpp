#include "design/net_tape.h"

#include <gtest/gtest.h>

#include "design/build_nets.h"
#include "design/net_text.h"
#include "design/test_support.h"

namespace design::nets {
namespace {

using testing::TestDesign;

std::string error_text(TestDesign& test, const ElaborationReferences& references = {});

// The tape of every net, one instruction per entry, after build-nets.
std::vector<std::vector<std::string>> tapes(TestDesign& test) {
  std::string error = error_text(test);
  EXPECT_EQ(error, "no error");
  std::vector<std::vector<std::string>> result;
  for (const auto& net : test.design.module->nets) {
    result.emplace_back();
    for (const auto& instruction : net.instructions()) result.back().push_back(instruction_text(instruction));
  }
  return result;
}

std::string error_text(TestDesign& test, const ElaborationReferences& references) {
  auto status = assign_nets(test.design, references);
  if (status) return "no error";
  return std::visit(
      [](const auto& error) -> std::string {
        using T = std::decay_t<decltype(error)>;
        if constexpr (std::is_same_v<T, runtime::module::LocatedError>) return error.text();
        if constexpr (std::is_same_v<T, runtime::module::IllegalVhdl>) return error.text();
        if constexpr (std::is_same_v<T, runtime::module::OtherError>) return error.message;
        return "exit status";
      },
      std::move(status).error());
}

using Tape = std::vector<std::string>;

TEST(NetTape, ADrivenSignal) {
  TestDesign test;
  SignalObjectId s = test.signal(3);
  test.driver(s);
  EXPECT_EQ(tapes(test), (std::vector<Tape>{{
                             "SetActiveIf { target_id: se0, sources: [Driver(dr0)] }",
                             "SetDrivingFromDriver { target_id: se0, driver_id: dr0 }",
                             "SetEffectiveFromDriving { target_id: se0 }",
                         }}));
  EXPECT_EQ(test.design.module->drivers[0].net_id, 0xFFFFFFFFu);
}

TEST(NetTape, NoTapeIsStoredUntilThePlanIsInstalled) {
  auto make = [](TestDesign& test) {
    SignalObjectId actual = test.signal(1);
    test.driver(actual);
    test.associate(test.element(test.signal()), test.element(actual), PortMode::In);
    test.signal(2);
  };
  TestDesign planned;
  make(planned);
  auto plan = plan_nets(planned.design, {});
  ASSERT_TRUE(plan.ok());
  ASSERT_EQ(planned.design.module->nets.size(), 2u);
  for (const auto& net : planned.design.module->nets) EXPECT_EQ(net.count, 0u);
  install_tapes(planned.design, **plan);
  std::vector<Tape> installed;
  for (const auto& net : planned.design.module->nets) {
    installed.emplace_back();
    for (const auto& instruction : net.instructions())
      installed.back().push_back(instruction_text(instruction));
    EXPECT_FALSE(installed.back().empty());
  }
  TestDesign assigned;
  make(assigned);
  EXPECT_EQ(installed, tapes(assigned));
}

TEST(NetTape, AnUndrivenSignalTakesItsInitialValue) {
  TestDesign test;
  test.signal(0xFFFFFFFFFFFFFFFFull);
  EXPECT_EQ(tapes(test),
            (std::vector<Tape>{{
                "SetActiveIf { target_id: se0, sources: [] }",
                "SetDrivingFromDefault { target_id: se0, value: 0xffffffffffffffff (i64: -1, u64: "
                "18446744073709551615) }",
                "SetEffectiveFromDriving { target_id: se0 }",
            }}));
}

TEST(NetTape, AnInPortReadsItsActual) {
  TestDesign test;
  SignalObjectId actual = test.signal();
  test.driver(actual);
  SignalObjectId port = test.signal();
  test.associate(test.element(port), test.element(actual), PortMode::In);
  // Nodes without dependencies leave the ordering stack last first.
  EXPECT_EQ(tapes(test),
            (std::vector<Tape>{{
                "SetActiveIf { target_id: se1, sources: [] }",
                "SetActiveIf { target_id: se0, sources: [Driver(dr0)] }",
                "SetActiveIf { target_id: se1, sources: [Element(se0)] }",
                "SetDrivingFromDefault { target_id: se1, value: 0x0 (i64: 0, u64: 0) }",
                "SetDrivingFromDriver { target_id: se0, driver_id: dr0 }",
                "SetEffectiveFromDriving { target_id: se0 }",
                "SetEffectiveFromActual { target_id: se1, actual_id: se0, scope_id: sc0, conversion_id: "
                "None, origin: NetOrigin(1) }",
            }}));
}

TEST(NetTape, AnOutPortDrivesItsActual) {
  TestDesign test;
  SignalObjectId actual = test.signal();
  SignalObjectId port = test.signal();
  test.driver(port);
  test.associate(test.element(port), test.element(actual), PortMode::Out);
  EXPECT_EQ(tapes(test),
            (std::vector<Tape>{{
                "SetActiveIf { target_id: se1, sources: [Driver(dr0)] }",
                "SetActiveIf { target_id: se0, sources: [Element(se1)] }",
                "SetActiveIf { target_id: se1, sources: [Element(se0)] }",
                "SetDrivingFromDriver { target_id: se1, driver_id: dr0 }",
                "SetDrivingFromFormal { target_id: se0, formal_id: se1, scope_id: sc0, conversion_id: "
                "None, origin: NetOrigin(0) }",
                "SetEffectiveFromDriving { target_id: se1 }",
                "SetEffectiveFromDriving { target_id: se0 }",
            }}));
}

TEST(NetTape, EffectiveValuesOfEachPortState) {
  struct Case {
    std::uint32_t state;
    PortMode mode;
    std::string effective;
  };
  const Case cases[] = {
      {PORT_OPEN, PortMode::In, "SetEffectiveFromDefault { target_id: se0, value: 0x5 (i64: 5, u64: 5) }"},
      {PORT_OPEN, PortMode::Out, "SetEffectiveFromDriving { target_id: se0 }"},
      {PORT_IMPLICIT, PortMode::In, "SetEffectiveFromDriving { target_id: se0 }"},
      {PORT_CONVERTED, PortMode::Out, "SetEffectiveFromDriving { target_id: se0 }"},
      {PORT_CONVERTED, PortMode::Buffer, "SetEffectiveFromDriving { target_id: se0 }"},
  };
  for (const Case& c : cases) {
    TestDesign test;
    SignalObjectId port = test.signal(5);
    test.port_state(test.element(port), c.state, c.mode);
    auto result = tapes(test);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].back(), c.effective) << c.state;
  }
  for (PortMode mode : {PortMode::In, PortMode::Inout}) {
    TestDesign test;
    SignalObjectId port = test.signal();
    test.port_state(test.element(port), PORT_CONVERTED, mode);
    EXPECT_EQ(error_text(test), "converted formal leaf has no actual-part conversion");
  }
}

TEST(NetTape, TwoDriversOfAnUnresolvedSignal) {
  TestDesign test;
  ScopeId scope = id_of(1);
  SignalObjectId s = test.signal(0, 1, 7, scope);
  test.driver(s);
  test.driver(s);
  EXPECT_EQ(error_text(test), "illegal VHDL: an unresolved signal has more than one source");

  test.design.module->set_instance_names(scope, ":tb:", ":tb(a):", 0, 0);
  EXPECT_EQ(test.design.scope_path(scope), "");  // no instance entry yet
  test.design.instances.create_entry(0, 0, scope);
  EXPECT_EQ(test.design.scope_path(scope), ":tb:");
  ElaborationReferences references;
  references.signal_declaration = [](std::uint32_t declaration) -> std::optional<NamedDeclaration> {
    if (declaration != 7) return std::nullopt;
    return NamedDeclaration{"s", {}};
  };
  EXPECT_EQ(error_text(test, references),
            "(elaboration error): unresolved signal \"s\" has more than one source (:tb:)");
}

// A net of a port association, whose tape is only checked at build-nets, and a net of one element, whose
// tape is stored there: whichever comes first in net order gives the error.
TEST(NetTape, TheFirstFailingNetGivesTheErrorWhetherItsTapeIsDeferredOrStored) {
  auto port_net_with_two_drivers = [](TestDesign& test) {
    SignalObjectId actual = test.signal();
    test.driver(actual);
    test.driver(actual);
    test.associate(test.element(test.signal()), test.element(actual), PortMode::In);
    return test.element(actual);
  };
  auto converted_in_port = [](TestDesign& test) {
    SignalId port = test.element(test.signal());
    test.port_state(port, PORT_CONVERTED, PortMode::In);
    return port;
  };
  for (bool port_net_made_first : {true, false}) {
    TestDesign test;
    SignalId port_net = 0;
    if (port_net_made_first) port_net = port_net_with_two_drivers(test);
    SignalId single = converted_in_port(test);
    if (!port_net_made_first) port_net = port_net_with_two_drivers(test);
    std::string error = error_text(test);
    bool port_net_first =
        index_of(test.design.element(port_net).net) < index_of(test.design.element(single).net);
    EXPECT_EQ(port_net_first, !port_net_made_first) << "the nets are numbered last made first";
    EXPECT_EQ(error, port_net_first ? "illegal VHDL: an unresolved signal has more than one source"
                                    : "converted formal leaf has no actual-part conversion");
  }
}

TEST(NetTape, AResolvedSignalCallsItsResolution) {
  TestDesign test;
  SignalObjectId s = test.signal();
  test.driver(s);
  test.driver(s);
  test.design.resolved_scalars.set(test.element(s), {0xFFFFFFF0u, 0xFFFFFFFEu});
  EXPECT_EQ(
      tapes(test)[0][1],
      "SetDrivingFromResolution { target_id: se0, scope_id: sc1, resolution_id: fn15, sources: [Driver(dr0), "
      "Driver(dr1)], origin: NetOrigin(0) }");
}

TEST(NetTape, ResolutionOfDelayedDriversWaitsForInitialisation) {
  TestDesign test;
  SignalObjectId prefix = test.signal();
  SignalObjectId delayed = test.signal();
  DriverId kernel = test.driver(delayed);
  test.design.resolved_scalars.set(test.element(delayed), {0xFFFFFFF0u, 0xFFFFFFFEu});
  test.design.implicit_signals.push_back(
      {{test.element(prefix)}, {kernel}, -1, delayed, ImplicitKind::Delayed});
  auto result = tapes(test);
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0].back(),
            "ScheduleDelayed { prefix_leaves: [se0], driver_ids: [dr0], delay: Duration(\u221e) }");
  EXPECT_EQ(
      result[1][1],
      "DelayedResolution { initial: [(se1, dr0)], resolution: SetDrivingFromResolution { target_id: se1, "
      "scope_id: sc1, resolution_id: fn15, sources: [Driver(dr0)], origin: NetOrigin(1) } }");
}

TEST(NetTape, DelayedPlacementsThatATapeCannotExpress) {
  {
    TestDesign test;
    SignalObjectId prefix = test.signal();
    SignalObjectId delayed = test.signal();
    test.associate(test.element(delayed), test.element(prefix), PortMode::In);
    test.design.implicit_signals.push_back({{test.element(prefix)}, {}, 0, delayed, ImplicitKind::Delayed});
    EXPECT_EQ(
        error_text(test),
        "unsupported VHDL feature: 'DELAYED on the net of its prefix, joined through port associations");
  }
  {
    TestDesign test;
    SignalObjectId a = test.signal();
    SignalObjectId b = test.signal();
    test.design.implicit_signals.push_back({{test.element(a)}, {}, 0, b, ImplicitKind::Delayed});
    test.design.implicit_signals.push_back({{test.element(b)}, {}, 0, a, ImplicitKind::Delayed});
    EXPECT_EQ(
        error_text(test),
        "unsupported VHDL feature: 'DELAYED signals whose nets form a cycle with the nets of their prefixes "
        "through port associations");
  }
}

TEST(NetTape, ADelayedNetComesAfterItsPrefixNet) {
  TestDesign test;
  SignalObjectId delayed = test.signal();
  SignalObjectId prefix = test.signal();
  test.design.implicit_signals.push_back({{test.element(prefix)}, {}, 10, delayed, ImplicitKind::Delayed});
  ASSERT_TRUE(assign_nets(test.design, {}));
  EXPECT_EQ(test.design.element(test.element(prefix)).net, 0xFFFFFFFFu);
  EXPECT_EQ(test.design.element(test.element(delayed)).net, 0xFFFFFFFEu);
}

TEST(NetTape, KernelUpdatedImplicitSignals) {
  TestDesign test;
  SignalObjectId s = test.signal();
  test.driver(s);
  SignalObjectId stable = test.signal(1);
  DriverId stable_driver = test.driver(stable);
  SignalObjectId quiet = test.signal(1);
  DriverId quiet_driver = test.driver(quiet);
  SignalObjectId transaction = test.signal();
  auto& implicit = test.design.implicit_signals;
  implicit.push_back({{test.element(stable)}, {quiet_driver}, 5, quiet, ImplicitKind::Quiet});
  implicit.push_back({{test.element(s)}, {stable_driver}, 1000, stable, ImplicitKind::Stable});
  implicit.push_back({{test.element(s)}, {}, 0, transaction, ImplicitKind::Transaction});
  auto result = tapes(test);
  ASSERT_EQ(result.size(), 1u);
  const Tape& tape = result[0];
  ASSERT_EQ(tape.size(), 6u);
  // 'STABLE before the 'QUIET that reads it.
  EXPECT_EQ(tape[3], "TransactionToggle { target_id: se3, prefix_leaves: [se0] }");
  EXPECT_EQ(tape[4],
            "ImplicitTimeout { target_id: se1, prefix_leaves: [se0], driver_id: dr1, delay: Duration(1000 "
            "fs), gate: "
            "Event }");
  EXPECT_EQ(
      tape[5],
      "ImplicitTimeout { target_id: se2, prefix_leaves: [se1], driver_id: dr2, delay: Duration(5 fs), gate: "
      "Active }");
}

TEST(NetTape, ImplicitSignalsInACycleOrWithoutTheirDriver) {
  {
    TestDesign test;
    SignalObjectId a = test.signal();
    SignalObjectId b = test.signal();
    DriverId da = test.driver(a);
    DriverId db = test.driver(b);
    test.design.implicit_signals.push_back({{test.element(b)}, {da}, 1, a, ImplicitKind::Stable});
    test.design.implicit_signals.push_back({{test.element(a)}, {db}, 1, b, ImplicitKind::Stable});
    EXPECT_EQ(error_text(test), "the implicit signals of a net depend on each other in a cycle");
  }
  {
    TestDesign test;
    SignalObjectId s = test.signal();
    SignalObjectId quiet = test.signal();
    test.design.implicit_signals.push_back({{test.element(s)}, {}, 1, quiet, ImplicitKind::Quiet});
    EXPECT_EQ(error_text(test), "'STABLE or 'QUIET does not have one kernel driver");
  }
}

TEST(NetTape, ConversionsOfTheFormalAndOfTheActual) {
  TestDesign test;
  SignalObjectId actual = test.signal(0, 2);
  SignalObjectId formal = test.signal();
  test.driver(formal);
  test.design.port_associations.push_back({{test.element(formal)},
                                           {test.element(actual, 0), test.element(actual, 1)},
                                           0xFFFFFFF0u,
                                           0xFFFFFFFDu,
                                           0});
  auto result = tapes(test);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_NE(
      std::find(result[0].begin(), result[0].end(),
                "SetDrivingFromCompositeFormal { target_ids: [se0, se1], formal_ids: [se2], scope_id: sc2, "
                "conversion_id: fn15, origin: NetOrigin(0) }"),
      result[0].end());

  TestDesign other;
  SignalObjectId source = other.signal(0, 2);
  SignalObjectId reader = other.signal();
  other.design.port_associations.push_back({{other.element(reader)},
                                            {other.element(source, 0), other.element(source, 1)},
                                            0xFFFFFFF0u,
                                            0xFFFFFFFDu,
                                            1});
  auto read = tapes(other);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].back(),
            "SetEffectiveFromCompositeActual { target_ids: [se2], actual_ids: [se0, se1], scope_id: sc2, "
            "conversion_id: fn15, origin: NetOrigin(2) }");
  EXPECT_EQ(read[0][3], "SetActiveIf { target_id: se2, sources: [Element(se0), Element(se1)] }");
}

TEST(NetTape, AJoinedGroupIsResolvedWholeAndCrossedOncePerGroup) {
  TestDesign test;
  SignalObjectId s = test.signal(0, 2);
  DriverId d0 = test.driver(s, 0);
  DriverId d1 = test.driver(s, 1);
  test.design.elements[0].sources.clear();
  test.design.elements[1].sources.clear();
  test.design.joined_groups.push_back({{test.element(s, 0), test.element(s, 1)},
                                       {{SourceGroup::Kind::Drivers, {d0, d1}}},
                                       0xFFFFFFF0u,
                                       0xFFFFFFFEu,
                                       0xFFFFFFFFu});
  auto result = tapes(test);
  ASSERT_EQ(result.size(), 1u);
  // The group's activity section, then the crossing from the leaves to the group and back.
  EXPECT_EQ(result[0], (Tape{
                           "CompositeSetActiveIf { target_id: cs0, sources: [Driver(dr0), Driver(dr1)] }",
                           "SetActiveIf { target_id: se1, sources: [Composite(cs0)] }",
                           "SetActiveIf { target_id: se0, sources: [Composite(cs0)] }",
                           "CompositeSetActiveIf { target_id: cs0, sources: [Element(se0), Element(se1)] }",
                           "SetActiveIf { target_id: se0, sources: [Composite(cs0)] }",
                           "SetActiveIf { target_id: se1, sources: [Composite(cs0)] }",
                           "SetActiveIf { target_id: se1, sources: [Composite(cs0)] }",
                           "SetActiveIf { target_id: se0, sources: [Composite(cs0)] }",
                           "SetDrivingFromCompositeResolution { target_ids: [se0, se1], scope_id: sc1, "
                           "resolution_id: fn15, sources: [Drivers([dr0, dr1])], origin: NetOrigin(0) }",
                           "SetEffectiveFromDriving { target_id: se1 }",
                           "SetEffectiveFromDriving { target_id: se0 }",
                       }));
}

TEST(NetTape, NetsAreNumberedByTheOrderingOfTheirRoots) {
  TestDesign test;
  SignalObjectId a = test.signal();
  SignalObjectId b = test.signal();
  SignalObjectId c = test.signal();
  test.associate(test.element(c), test.element(a), PortMode::In);
  ASSERT_TRUE(assign_nets(test.design, {}));
  EXPECT_EQ(test.design.module->nets.size(), 2u);
  // Roots without 'DELAYED edges leave the ordering stack last first.
  EXPECT_EQ(test.design.element(test.element(a)).net, 0xFFFFFFFEu);
  EXPECT_EQ(test.design.element(test.element(c)).net, 0xFFFFFFFEu);
  EXPECT_EQ(test.design.element(test.element(b)).net, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace design::nets

namespace design::nets {
namespace {

// Groups of two leaves resolved as a whole; in a chain each group's first leaf reads the previous group's
// second leaf, in a star every first leaf reads one common signal.
std::size_t group_crossings(bool chain, std::uint32_t groups) {
  testing::TestDesign test;
  SignalObjectId common = test.signal();
  test.driver(common);
  SignalId previous = test.element(common);
  for (std::uint32_t k = 0; k < groups; ++k) {
    SignalObjectId s = test.signal(0, 2);
    test.design.joined_groups.push_back(
        {{test.element(s, 0), test.element(s, 1)}, {}, 0xFFFFFFF0u, 0, id_of(k)});
    test.associate(test.element(s, 0), previous, PortMode::In);
    if (chain) previous = test.element(s, 1);
  }
  EXPECT_TRUE(assign_nets(test.design, {}));
  std::size_t crossings = 0;
  for (const auto& instruction : test.design.module->nets.at(0).instructions())
    if (const auto* whole = std::get_if<runtime::module::net::CompositeSetActiveIf>(&instruction))
      crossings += !whole->sources.empty() && whole->sources.front().kind == ActivitySource::Kind::Element;
  return crossings;
}

TEST(NetTape, TheActivitySectionRepeatsAsOftenAsTheLongestChainOfGroupsNeeds) {
  EXPECT_EQ(group_crossings(true, 4), 4u * 4u);  // activity crosses one group per round
  EXPECT_EQ(group_crossings(false, 4), 2u * 4u);
  EXPECT_EQ(group_crossings(false, 50), 2u * 50u);
}

}  // namespace
}  // namespace design::nets
