#include "vhdl/analyzer/type_cache.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

EntityRef named(const vhdl_ast::DesignUnit& unit, std::string_view name) {
  for (const vhdl_ast::ScopeEntry& entry : unit.declared_names(ROOT)->entries.items())
    if (entry.designator.kind == Designator::Kind::Identifier &&
        entry.designator.identifier.eq_ignore_case(names::Identifier::basic(name)))
      return entry.declaration;
  return EntityRef{};
}

// Answers for types of other units are kept; asked again, and from a chain that starts in the current
// unit, they are those found when the type's own unit is the one analysed.
TEST(TypeCache, KeptAnswersAgreeWithThoseFoundInTheTypesOwnUnit) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto p = libraries
               .add("work",
                    "package p is type i is range 0 to 9; subtype s is i range 1 to 2; subtype s2 is s;\n"
                    "type v is array (natural range <>) of s2; type f is range 0.0 to 1.0; end;")
               .back();
  auto q = libraries.add("work", "use work.p.all; package q is subtype w is v(0 to 1); subtype g is f; end;")
               .back();
  Context own(*p, libraries);
  ASSERT_TRUE(own.load_standard().ok());
  Context other(*q, libraries);
  ASSERT_TRUE(other.load_standard().ok());
  ASSERT_TRUE(other.load_unit(p->id()).ok());

  for (std::string_view name : {"i", "s", "s2", "v", "f"}) {
    EntityRef type = named(*p, name);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(base_type(other, type), base_type(own, type)) << name;
      TypeDefinitionView kept = base_type_definition(other, type);
      TypeDefinitionView found = base_type_definition(own, type);
      EXPECT_EQ(kept.code, found.code) << name;
      EXPECT_EQ(kept.dimensions, found.dimensions) << name;
      EXPECT_EQ(kept.element, found.element) << name;
      BaseAndDefinition both = base_type_and_definition(other, type);
      EXPECT_EQ(both.base, base_type(own, type)) << name;
      EXPECT_EQ(both.view.code, found.code) << name;
      EXPECT_EQ(both.view.element, found.element) << name;
    }
  }
  EXPECT_EQ(base_type(other, named(*q, "w")), named(*p, "v"));
  EXPECT_EQ(base_type_definition(other, named(*q, "w")).code, DefinitionCode::Array);
  EXPECT_EQ(base_type_definition(other, named(*q, "g")).code, DefinitionCode::Floating);
}

TEST(TypeCache, ClearingForgetsEveryAnswer) {
  TypeCache cache;
  EntityRef type{ast_core::UnitId::from_index(3), ast_core::NodeId::from_index(7)};
  EntityRef base{ast_core::UnitId::from_index(3), ast_core::NodeId::from_index(2)};
  cache.store(type, TypeCache::Answer{base, 2, TypeDefinitionView{DefinitionCode::Integer, 0, {}}, true});
  ASSERT_NE(cache.answer(type), nullptr);
  EXPECT_EQ(cache.answer(type)->base, base);
  EXPECT_EQ(cache.answer(type)->view.code, DefinitionCode::Integer);
  EXPECT_EQ(cache.answer(base), nullptr);
  cache.clear();
  EXPECT_EQ(cache.answer(type), nullptr);
  // An answer stored after clearing comes alone: the view of before stays forgotten.
  cache.store(type, TypeCache::Answer{base, 1, {}, false});
  ASSERT_NE(cache.answer(type), nullptr);
  EXPECT_EQ(cache.answer(type)->steps, 1);
  EXPECT_FALSE(cache.answer(type)->has_view);
}

// Growing keeps the answers it can place and never gives one reference another's answer; the table
// stops growing at its fixed size.
TEST(TypeCache, GrowsWithoutMixingAnswers) {
  TypeCache cache;
  auto type = [](std::size_t i) {
    return EntityRef{ast_core::UnitId::from_index(1 + i % 7), ast_core::NodeId::from_index(i)};
  };
  auto base = [](std::size_t i) {
    return EntityRef{ast_core::UnitId::from_index(9), ast_core::NodeId::from_index(i + 1)};
  };
  std::size_t first = 0;
  for (std::size_t i = 0; i < 10000; ++i) {
    cache.store(type(i), TypeCache::Answer{base(i), static_cast<int>(i % 60), {}, false});
    if (i == 0) first = cache.capacity();
  }
  EXPECT_LT(first, cache.capacity());
  EXPECT_LE(cache.capacity(), 4096u);
  std::size_t found = 0;
  for (std::size_t i = 0; i < 10000; ++i) {
    const TypeCache::Answer* kept = cache.answer(type(i));
    if (kept == nullptr) continue;
    ++found;
    EXPECT_EQ(kept->base, base(i));
    EXPECT_EQ(kept->steps, static_cast<int>(i % 60));
  }
  EXPECT_GT(found, 0u);
  // The newest answer is always kept.
  ASSERT_NE(cache.answer(type(9999)), nullptr);
  cache.clear();
  EXPECT_EQ(cache.answer(type(9999)), nullptr);
}

}  // namespace
}  // namespace vhdl_analyzer
