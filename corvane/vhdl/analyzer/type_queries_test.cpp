#include "vhdl/analyzer/type_queries.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/static_types.h"

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using Package = testing::AnalysedPackage;

TEST(TypeQueries, ViewsOfTypeDefinitions) {
  Package p(
      "package p is type i is range 0 to 9; type f is range 0.0 to 1.0; type e is (a, b);\n"
      "type v is array (natural range <>) of bit; type m is array (natural range <>, natural range <>) of "
      "bit;\n"
      "subtype s is i range 1 to 2; type r is record x : integer; end record; type acc is access r; end;");
  const Context& c = *p.context;
  EXPECT_EQ(base_type_definition(c, p.named("i")).code, DefinitionCode::Integer);
  EXPECT_EQ(base_type_definition(c, p.named("f")).code, DefinitionCode::Floating);
  EXPECT_EQ(base_type_definition(c, p.named("e")).code, DefinitionCode::Enumeration);
  EXPECT_EQ(base_type_definition(c, p.named("s")).code, DefinitionCode::Integer);
  EXPECT_EQ(base_type(c, p.named("s")), p.named("i"));
  EXPECT_EQ(base_type_definition(c, p.named("m")).dimensions, 2u);
  EXPECT_TRUE(vector_element_subtype(c, p.named("v")).is_set());
  EXPECT_FALSE(vector_element_subtype(c, p.named("m")).is_set());
  EXPECT_EQ(base_type(c, designated_subtype(c, p.named("acc"))), p.named("r"));
  EXPECT_FALSE(designated_subtype(c, p.named("r")).is_set());
  EXPECT_TRUE(
      record_element_by_name(c, p.named("r"), Designator::of(names::Identifier::basic("X"))).is_set());
  EXPECT_FALSE(
      record_element_by_name(c, p.named("r"), Designator::of(names::Identifier::extended("X"))).is_set());
  EXPECT_EQ(base_type_definition(c, c.standard(StandardSlot::UniversalInteger)).code,
            DefinitionCode::UniversalInteger);
  EXPECT_EQ(base_type_definition(c, EntityRef{}).code, DefinitionCode::NotAType);
}

TEST(TypeQueries, AliasesAreFollowedToTheirTarget) {
  Package p("package p is signal s : bit; alias a1 : bit is s; alias a2 : bit is a1; end;");
  EXPECT_EQ(unalias(*p.context, p.named("a2")), p.named("s"));
  EXPECT_EQ(unalias(*p.context, p.named("s")), p.named("s"));
}

// The left and right bounds of an integer or floating type declaration's explicit range.
std::pair<EntityRef, EntityRef> range_bounds(const Context& c, EntityRef type) {
  const auto& declaration = c.node(type).get<vhdl_ast::TypeDeclaration>();
  EntityRef definition{type.unit, declaration.definition};
  EntityRef range{type.unit, c.node(definition).get<vhdl_ast::RangeTypeDefinition>().range};
  const auto& bounds = c.node(range).get<vhdl_ast::ExplicitRange>();
  return {EntityRef{type.unit, bounds.left}, EntityRef{type.unit, bounds.right}};
}

TEST(TypeQueries, IndexSubtypesOfArrays) {
  Package p(
      "package p is type m is array (natural range <>, integer range <>) of bit;\n"
      "subtype ms is m(0 to 1, 2 to 3); type e is (a, b); type ca is array (0 to 3) of bit; end;");
  const Context& c = *p.context;
  auto indexes = array_index_subtypes(c, p.named("ms"));
  ASSERT_EQ(indexes.size(), 2u);
  EXPECT_EQ(indexes[0], c.standard(StandardSlot::Natural));
  EXPECT_EQ(indexes[1], c.standard(StandardSlot::Integer));
  // A range of integer literals is a range of INTEGER, read back from its bounds once analysed.
  auto ranges = array_index_subtypes(c, p.named("ca"));
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0], c.standard(StandardSlot::Integer));
  EXPECT_TRUE(array_index_subtypes(c, p.named("e")).empty());
  EXPECT_TRUE(array_index_subtypes(c, EntityRef{}).empty());
}

TEST(TypeQueries, RecordElementsAndTheirConstrainedSubtypes) {
  Package p(
      "package p is type r is record x : bit_vector; y : integer; z : bit_vector; end record;\n"
      "subtype rc is r(x(0 to 3), z(open)); subtype rcc is rc; end;");
  const Context& c = *p.context;
  EXPECT_EQ(testing::TestLibraries::codes(*p.unit), std::vector<std::string>{});
  auto elements = elements_of_record(c, p.named("rcc"));
  ASSERT_EQ(elements.size(), 3u);
  EntityRef x = record_element_by_name(c, p.named("r"), Designator::of(names::Identifier::basic("x")));
  EXPECT_EQ(elements[0], x);
  // An element constraint gives the element subtype that analysis made for it.
  auto constraint_of = [&](EntityRef subtype) {
    const auto* made = c.node(subtype).get_if<vhdl_ast::ElementSubtype>();
    return made != nullptr ? c.kind(made->element.ref) : NodeKind::Error;
  };
  EXPECT_EQ(constraint_of(record_element_subtype(c, p.named("rcc"), x)), NodeKind::ArrayConstraint);
  EXPECT_EQ(constraint_of(record_element_subtype(c, p.named("rcc"), elements[2])), NodeKind::ArrayConstraint);
  EXPECT_FALSE(record_element_subtype(c, p.named("rcc"), elements[1]).is_set());
  EXPECT_FALSE(record_element_subtype(c, p.named("r"), x).is_set());
  EXPECT_FALSE(record_element_subtype(c, p.named("rcc"), p.named("r")).is_set());
  EXPECT_TRUE(elements_of_record(c, c.standard(StandardSlot::Integer)).empty());
}

TEST(TypeQueries, DesignatedElementSubtypes) {
  Package p(
      "package p is type a is access bit_vector; type m is array (natural range <>) of bit_vector;\n"
      "type am is access m; subtype ams is am(0 to 1)(0 to 7); end;");
  const Context& c = *p.context;
  EntityRef element = designated_element_subtype(c, p.named("a"));
  EntityRef mark{element.unit, c.node(element).get<vhdl_ast::SubtypeIndication>().type_mark};
  EXPECT_EQ(type_mark_entity(c, mark), c.standard(StandardSlot::Bit));
  EntityRef constrained = designated_element_subtype(c, p.named("ams"));
  ASSERT_EQ(c.kind(constrained), NodeKind::ElementSubtype);
  const auto& made = c.node(constrained).get<vhdl_ast::ElementSubtype>();
  EXPECT_EQ(c.kind(made.element.ref), NodeKind::ArrayConstraint);
  EXPECT_EQ(base_type(c, made.base.ref), base_type(c, c.standard(StandardSlot::BitVector)));
  EXPECT_FALSE(designated_element_subtype(c, c.standard(StandardSlot::Integer)).is_set());
}

TEST(TypeQueries, BoundClassesOfExpressions) {
  Package p(
      "package p is constant cr : real := 1.0; constant ci : integer := 1;\n"
      "type f is range -cr to (cr); type i is range ci + 1 to 3; type g is range 1 + 2.0 to 3.0;\n"
      "type j is range ci to ci; end;");
  const Context& c = *p.context;
  auto [f_left, f_right] = range_bounds(c, p.named("f"));
  EXPECT_EQ(bound_class(c, f_left, 0), BoundClass::Floating);
  EXPECT_EQ(bound_class(c, f_right, 0), BoundClass::Floating);
  EXPECT_EQ(bound_class(c, range_bounds(c, p.named("i")).first, 0), BoundClass::Integer);
  EXPECT_EQ(bound_class(c, range_bounds(c, p.named("g")).first, 0), BoundClass::Integer);
  EXPECT_EQ(bound_class(c, range_bounds(c, p.named("j")).second, 0), BoundClass::Integer);
  EXPECT_EQ(bound_class(c, EntityRef{}, 0), BoundClass::Unknown);
  EXPECT_EQ(bound_class(c, f_left, 65), BoundClass::Unknown);
}

TEST(TypeQueries, ForgettingProfilesDropsOnlyThoseThatMentionAType) {
  Package p("package p is function f(a : integer) return bit; function g(a : bit) return bit; end;");
  const Context& c = *p.context;
  cached_type_profile(c, p.named("f"));
  cached_type_profile(c, p.named("g"));
  ASSERT_EQ(c.profile_cache().size(), 2u);
  std::pair<EntityRef, EntityRef> pair{c.standard(StandardSlot::Integer), EntityRef{}};
  forget_profiles(c, std::span(&pair, 1));
  EXPECT_FALSE(c.profile_cache().contains(p.named("f")));
  EXPECT_TRUE(c.profile_cache().contains(p.named("g")));
  EXPECT_EQ(cached_type_profile(c, p.named("f")).parameters.size(), 1u);
}

}  // namespace
}  // namespace vhdl_analyzer
