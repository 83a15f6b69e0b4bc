#include "vhdl/analyzer/type_queries.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

// A package analysed with the small STANDARD, and its declarations by name.
struct Package {
  testing::TestLibraries libraries;
  std::shared_ptr<vhdl_ast::DesignUnit> unit;
  std::unique_ptr<Context> context;

  explicit Package(std::string_view text) {
    libraries.add_standard();
    unit = libraries.add("work", text).back();
    context = std::make_unique<Context>(*unit, libraries);
    EXPECT_TRUE(context->load_standard().ok());
  }
  EntityRef named(std::string_view name) const {
    for (const vhdl_ast::ScopeEntry& entry : unit->declared_names(ROOT)->entries.items())
      if (entry.designator.kind == Designator::Kind::Identifier &&
          entry.designator.identifier.eq_ignore_case(names::Identifier::basic(name)))
        return entry.declaration;
    return EntityRef{};
  }
};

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

}  // namespace
}  // namespace vhdl_analyzer
