#include "vhdl/ast/semantic/region.h"

#include <gtest/gtest.h>

#include <vector>

namespace vhdl_ast::semantic {
namespace {

ast_core::EntityRef ref(std::uint32_t node) {
  return {ast_core::UnitId::from_index(1), ast_core::NodeId::from_index(node)};
}

Designator basic(std::string_view text) { return Designator::of(names::Identifier::basic(text)); }
Designator extended(std::string_view text) { return Designator::of(names::Identifier::extended(text)); }

using Positions = std::vector<std::uint32_t>;

Positions positions_of(const Region& region, const Designator& designator) {
  std::span<const std::uint32_t> found = region.positions(designator);
  return {found.begin(), found.end()};
}

TEST(SemanticRegion, NamesDifferingInCaseShareOneKeyInOrder) {
  Region region = Region::from_declarations({{basic("Foo"), ref(1)},
                                             {extended("Foo"), ref(2)},
                                             {basic("foo"), ref(3)},
                                             {basic("\xC3\x86r"), ref(4)}});
  EXPECT_EQ(positions_of(region, basic("FOO")), (Positions{0, 2}));
  EXPECT_EQ(positions_of(region, extended("Foo")), (Positions{1}));
  EXPECT_EQ(positions_of(region, extended("foo")), Positions{});
  EXPECT_EQ(positions_of(region, basic("\xC3\xA6R")), (Positions{3}));
  ASSERT_EQ(region.entries().size(), 4u);
  EXPECT_EQ(region.entries()[2].declaration, ref(3));
}

TEST(SemanticRegion, OperatorsAndCharactersHaveTheirOwnKeys) {
  Region region = Region::from_declarations({{Designator::of_character('a'), ref(1)},
                                             {Designator::of_operator(names::Operator::Plus), ref(2)},
                                             {basic("a"), ref(3)}});
  EXPECT_EQ(positions_of(region, Designator::of_character('a')), (Positions{0}));
  EXPECT_EQ(positions_of(region, Designator::of_operator(names::Operator::Plus)), (Positions{1}));
  EXPECT_EQ(positions_of(region, basic("a")), (Positions{2}));
  EXPECT_EQ(positions_of(region, Designator::of_operator(names::Operator::Minus)), Positions{});
}

TEST(SemanticRegion, EmptyRegion) {
  Region region = Region::from_declarations({});
  EXPECT_TRUE(region.entries().empty());
  EXPECT_TRUE(region.positions(basic("x")).empty());
}

}  // namespace
}  // namespace vhdl_ast::semantic
