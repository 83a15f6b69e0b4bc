#include "elaboration/whole_port_sources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "design/test_support.h"

namespace elaboration {
namespace {

using design::PortMode;
using design::SignalId;
using design::testing::TestDesign;

constexpr const char* PART = "a port map associates only part of a signal that is resolved as a whole";
constexpr const char* TWICE =
    "a port map associates a subelement of a signal that is resolved as a whole more than once";

// A record signal of two leaves resolved as a whole, declared in scope 0; ports of instances in scopes 1
// and 2 drive it.
TEST(WholePortSources, EachPortMapDrivesEveryLeafOnce) {
  struct Case {
    const char* name;
    std::function<void(TestDesign&, design::SignalObjectId)> connect;
    const char* fault;  // nullptr for none
  };
  auto out = [](TestDesign& t, std::uint32_t count, design::ScopeId scope) {
    return t.signal(0, count, 0, scope);
  };
  const std::vector<Case> cases = {
      {"no sources", [](TestDesign&, design::SignalObjectId) {}, nullptr},
      {"a process driver only",
       [](TestDesign& t, design::SignalObjectId s) {
         t.driver(s, 0);
         t.driver(s, 1);
       },
       nullptr},
      {"one formal covers the signal",
       [&](TestDesign& t, design::SignalObjectId s) {
         auto o = out(t, 2, 1);
         t.associate(t.element(o, 0), t.element(s, 0), PortMode::Out);
         t.associate(t.element(o, 1), t.element(s, 1), PortMode::Out);
       },
       nullptr},
      {"two formals of one instance cover it field by field",
       [&](TestDesign& t, design::SignalObjectId s) {
         auto a = out(t, 1, 1);
         auto b = out(t, 1, 1);
         t.associate(t.element(b), t.element(s, 1), PortMode::Out);
         t.associate(t.element(a), t.element(s, 0), PortMode::Out);
       },
       nullptr},
      {"two instances each cover it",
       [&](TestDesign& t, design::SignalObjectId s) {
         for (design::ScopeId scope : {1u, 2u}) {
           auto o = out(t, 2, scope);
           t.associate(t.element(o, 0), t.element(s, 0), PortMode::Out);
           t.associate(t.element(o, 1), t.element(s, 1), PortMode::Out);
         }
       },
       nullptr},
      {"a formal drives one field beside a process driver",
       [&](TestDesign& t, design::SignalObjectId s) {
         t.driver(s, 0);
         t.driver(s, 1);
         t.associate(t.element(out(t, 1, 1)), t.element(s, 1), PortMode::Out);
       },
       PART},
      {"one instance covers it, the other one field",
       [&](TestDesign& t, design::SignalObjectId s) {
         auto o = out(t, 2, 1);
         t.associate(t.element(o, 0), t.element(s, 0), PortMode::Out);
         t.associate(t.element(o, 1), t.element(s, 1), PortMode::Out);
         t.associate(t.element(out(t, 1, 2)), t.element(s, 0), PortMode::Out);
       },
       PART},
      {"one instance reaches each field twice",
       [&](TestDesign& t, design::SignalObjectId s) {
         auto o = out(t, 4, 1);
         for (std::uint32_t j = 0; j < 4; ++j)
           t.associate(t.element(o, j), t.element(s, j / 2), PortMode::Out);
       },
       TWICE},
      {"an in port is no source",
       [&](TestDesign& t, design::SignalObjectId s) {
         t.associate(t.element(out(t, 1, 1)), t.element(s, 0), PortMode::In);
       },
       nullptr},
      {"the intermediate element of a conversion belongs to no port map",
       [](TestDesign& t, design::SignalObjectId s) {
         SignalId made = t.design.push_element(0);
         t.design.element(made).kind = design::ELEMENT_ASSOCIATION;
         t.design.element(t.element(s, 0)).sources.push_back({design::ResolutionSource::Kind::Port, made});
       },
       nullptr},
  };
  for (const Case& c : cases) {
    TestDesign t;
    design::SignalObjectId s = t.signal(0, 2, 0, 0);
    c.connect(t, s);
    std::vector<SignalId> leaves = {t.element(s, 0), t.element(s, 1)};
    std::optional<std::string_view> fault = WholePortCheck{}.fault(t.design, leaves);
    if (c.fault == nullptr)
      EXPECT_FALSE(fault.has_value()) << c.name << ": " << std::string(fault.value_or(""));
    else
      EXPECT_EQ(fault.value_or(""), c.fault) << c.name;
  }
}

}  // namespace
}  // namespace elaboration
