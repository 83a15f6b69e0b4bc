#include "design/pipeline.h"

#include <gtest/gtest.h>

#include "design/collapse.h"
#include "design/dump.h"
#include "design/test_support.h"
#include "mir/optimize/events.h"
#include "runtime/module/direct_tapes.h"

namespace design {
namespace {

using testing::CapturedDebugging;
using testing::TestDesign;

std::vector<std::string> all_pass_names() {
  std::vector<std::string> names;
  for (const DesignPass& pass : design_passes()) names.emplace_back(pass.name);
  return names;
}

// A top signal driven by one process, read through an in port that a second process waits on.
struct InPortDesign {
  TestDesign test;
  SignalObjectId top;
  SignalObjectId port;
  ProcessId writer;
  ProcessId reader;

  InPortDesign() {
    top = test.signal();
    port = test.signal();
    writer = test.process(1);
    reader = test.process(2);
    test.driver(top, 0, true, writer);
    test.associate(test.element(port), test.element(top), PortMode::In);
    test.watch(test.element(port), reader, 0xFFFFFFFFu);
  }
};

TEST(DesignPipeline, AnInPortSharesTheSlotOfItsActual) {
  InPortDesign d;
  CapturedDebugging debugging(all_pass_names());
  auto results = pipeline::run(design_passes(), d.test.design, {});
  ASSERT_TRUE(results);
  ASSERT_TRUE(results->classes);
  EXPECT_EQ(results->classes->slot_count(), 1u);
  EXPECT_EQ(
      CapturedDebugging::lines("after "),
      (std::vector<std::string>{
          "after build-nets (TAPES | DRIVERS):", "after pin-elements (NONE):",
          "after collapse-signals (NONE):", "after renumber (TAPES | NUMBERING | DRIVERS | WATCHERS):",
          "after install-slots (NUMBERING):", "after classify-nets (TAPES):", "after direct-nets (DRIVERS):",
          "after wake-guards (WATCHERS):", "after specialize-processes (NONE):"}));
  // After direct-nets: one slot fed directly by its driver, the reader watching it.
  std::string text = CapturedDebugging::text();
  std::string last = text.substr(text.rfind("after direct-nets"));
  EXPECT_NE(last.find("slot 0 net=nt0 initial=0x0 watchers=[pi1 ws0]\n"), std::string::npos) << last;
  EXPECT_NE(last.find("element 1 slot=se0\n"), std::string::npos);
  EXPECT_NE(
      last.find(
          "driver 0 DriverDescriptor { signal_id: se0, net_id: nt0, initial: 0, direct: "
          "Some(DirectTarget { signal_id: se0, observed: false, elidable: true }), zero_delay: true }\n"),
      std::string::npos)
      << last;
  EXPECT_NE(
      last.find("net 0 NetDescriptor { unchanged: Nothing, instructions: [SetActiveIf { target_id: se0, "
                "sources: [Driver(dr0)] }, SetDrivingFromDriver { target_id: se0, driver_id: dr0 }, "
                "SetEffectiveFromDriving { target_id: se0 }] }\n"),
      std::string::npos)
      << last;
}

TEST(DesignPipeline, WithoutCollapsingEveryElementKeepsItsSlot) {
  InPortDesign d;
  d.test.design.switches = {1, 1, 1, 1, 1, 0, 0, 0, 0};
  CapturedDebugging debugging(all_pass_names());
  auto results = pipeline::run(design_passes(), d.test.design, {});
  ASSERT_TRUE(results);
  EXPECT_EQ(results->classes->slot_count(), 2u);
  EXPECT_EQ(CapturedDebugging::lines("after "),
            (std::vector<std::string>{
                "after build-nets (TAPES | DRIVERS):", "after pin-elements (NONE):", "after renumber (NONE):",
                "after install-slots (NUMBERING):", "after classify-nets (TAPES):"}));
  EXPECT_EQ(CapturedDebugging::lines("slot "),
            (std::vector<std::string>{
                "slot 0 net=nt0 initial=0x0 watchers=[]", "slot 1 net=nt0 initial=0x0 watchers=[pi1 ws0]",
                "slot 0 net=nt0 initial=0x0 watchers=[]", "slot 1 net=nt0 initial=0x0 watchers=[pi1 ws0]"}));
}

TEST(DesignPipeline, AForceKeepsThePortApart) {
  InPortDesign d;
  d.test.design.force_any = true;
  auto results = pipeline::run(design_passes(), d.test.design, {});
  ASSERT_TRUE(results);
  EXPECT_EQ(results->classes->slot_count(), 2u);
  EXPECT_FALSE(d.test.design.module->drivers[0].direct.has_value());
}

TEST(DesignPipeline, AWaitOnBothElementsOfAJoinedPairIsWatchedOnce) {
  InPortDesign d;
  ProcessId both = d.test.process(3);
  d.test.watch(d.test.element(d.top), both, 0xFFFFFFFEu);
  d.test.watch(d.test.element(d.port), both, 0xFFFFFFFEu);
  ASSERT_TRUE(pipeline::run(design_passes(), d.test.design, {}));
  const auto& watchers = d.test.design.element(d.test.element(d.top)).watchers;
  EXPECT_EQ((std::vector<ElementWatcher>(watchers.begin(), watchers.end())),
            (std::vector<ElementWatcher>{{both, 0xFFFFFFFEu, 0}, {d.reader, 0xFFFFFFFFu, 0}}));
  EXPECT_EQ(d.test.design.module->static_watchers.items.size(), 2u);
}

TEST(DesignPipeline, ManyWaitsOnAJoinedPairAreWatchedOnceInTheirFirstOrder) {
  // Forty waits on the port and on the signal it reads, some on both: the representative's list is long
  // enough to be deduplicated through a set rather than a scan, with the same result.
  InPortDesign d;
  std::vector<ElementWatcher> expected;
  for (std::uint32_t k = 0; k < 20; ++k) {
    ProcessId p = d.test.process(3);
    d.test.watch(d.test.element(d.top), p, k);
    expected.push_back({p, k, 0});
  }
  expected.push_back({d.reader, 0xFFFFFFFFu, 0});
  for (std::uint32_t k = 0; k < 20; ++k) {
    ElementWatcher repeated = expected[k];
    ProcessId p = d.test.process(3);
    d.test.watch(d.test.element(d.port), repeated.process, repeated.wait);
    d.test.watch(d.test.element(d.port), p, k);
    expected.push_back({p, k, 0});
  }
  ASSERT_TRUE(pipeline::run(design_passes(), d.test.design, {}));
  const auto& watchers = d.test.design.element(d.test.element(d.top)).watchers;
  EXPECT_EQ(std::vector<ElementWatcher>(watchers.begin(), watchers.end()), expected);
  EXPECT_TRUE(d.test.design.element(d.test.element(d.port)).watchers.empty());
}

TEST(DesignPipeline, ALongPortChainCollapsesIntoOneSlot) {
  constexpr std::uint32_t STAGES = 10000;
  TestDesign test;
  SignalObjectId top = test.signal(7);
  ProcessId writer = test.process();
  test.driver(top, 0, false, writer);
  SignalId previous = test.element(top);
  for (std::uint32_t k = 0; k < STAGES; ++k) {
    SignalId port = test.element(test.signal(7));
    test.associate(port, previous, PortMode::In);
    previous = port;
  }
  auto results = pipeline::run(design_passes(), test.design, {});
  ASSERT_TRUE(results);
  EXPECT_EQ(results->classes->slot_count(), 1u);
  EXPECT_EQ(test.design.module->nets.size(), 1u);
  // The net is direct: its tape went in the direct-nets pass, and the kernel rebuilds it from the driver.
  EXPECT_EQ(test.design.module->nets[0].count, 0u);
  EXPECT_EQ(test.design.module->nets[0].direct_driver, runtime::module::id_of(0));
  EXPECT_EQ(runtime::module::tape_length(test.design.module->nets[0]), 3u);
  EXPECT_EQ(test.design.module->element_leaves.back(), 0xFFFFFFFFu);
}

TEST(DesignPipeline, TheDumpShowsTheRebuiltTapeOfADirectNet) {
  TestDesign test;
  SignalObjectId s = test.signal(7);
  test.driver(s, 0, false, test.process());
  ASSERT_TRUE(pipeline::run(design_passes(), test.design, {}));
  ASSERT_EQ(test.design.module->nets[0].count, 0u);
  std::string text = dump::design_text(test.design, "the pipeline", DesignChanges{});
  EXPECT_NE(text.find("SetActiveIf"), std::string::npos) << text;
  EXPECT_NE(text.find("SetDrivingFromDriver"), std::string::npos) << text;
  EXPECT_NE(text.find("SetEffectiveFromDriving"), std::string::npos) << text;
}

TEST(DesignPipeline, OneRoomHoldsTheRebuiltTapeOfEachDirectNetInTurn) {
  TestDesign test;
  for (int k = 0; k < 3; ++k) test.driver(test.signal(k), 0, false, test.process());
  ASSERT_TRUE(pipeline::run(design_passes(), test.design, {}));
  const auto& module = *test.design.module;
  ASSERT_EQ(module.nets.size(), 3u);
  namespace net = runtime::module::net;
  std::array<runtime::module::NetInstruction, runtime::module::DIRECT_TAPE_LENGTH> room;
  // The room starts empty, then holds the tape of the net before, then something else.
  for (std::size_t n : {0u, 1u, 2u, 0u}) {
    if (n == 2) room[1] = net::SetEffectiveFromDriving{7};
    auto tape = runtime::module::tape_of(module, module.nets[n], room);
    ASSERT_EQ(tape.size(), 3u);
    std::uint32_t driver = module.nets[n].direct_driver;
    ASSERT_NE(driver, 0u);
    EXPECT_EQ(runtime::module::direct_form_driver(tape), driver) << n;
    EXPECT_EQ(std::get<net::SetEffectiveFromDriving>(tape[2]).target_id,
              module.drivers[runtime::module::index_of(driver)].signal_id)
        << n;
  }
}

TEST(DesignPipeline, WithoutDirectNetsEveryTapeIsStoredInNetOrder) {
  // Two nets of the direct form around one of two drivers: with direct-nets off, the first and last name
  // their drivers while the passes run, and take their tapes again at the end.
  TestDesign test;
  SignalObjectId first = test.signal(1);
  SignalObjectId both = test.signal(2);
  SignalObjectId last = test.signal(3);
  test.driver(first, 0, true, test.process());
  test.driver(both, 0, true, test.process());
  test.driver(both, 0, true, test.process());
  test.design.resolved_scalars.set(test.element(both), {0xFFFFFFF0u, 0xFFFFFFFEu});
  test.driver(last, 0, true, test.process());
  test.design.switches[6] = 0;
  ASSERT_TRUE(pipeline::run(design_passes(), test.design, {}));
  auto& module = *test.design.module;
  ASSERT_EQ(module.nets.size(), 3u);
  std::vector<std::size_t> counts;
  for (const auto& net : module.nets) {
    EXPECT_EQ(net.direct_driver, 0u);
    counts.push_back(net.count);
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{3, 3, 3}));
  for (const auto& driver : module.drivers) EXPECT_FALSE(driver.direct);
  namespace net = runtime::module::net;
  EXPECT_TRUE(std::holds_alternative<std::unique_ptr<net::SetDrivingFromResolution>>(module.nets[1].tape[1]));
  EXPECT_TRUE(std::holds_alternative<net::SetDrivingFromDriver>(module.nets[2].tape[1]));
  // The store keeps the tapes in net order, which packing them again asserts.
  module.tapes.filter(module.nets, [](runtime::module::NetInstruction&, std::uint32_t) { return true; });
  EXPECT_EQ(module.nets[2].count, 3u);
}

TEST(DesignPipeline, AChainOfInoutPortsIsDecidedWithoutRecursion) {
  // Port k is associated with port k + 1, so deciding port 0 first walks the whole chain to the top signal.
  constexpr std::uint32_t STAGES = 100000;
  TestDesign test;
  std::vector<SignalId> elements;
  for (std::uint32_t k = 0; k <= STAGES; ++k) elements.push_back(test.element(test.signal()));
  for (std::uint32_t k = 0; k < STAGES; ++k) test.associate(elements[k], elements[k + 1], PortMode::Inout);
  Counters counters;
  ElementClasses classes =
      collapse::collapse_ports(test.design, std::vector<std::uint8_t>(elements.size(), 0), &counters);
  EXPECT_EQ(classes.slot_count(), 1u);
  EXPECT_EQ(classes.class_representatives.front(), elements.back());
  EXPECT_EQ(counters[1], (std::pair<std::string_view, std::uint64_t>{"joined", STAGES}));
}

TEST(DesignPipeline, RunsAreReproducible) {
  auto dump = [] {
    TestDesign test;
    std::vector<SignalObjectId> signals;
    for (int k = 0; k < 20; ++k) signals.push_back(test.signal(k));
    for (int k = 1; k < 20; k += 3)
      test.associate(test.element(signals[k]), test.element(signals[k - 1]), PortMode::Out);
    for (int k = 0; k < 20; ++k)
      if (k % 3 != 0) test.driver(signals[k]);
    test.design.resolved_scalars.set(test.element(signals[0]), {0xFFFFFFF0u, 0xFFFFFFFEu});
    CapturedDebugging debugging(all_pass_names());
    EXPECT_TRUE(pipeline::run(design_passes(), test.design, {}));
    return CapturedDebugging::text();
  };
  std::string first = dump();
  EXPECT_EQ(first, dump());
  EXPECT_FALSE(first.empty());
}

// Twenty signals, every third one driven through an out port, the first resolved.
void build_port_chains(TestDesign& test) {
  std::vector<SignalObjectId> signals;
  for (int k = 0; k < 20; ++k) signals.push_back(test.signal(k));
  for (int k = 1; k < 20; k += 3)
    test.associate(test.element(signals[k]), test.element(signals[k - 1]), PortMode::Out);
  for (int k = 2; k < 20; k += 3)
    test.associate(test.element(signals[k]), test.element(signals[k - 2]), PortMode::In);
  for (int k = 0; k < 20; ++k)
    if (k % 3 == 1) test.driver(signals[k]);
  test.design.resolved_scalars.set(test.element(signals[0]), {0xFFFFFFF0u, 0xFFFFFFFEu});
}

// The design after the pipeline, its tapes built after collapse-signals or, with a dump after build-nets,
// installed first and rewritten by renumber.
std::string design_after_pipeline(std::vector<std::string> print_after,
                                  std::span<const DesignPass> passes = design_passes()) {
  TestDesign test;
  build_port_chains(test);
  CapturedDebugging debugging(std::move(print_after), false);
  EXPECT_TRUE(pipeline::run(passes, test.design, {}));
  return dump::design_text(test.design, "the pipeline", DesignChanges{});
}

TEST(DesignPipeline, TapesBuiltAfterCollapsingMatchTapesRewrittenByRenumber) {
  std::string planned = design_after_pipeline({});
  EXPECT_EQ(planned, design_after_pipeline({"build-nets"}));
  EXPECT_NE(planned.find("SetDrivingFromResolution"), std::string::npos) << planned;
}

TEST(DesignPipeline, APipelineEndingBeforeRenumberInstallsThePlannedTapes) {
  std::span<const DesignPass> first_three = design_passes().first(3);
  std::string planned = design_after_pipeline({}, first_three);
  EXPECT_EQ(planned, design_after_pipeline({"collapse-signals"}, first_three));
  EXPECT_NE(planned.find("SetDrivingFromResolution"), std::string::npos) << planned;
  EXPECT_NE(planned.find("SetEffectiveFromActual"), std::string::npos) << planned;
}

// Nets of each form the tape builder gives elements outside groups and conversions, one to three elements:
// a driven signal; driven out, inout and buffer ports with their actuals; an out port read again by an in
// port; a signal read by an in port; undriven nets; in ports through a conversion either way; an open out
// port and a port of an implicit process, both driven; an open in port.
void build_net_forms(TestDesign& test) {
  auto element = [&] { return test.element(test.signal()); };
  test.driver(test.signal(1));
  for (PortMode mode : {PortMode::Out, PortMode::Inout, PortMode::Buffer}) {
    SignalObjectId port = test.signal(2);
    test.driver(port);
    test.associate(test.element(port), element(), mode);
  }
  SignalObjectId out = test.signal(3);
  SignalId actual = element();
  test.driver(out);
  test.associate(test.element(out), actual, PortMode::Out);
  test.associate(element(), actual, PortMode::In);
  SignalObjectId read = test.signal(4);
  test.driver(read);
  test.associate(element(), test.element(read), PortMode::In);
  test.associate(element(), element(), PortMode::In);
  SignalObjectId converted_in = test.signal(5);
  test.driver(converted_in);
  SignalId converted_formal = element();
  test.associate(converted_formal, test.element(converted_in), PortMode::In);
  test.design.port_link_to_set(converted_formal).actual_function = 0xFFFFFFF0u;
  SignalObjectId converted_out = test.signal(6);
  test.driver(converted_out);
  test.associate(test.element(converted_out), element(), PortMode::Out);
  test.design.port_link_to_set(test.element(converted_out)).formal_function = 0xFFFFFFF0u;
  SignalObjectId open_out = test.signal(7);
  test.driver(open_out);
  test.port_state(test.element(open_out), PORT_OPEN, PortMode::Out);
  SignalObjectId implicit_port = test.signal(8);
  test.driver(implicit_port);
  test.port_state(test.element(implicit_port), PORT_IMPLICIT, PortMode::In);
  test.port_state(element(), PORT_OPEN, PortMode::In);
}

// The design after the pipeline over the net forms, with or without direct-nets, its tapes built after
// collapse-signals or installed after build-nets and rewritten by renumber.
std::string net_forms_after_pipeline(bool rewritten, bool direct_nets, std::size_t& direct) {
  TestDesign test;
  build_net_forms(test);
  test.design.switches[6] = direct_nets ? 1 : 0;
  CapturedDebugging debugging(rewritten ? std::vector<std::string>{"build-nets"} : std::vector<std::string>{},
                              false);
  EXPECT_TRUE(pipeline::run(design_passes(), test.design, {}));
  direct = static_cast<std::size_t>(
      std::count_if(test.design.module->drivers.begin(), test.design.module->drivers.end(),
                    [](const auto& driver) { return driver.direct.has_value(); }));
  return dump::design_text(test.design, "the pipeline", DesignChanges{});
}

TEST(DesignPipeline, NetsOfTheDirectFormBuildNoTapeYetEndAsRewrittenTapesDo) {
  for (bool direct_nets : {true, false}) {
    std::size_t direct = 0;
    std::size_t rewritten_direct = 0;
    std::string planned = net_forms_after_pipeline(false, direct_nets, direct);
    EXPECT_EQ(planned, net_forms_after_pipeline(true, direct_nets, rewritten_direct)) << direct_nets;
    // The driven signal, the three driven ports, the out port read again, the signal read, the open out port
    // and the port of an implicit process; the converted ones keep slots apart.
    EXPECT_EQ(direct, direct_nets ? 8u : 0u);
    EXPECT_EQ(rewritten_direct, direct);
    EXPECT_NE(planned.find("SetEffectiveFromDefault"), std::string::npos) << planned;
  }
}

TEST(DesignPipeline, APassErrorEndsTheRunWithoutStatistics) {
  TestDesign test;
  SignalObjectId s = test.signal();
  test.driver(s);
  test.driver(s);
  CapturedDebugging debugging(all_pass_names());
  auto results = pipeline::run(design_passes(), test.design, {});
  ASSERT_FALSE(results);
  EXPECT_TRUE(std::holds_alternative<runtime::module::IllegalVhdl>(results.error()));
  EXPECT_TRUE(CapturedDebugging::text().empty());
}

std::vector<optimize::events::Event>& captured_events() {
  static std::vector<optimize::events::Event> events;
  return events;
}

TEST(DesignPipeline, StatisticsOfThePassesThatRan) {
  InPortDesign d;
  d.test.design.switches = {1, 1, 1, 1, 1, 1, 0, 0, 0};
  pipeline::DesignDebugSettings settings;
  settings.statistics = true;
  const auto* previous = pipeline::exchange_debugging(&settings);
  captured_events().clear();
  optimize::events::set_min_level(optimize::events::Level::Debug);
  optimize::events::set_sink(
      [](const optimize::events::Event& event) { captured_events().push_back(event); });
  auto results = pipeline::run(design_passes(), d.test.design, {});
  optimize::events::set_sink(nullptr);
  optimize::events::set_min_level(optimize::events::Level::Info);
  pipeline::exchange_debugging(previous);
  ASSERT_TRUE(results);
  std::vector<std::string> passes;
  for (const auto& event : captured_events()) {
    ASSERT_EQ(event.message, "design pass statistics");
    passes.push_back(event.fields[0].second);
  }
  EXPECT_EQ(passes, (std::vector<std::string>{"build-nets", "pin-elements", "collapse-signals", "renumber",
                                              "install-slots", "classify-nets"}));
  const auto& build = captured_events().front().fields;
  EXPECT_EQ(build[4].second,
            "elements=2 drivers=1 nets=1 nets-2-elements=1 nets-1-driver=1 instructions=7 force-keys=0 "
            "force-types=0 force-any=0");
  EXPECT_EQ(captured_events()[2].fields[4].second,
            "associations=1 joined=1 not-plain=0 rejected-pinned=0 resolved-composite=0 implicit=0 subtype=0 "
            "sources=0 resolution=0 effective=0 classes=1 slots=1");
  // renumber builds the planned tapes and keeps three of their seven instructions on the shared slot.
  EXPECT_EQ(captured_events()[3].fields[4].second, "instructions-before=7 instructions-after=3");
}

// The build-nets counter counts the tapes when they are installed: the same whether a dump or the checks
// install them before renumber or renumber does, and with the collapse passes off.
TEST(DesignPipeline, TheInstructionCounterIsTheSameWhereverTheTapesAreInstalled) {
  struct Case {
    std::array<std::uint8_t, 9> switches;
    std::vector<std::string> print_after;
    bool verify_each = false;
  };
  const Case cases[] = {{{1, 1, 1, 1, 1, 1, 0, 0, 0}, {}},
                        {{1, 1, 1, 1, 1, 1, 0, 0, 0}, {"build-nets"}},
                        {{1, 1, 1, 1, 1, 1, 0, 0, 0}, {"pin-elements"}},
                        {{1, 1, 1, 1, 1, 1, 0, 0, 0}, {}, true},
                        {{1, 1, 1, 1, 1, 0, 0, 0, 0}, {}}};
  for (const Case& c : cases) {
    InPortDesign d;
    d.test.design.switches = c.switches;
    pipeline::DesignDebugSettings settings;
    settings.statistics = true;
    settings.print_after = c.print_after;
    settings.verify_each = c.verify_each;
    const auto* previous = pipeline::exchange_debugging(&settings);
    pipeline::set_dump_sink([](std::string_view) { return true; });
    captured_events().clear();
    optimize::events::set_min_level(optimize::events::Level::Debug);
    optimize::events::set_sink(
        [](const optimize::events::Event& event) { captured_events().push_back(event); });
    auto results = pipeline::run(design_passes(), d.test.design, {});
    optimize::events::set_sink(nullptr);
    optimize::events::set_min_level(optimize::events::Level::Info);
    pipeline::set_dump_sink(nullptr);
    pipeline::exchange_debugging(previous);
    ASSERT_TRUE(results);
    ASSERT_FALSE(captured_events().empty());
    const auto& build = captured_events().front().fields;
    ASSERT_EQ(build[0].second, "build-nets");
    EXPECT_NE(build[4].second.find(" instructions=7 "), std::string::npos)
        << "after " << (c.print_after.empty() ? "none" : c.print_after.front()) << ", verify "
        << c.verify_each << ": " << build[4].second;
  }
}

// Nets of several sizes and driver counts: each bucket counted once, in the order of its first net. The nets
// come last signal first, so the lone undriven signal made first is the last net.
TEST(DesignPipeline, TheNetBucketsComeInTheOrderOfTheirFirstNets) {
  TestDesign test;
  test.signal(99);
  build_port_chains(test);
  test.design.switches = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  pipeline::DesignDebugSettings settings;
  settings.statistics = true;
  const auto* previous = pipeline::exchange_debugging(&settings);
  captured_events().clear();
  optimize::events::set_min_level(optimize::events::Level::Debug);
  optimize::events::set_sink(
      [](const optimize::events::Event& event) { captured_events().push_back(event); });
  auto results = pipeline::run(design_passes(), test.design, {});
  optimize::events::set_sink(nullptr);
  optimize::events::set_min_level(optimize::events::Level::Info);
  pipeline::exchange_debugging(previous);
  ASSERT_TRUE(results);
  ASSERT_FALSE(captured_events().empty());
  const auto& build = captured_events().front().fields;
  ASSERT_EQ(build[0].second, "build-nets");
  EXPECT_EQ(build[4].second,
            "elements=21 drivers=7 nets=8 nets-2-elements=1 nets-3-to-4-elements=6 nets-1-element=1 "
            "nets-1-driver=7 nets-0-drivers=1 instructions=76 force-keys=0 force-types=0 force-any=0");
}

TEST(DesignPipeline, TheOrderCheckFindsTheFirstUnmatchedProcess) {
  TestDesign test;
  test.process(1);
  test.process(2);
  std::vector<dump::ProcessSnapshot> before = dump::snapshot(test.design);
  std::swap(test.design.module->processes[0], test.design.module->processes[1]);
  EXPECT_EQ(dump::check_design(test.design, "renumber", {}, before),
            "after renumber: process instance 1 breaks the order of the hierarchy");
  test.design.module->processes.erase(test.design.module->processes.begin());
  EXPECT_EQ(dump::check_design(test.design, "renumber", {}, before), "");
}

TEST(DesignPipeline, DesignPassNamesLeaveTheOptimisersList) {
  optimize::pipeline::DebugSettings optimiser;
  optimiser.print_after = {"build-nets", "cse", "wake-guards"};
  const auto* previous = pipeline::exchange_debugging(nullptr);
  pipeline::set_debugging(optimiser);
  const auto* installed = pipeline::exchange_debugging(previous);
  EXPECT_EQ(optimiser.print_after, (std::vector<std::string>{"cse"}));
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(installed->print_after, (std::vector<std::string>{"build-nets", "wake-guards"}));
}

}  // namespace
}  // namespace design
