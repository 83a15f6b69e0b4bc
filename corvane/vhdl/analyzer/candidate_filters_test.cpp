#include "vhdl/analyzer/candidate_filters.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using Package = testing::AnalysedPackage;

constexpr std::string_view DECLARATIONS = R"(package p is
  type rec is record f : bit; end record;
  signal s : bit_vector(0 to 3);
  signal r : rec;
  alias whole : bit_vector(0 to 3) is s;
  alias field : bit is r.f;
  function f(a : integer) return bit;
  procedure q(a : integer);
  function g generic (type t) (a : t) return bit;
  procedure h generic (type t) (a : t);
end;)";

TEST(CandidateFilters, SignatureProfiles) {
  Package p(DECLARATIONS);
  const Context& c = *p.context;
  TypeProfile integer_to_bit;
  integer_to_bit.parameters.push_back(c.standard(StandardSlot::Integer));
  integer_to_bit.result = c.standard(StandardSlot::Bit);
  TypeProfile integer_only;
  integer_only.parameters.push_back(c.standard(StandardSlot::Integer));
  EXPECT_TRUE(matches_signature_profile(c, p.named("f"), &integer_to_bit));
  EXPECT_FALSE(matches_signature_profile(c, p.named("q"), &integer_to_bit));
  EXPECT_TRUE(matches_signature_profile(c, p.named("q"), &integer_only));
  EXPECT_FALSE(matches_signature_profile(c, p.named("f"), &integer_only));
  EXPECT_TRUE(matches_signature_profile(c, p.named("f"), nullptr));
}

TEST(CandidateFilters, EntityClassesLeaveOutAliasesOfElements) {
  Package p(DECLARATIONS);
  const Context& c = *p.context;
  EXPECT_TRUE(matches_entity_class(c, p.named("s"), vhdl_ast::EntityClass::Signal));
  EXPECT_FALSE(matches_entity_class(c, p.named("s"), vhdl_ast::EntityClass::Constant));
  EXPECT_TRUE(matches_entity_class(c, p.named("whole"), vhdl_ast::EntityClass::Signal));
  EXPECT_FALSE(matches_entity_class(c, p.named("f"), vhdl_ast::EntityClass::Signal));
}

TEST(CandidateFilters, UninstantiatedSubprogramsOfAKind) {
  Package p(DECLARATIONS);
  const Context& c = *p.context;
  EntityRef all[] = {p.named("f"), p.named("g"), p.named("q"), p.named("h"), p.named("s")};
  CandidateList functions = keep_uninstantiated_subprograms(c, all, true);
  ASSERT_EQ(functions.size(), 1u);
  EXPECT_EQ(functions[0], p.named("g"));
  CandidateList procedures = keep_uninstantiated_subprograms(c, all, false);
  ASSERT_EQ(procedures.size(), 1u);
  EXPECT_EQ(procedures[0], p.named("h"));
}

TEST(CandidateFilters, BaseTypesOfTypeMarks) {
  Package p("package p is subtype small is natural range 0 to 3; signal s : small; end;");
  const Context& c = *p.context;
  const auto& signal = c.node(p.named("s")).get<vhdl_ast::SignalDeclaration>();
  const auto& indication = c.node(EntityRef{p.unit->id(), signal.subtype}).get<vhdl_ast::SubtypeIndication>();
  EntityRef mark{p.unit->id(), indication.type_mark};
  EXPECT_EQ(type_mark_base_type(c, mark), c.standard(StandardSlot::Integer));
  EXPECT_EQ(type_mark_base_type(c, p.named("s")), p.named("s"));
  NodeId marks[] = {indication.type_mark, signal.subtype};
  std::vector<EntityRef> bases = type_mark_base_types(c, marks);
  ASSERT_EQ(bases.size(), 2u);
  EXPECT_EQ(bases[0], c.standard(StandardSlot::Integer));
  EXPECT_FALSE(bases[1].is_set());
}

}  // namespace
}  // namespace vhdl_analyzer
