#include "vhdl/analyzer/resolve/call_facts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::resolve {
namespace {

// The subprograms of a unit's own name table with that name, in table order.
std::vector<EntityRef> subprograms(const vhdl_ast::DesignUnit& unit, std::string_view name) {
  std::vector<EntityRef> out;
  for (const vhdl_ast::ScopeEntry& entry : unit.declared_names(ROOT)->entries.items())
    if (entry.designator.kind == Designator::Kind::Identifier &&
        entry.designator.identifier.eq_ignore_case(names::Identifier::basic(name)))
      out.push_back(entry.declaration);
  return out;
}

void expect_same(const CallFacts& kept, const CallFacts& found) {
  ASSERT_EQ(kept.signature.has_value(), found.signature.has_value());
  EXPECT_EQ(kept.result_unknown, found.result_unknown);
  EXPECT_TRUE(std::ranges::equal(kept.formal_unknown.items(), found.formal_unknown.items()));
  EXPECT_EQ(kept.universal_quotient, found.universal_quotient);
  EXPECT_EQ(kept.required_formals, found.required_formals);
  EXPECT_EQ(kept.generic, found.generic);
  if (!kept.signature) return;
  EXPECT_EQ(kept.signature->return_type, found.signature->return_type);
  EXPECT_EQ(kept.signature->is_function, found.signature->is_function);
  ASSERT_EQ(kept.signature->formals.size(), found.signature->formals.size());
  for (std::size_t i = 0; i < kept.signature->formals.size(); ++i) {
    EXPECT_EQ(kept.signature->formals[i].type, found.signature->formals[i].type);
    EXPECT_EQ(kept.signature->formals[i].has_default, found.signature->formals[i].has_default);
  }
}

// Facts of a subprogram are kept once and then read again, in its own unit and in another; both agree.
TEST(CallFacts, KeptFactsAgreeWithThoseFoundInTheSubprogramsOwnUnit) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto p = libraries
               .add("work",
                    "package p is type t is range 0 to 9;\n"
                    "function f (a : t; b : integer := 1) return t; procedure q (x : in t);\n"
                    "function f (a : bit_vector) return boolean; end;")
               .back();
  ASSERT_EQ(testing::TestLibraries::codes(*p), std::vector<std::string>{});
  auto other_unit = libraries.add("work", "package r is end;").back();
  Context own(*p, libraries);
  ASSERT_TRUE(own.load_standard().ok());
  Context other(*other_unit, libraries);
  ASSERT_TRUE(other.load_standard().ok());
  ASSERT_TRUE(other.load_unit(p->id()).ok());

  std::vector<EntityRef> all = subprograms(*p, "f");
  std::vector<EntityRef> procedures = subprograms(*p, "q");
  all.insert(all.end(), procedures.begin(), procedures.end());
  ASSERT_EQ(all.size(), 3u);
  for (EntityRef subprogram : all) {
    CallFacts scratch;
    const CallFacts& first = call_facts(other, subprogram, scratch);
    const CallFacts& again = call_facts(other, subprogram, scratch);
    EXPECT_EQ(&first, &again) << "kept for another unit";
    EXPECT_NE(&first, &scratch);
    CallFacts own_scratch;
    const CallFacts& found = call_facts(own, subprogram, own_scratch);
    EXPECT_NE(&found, &own_scratch) << "kept for the unit analysed";
    EXPECT_EQ(&found, &call_facts(own, subprogram, own_scratch));
    expect_same(first, found);
    EXPECT_EQ(found.required_formals, 1u) << "one formal without a default each";
  }
  CallFacts scratch;
  EXPECT_FALSE(call_facts(other, EntityRef{p->id(), ROOT}, scratch).signature);
}

// Facts whose types are all known are kept with the subprogram's unit: a second analysis that loads it
// reads the same facts. Those of a subprogram of a generic type are found again in each analysis.
TEST(CallFacts, FactsOfKnownTypesAreSharedByAnalysesOfOtherUnits) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto p = libraries.add("work", "package p is function f (a : integer) return bit; end;").back();
  auto g =
      libraries.add("work", "package g is generic (type t); function h (a : t) return boolean; end;").back();
  ASSERT_EQ(testing::TestLibraries::codes(*p), std::vector<std::string>{});
  ASSERT_EQ(testing::TestLibraries::codes(*g), std::vector<std::string>{});
  auto first_unit = libraries.add("work", "package r is end;").back();
  auto second_unit = libraries.add("work", "package s is end;").back();
  Context first(*first_unit, libraries);
  Context second(*second_unit, libraries);
  for (Context* context : {&first, &second}) {
    ASSERT_TRUE(context->load_standard().ok());
    ASSERT_TRUE(context->load_unit(p->id()).ok());
    ASSERT_TRUE(context->load_unit(g->id()).ok());
  }
  std::vector<EntityRef> known = subprograms(*p, "f");
  std::vector<EntityRef> generic = subprograms(*g, "h");
  ASSERT_EQ(known.size(), 1u);
  ASSERT_EQ(generic.size(), 1u);
  CallFacts scratch;
  const CallFacts& known_first = call_facts(first, known[0], scratch);
  EXPECT_EQ(&known_first, &call_facts(second, known[0], scratch));
  EXPECT_FALSE(known_first.result_unknown);
  const CallFacts& generic_first = call_facts(first, generic[0], scratch);
  const CallFacts& generic_second = call_facts(second, generic[0], scratch);
  EXPECT_NE(&generic_first, &generic_second);
  ASSERT_EQ(generic_first.formal_unknown.size(), 1u);
  EXPECT_EQ(generic_first.formal_unknown[0], 1u) << "a generic type is not known";
  expect_same(generic_first, generic_second);
}

}  // namespace
}  // namespace vhdl_analyzer::resolve
