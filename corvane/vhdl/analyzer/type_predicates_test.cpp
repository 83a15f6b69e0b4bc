#include "vhdl/analyzer/type_predicates.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/static_types.h"

namespace vhdl_analyzer {
namespace {

using Package = testing::AnalysedPackage;

constexpr std::string_view TYPES = R"(package p is
  type iv is array (natural range <>) of integer;
  type rv is array (bit range <>) of real;
  type m is array (natural range <>, natural range <>) of integer;
  type acc is access integer;
  type rec is record a : acc; end record;
  type arr is array (natural range <>) of rec;
  type plain is record a : integer; b : bit; end record;
  subtype b4 is bit_vector(0 to 3);
  subtype b4b is b4;
  type ca is array (0 to 3) of bit;
  function res(v : bit_vector) return bit;
  subtype rbit is res bit;
  type rbv is array (natural range <>) of rbit;
  subtype rv2 is (res) bit_vector;
  type mixed is record a : rbit; b : bit; end record;
  type resolved_rec is record a : rbit; b : rbit; end record;
  subtype rmixed is (a res, b res) mixed;
  type ce is ('a', 'b');
  type me is ('a', idle);
end;)";

TEST(TypePredicates, CloselyRelatedTypes) {
  Package p(TYPES);
  const Context& c = *p.context;
  struct Case {
    EntityRef a, b;
    bool expected;
  } cases[] = {
      {c.standard(StandardSlot::Integer), c.standard(StandardSlot::Real), true},
      {c.standard(StandardSlot::UniversalInteger), c.standard(StandardSlot::Real), true},
      {c.standard(StandardSlot::BitVector), c.standard(StandardSlot::String), false},
      {p.named("iv"), p.named("rv"), true},
      {p.named("iv"), p.named("m"), false},
      {p.named("b4"), c.standard(StandardSlot::BitVector), true},
      {c.standard(StandardSlot::Bit), c.standard(StandardSlot::Integer), false},
      {EntityRef{}, c.standard(StandardSlot::Bit), true},
  };
  for (const Case& test : cases) EXPECT_EQ(closely_related(c, test.a, test.b), test.expected);
}

TEST(TypePredicates, AccessPartsAndConstraints) {
  Package p(TYPES);
  const Context& c = *p.context;
  EXPECT_TRUE(contains_access_type(c, p.named("arr"), 0));
  EXPECT_TRUE(contains_access_type(c, p.named("acc"), 0));
  EXPECT_FALSE(contains_access_type(c, p.named("plain"), 0));
  EXPECT_FALSE(contains_access_type(c, p.named("arr"), 65));
  struct Case {
    const char* name;
    bool expected;
  } constrained[] = {{"b4", true},  {"b4b", true},    {"ca", true},
                     {"iv", false}, {"plain", false}, {"acc", false}};
  for (const Case& test : constrained)
    EXPECT_EQ(is_constrained_composite(c, p.named(test.name)), test.expected) << test.name;
  EXPECT_FALSE(is_constrained_composite(c, c.standard(StandardSlot::Integer)));
}

TEST(TypePredicates, ResolvedSubtypes) {
  Package p(TYPES);
  const Context& c = *p.context;
  struct Case {
    const char* name;
    bool expected;
  } cases[] = {{"rbit", true},         {"rbv", true},    {"rv2", true},   {"mixed", false},
               {"resolved_rec", true}, {"rmixed", true}, {"plain", false}};
  for (const Case& test : cases)
    EXPECT_EQ(is_resolved_subtype(c, EntityRef{}, p.named(test.name), 0), test.expected) << test.name;
  EXPECT_FALSE(is_resolved_subtype(c, EntityRef{}, c.standard(StandardSlot::Bit), 0));
  EXPECT_TRUE(is_resolved_subtype(c, EntityRef{}, c.standard(StandardSlot::Bit), 65));
}

TEST(TypePredicates, CharacterEnumerations) {
  Package p(TYPES);
  const Context& c = *p.context;
  EXPECT_TRUE(is_character_enumeration(c, p.named("ce")));
  EXPECT_FALSE(is_character_enumeration(c, p.named("me")));
  EXPECT_TRUE(is_character_enumeration(c, c.standard(StandardSlot::Bit)));
  EXPECT_FALSE(is_character_enumeration(c, c.standard(StandardSlot::Integer)));
}

}  // namespace
}  // namespace vhdl_analyzer
