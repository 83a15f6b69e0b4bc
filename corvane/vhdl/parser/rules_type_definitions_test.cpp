// Type definitions: form choice, array lookahead, units, records, protected types and their repairs.
#include <gtest/gtest.h>

#include "vhdl/parser/declaration_test_support.h"

namespace vhdl_parser {
namespace {

using testing::DeclarationFixture;

struct DefinitionCase {
  const char* text;  // after `is`
  std::string shape;
  std::vector<std::string> codes;
};

class TypeDefinitionShape : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(TypeDefinitionShape, BuildsTheDefinition) {
  DeclarationFixture f(GetParam().text);
  NodeId node = type_definition(f.p(), names::Identifier::basic("t"));
  ASSERT_TRUE(node) << GetParam().text << " " << f.pending_code();
  EXPECT_EQ(f.shape_of_node(node), GetParam().shape) << GetParam().text;
  EXPECT_EQ(f.codes(), GetParam().codes) << GetParam().text << "\n" << f.messages();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TypeDefinitionShape,
    ::testing::Values(
        DefinitionCase{"(a, 'b', \\c\\)", "(enum a 'b' \\c\\)", {}},
        DefinitionCase{"array (f(x) range <>, integer range <>) of bit",
                       "(array error integer <> of (si bit))",
                       {"unexpected-token"}},
        DefinitionCase{"array (integer range <>, 0 to 3) of bit",
                       "(array integer error <> of (si bit))",
                       {"unexpected-token"}},
        DefinitionCase{"array (1 to 3, 4 to 5) of bit", "(array (1 to 3) (4 to 5) of (si bit))", {}},
        DefinitionCase{
            "range 0 to 1 units u; v = u; end units;", "(physical (0 to 1) u (v = (phys 0 u)))", {}},
        DefinitionCase{"range 0 to 1 units u; v = 2 u; end units x",
                       "(physical (0 to 1) u (v = (phys 2 u)))",
                       {"end-name-mismatch"}},
        DefinitionCase{"range 0 to 1 units end units", "(physical (0 to 1))", {"unexpected-token"}},
        DefinitionCase{"record a : bit; b c : bit; d : bit; end record",
                       "(record (a (si bit)) (b error) (d (si bit)))",
                       {"unexpected-token"}},
        DefinitionCase{"protected body end protected body t", "(protected-body)", {}},
        DefinitionCase{"protected body end protected t", "(protected-body)", {"missing-token"}},
        DefinitionCase{"access integer", "(access (si integer))", {}}));

TEST(TypeDefinition, UnknownFormExpectsTheSevenStarters) {
  DeclarationFixture f("foo");
  EXPECT_FALSE(type_definition(f.p(), names::Identifier::basic("t")));
  std::vector<std::string> expected = f.pending_expected();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, (std::vector<std::string>{"`(`", "`access`", "`array`", "`file`", "`protected`",
                                                "`range`", "`record`"}));
}

TEST(TypeDefinition, EnumerationCharacterIsItsCodePoint) {
  DeclarationFixture f("('\xc3\xa9')");
  NodeId node = type_definition(f.p(), names::Identifier::basic("t"));
  ASSERT_TRUE(node);
  const auto& list = f.builder().node(node).get_if<vhdl_ast::EnumerationTypeDefinition>()->literals;
  ASSERT_EQ(list.size, 1u);
  EXPECT_EQ(f.builder().node(list[0]).get_if<vhdl_ast::EnumerationLiteral>()->name.character, 0xE9u);
}

TEST(TypeDefinitionPart, AReportedSlotYieldsAnEmptyErrorWithoutReading) {
  DeclarationFixture f("is range 0 to 7 ns foo;");
  TypeDefinitionSlot slot;
  NodeId first = parse_type_definition_part(f.p(), slot, names::Identifier::basic("t"));
  ASSERT_TRUE(first);
  EXPECT_EQ(f.builder().kind(first), vhdl_ast::NodeKind::Error);
  EXPECT_TRUE(slot.reported);
  EXPECT_TRUE(f.p().is_kind_at(f.p().cursor(), TokenKind::Semicolon));
  TokenIndex cursor = f.p().cursor();
  NodeId again = parse_type_definition_part(f.p(), slot, names::Identifier::basic("t"));
  EXPECT_EQ(f.builder().kind(again), vhdl_ast::NodeKind::Error);
  EXPECT_EQ(f.p().cursor(), cursor);
  EXPECT_EQ(f.codes().size(), 1u);
}

}  // namespace
}  // namespace vhdl_parser
