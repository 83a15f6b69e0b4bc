#include "design/collapse.h"

#include <gtest/gtest.h>

#include <functional>

#include "design/test_support.h"
#include "mir/optimize/events.h"

namespace design::collapse {
namespace {

using testing::TestDesign;

// A formal (element 1) associated with an actual (element 0); `adjust` changes the design before the join
// is decided. Answers the counter that counted the decision.
std::string decision(PortMode mode, const std::function<void(TestDesign&, SignalId, SignalId)>& adjust) {
  TestDesign test;
  SignalId actual = test.element(test.signal());
  SignalId formal = test.element(test.signal());
  test.associate(formal, actual, mode);
  adjust(test, formal, actual);
  std::vector<std::uint8_t> pinned = pin_elements(test.design, {}, test.design.elements.size());
  Counters counters;
  ElementClasses classes = collapse_ports(test.design, std::move(pinned), &counters);
  EXPECT_EQ(counters.at(0), (std::pair<std::string_view, std::uint64_t>{"associations", 1}));
  for (std::size_t k = 1; k < counters.size(); ++k)
    if (counters[k].second != 0) {
      EXPECT_EQ(classes.slot_count(), counters[k].first == "joined" ? 1u : 2u);
      return std::string(counters[k].first);
    }
  return "none";
}

TEST(Collapse, TheRulesOfAJoin) {
  auto nothing = [](TestDesign&, SignalId, SignalId) {};
  struct Case {
    const char* what;
    PortMode mode;
    std::function<void(TestDesign&, SignalId, SignalId)> adjust;
    const char* counter;
  };
  const Case cases[] = {
      {"an in port on an undriven signal", PortMode::In, nothing, "joined"},
      {"an in port driven inside", PortMode::In,
       [](TestDesign& t, SignalId, SignalId) { t.driver(id_of(1)); }, "sources"},
      {"an out port alone on its actual", PortMode::Out, nothing, "joined"},
      {"an out port beside another driver", PortMode::Out,
       [](TestDesign& t, SignalId, SignalId) { t.driver(id_of(0)); }, "sources"},
      {"a converted formal", PortMode::In,
       [](TestDesign& t, SignalId f, SignalId) {
         t.design.port_link_to_set(f).actual_function = 0xFFFFFFF0u;
       },
       "not-plain"},
      {"an element made for an association", PortMode::In,
       [](TestDesign& t, SignalId f, SignalId) { t.design.association_elements.push_back({f}); },
       "not-plain"},
      {"a forced design", PortMode::In, [](TestDesign& t, SignalId, SignalId) { t.design.force_any = true; },
       "rejected-pinned"},
      {"a leaf of a resolved composite", PortMode::In,
       [](TestDesign& t, SignalId, SignalId) {
         t.design.resolved_composites[id_of(0)] = {{0, 1}};
       },
       "resolved-composite"},
      {"the implicit signal of 'STABLE as actual", PortMode::In,
       [](TestDesign& t, SignalId, SignalId) {
         t.design.implicit_signals.push_back({{}, {}, 0, id_of(0), ImplicitKind::Stable});
       },
       "implicit"},
      {"the implicit signal of 'DELAYED as actual", PortMode::In,
       [](TestDesign& t, SignalId, SignalId) {
         t.design.implicit_signals.push_back({{}, {}, 0, id_of(0), ImplicitKind::Delayed});
       },
       "joined"},
      {"a resolved association", PortMode::Out,
       [](TestDesign& t, SignalId f, SignalId a) {
         t.design.resolved_port_associations.insert({a, f});
       },
       "resolution"},
      {"an out port on an in port", PortMode::Out,
       [](TestDesign& t, SignalId, SignalId a) { t.port_state(a, PORT_ASSOCIATED, PortMode::In); },
       "effective"},
      {"an out port on a converted inout port", PortMode::Out,
       [](TestDesign& t, SignalId, SignalId a) { t.port_state(a, PORT_CONVERTED, PortMode::Inout); },
       "effective"},
      {"an out port on an inout port driven by an implicit process", PortMode::Out,
       [](TestDesign& t, SignalId, SignalId a) { t.port_state(a, PORT_IMPLICIT, PortMode::Inout); },
       "joined"},
  };
  for (const Case& c : cases) EXPECT_EQ(decision(c.mode, c.adjust), c.counter) << c.what;
}

TEST(Collapse, AChainOfPortsIsRepresentedByTheTopSignal) {
  TestDesign test;
  SignalId top = test.element(test.signal());
  SignalId middle = test.element(test.signal());
  SignalId bottom = test.element(test.signal());
  test.associate(middle, top, PortMode::In);
  test.associate(bottom, middle, PortMode::In);
  ElementClasses classes = collapse_ports(test.design, {0, 0, 0}, nullptr);
  EXPECT_EQ(classes.representatives, (std::vector<SignalId>{top, top, top}));
  EXPECT_EQ(classes.slots, (std::vector<SignalId>{top, top, top}));
  EXPECT_EQ(classes.class_representatives, (std::vector<SignalId>{top}));
}

TEST(Collapse, ForcedKeysPinTheirSignals) {
  TestDesign test;
  SignalObjectId forced = test.signal(0, 2, 7);
  SignalObjectId free = test.signal(0, 1, 8);
  test.design.instances.bind_signal(0, 7, 0, 0x7FFFFFFEu, forced);
  test.design.instances.bind_signal(0, 8, 0, 0x7FFFFFFDu, free);
  test.design.force_keys.insert({7, 0});
  EXPECT_EQ(pin_elements(test.design, {}, 3), (std::vector<std::uint8_t>{1, 1, 0}));
  // A forced key that names no bound signal falls back to its type; without one every element is pinned,
  // with a warning.
  test.design.force_keys.insert({9, 0});
  static std::vector<optimize::events::Event> warnings;
  warnings.clear();
  optimize::events::set_sink([](const optimize::events::Event& event) { warnings.push_back(event); });
  EXPECT_EQ(pin_elements(test.design, {}, 3), (std::vector<std::uint8_t>{1, 1, 1}));
  optimize::events::set_sink(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].level, optimize::events::Level::Warn);
  EXPECT_EQ(warnings[0].message, "the type of a forced signal is unknown: every signal is treated as forced");
  EXPECT_EQ(warnings[0].fields, (std::vector<std::pair<std::string, std::string>>{{"declaration", "9"}}));
  ElaborationReferences references;
  references.declaration_type_keys =
      [](std::uint32_t declaration) -> std::optional<std::vector<std::uint32_t>> {
    return std::vector<std::uint32_t>{declaration == 8 || declaration == 9 ? 100u : 200u};
  };
  EXPECT_EQ(pin_elements(test.design, references, 3), (std::vector<std::uint8_t>{1, 1, 1}));
  test.design.force_keys.erase({9, 0});
  test.design.force_types.insert(200);
  EXPECT_EQ(pin_elements(test.design, references, 3), (std::vector<std::uint8_t>{1, 1, 0}));
}

}  // namespace
}  // namespace design::collapse
