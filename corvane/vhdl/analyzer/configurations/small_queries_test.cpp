#include "vhdl/analyzer/configurations/small_queries.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using Digits = std::vector<std::uint8_t>;

TEST(DigitValues, DigitsOfABase) {
  EXPECT_EQ(digit_values("1_0_1", 2), Digits({1, 0, 1}));
  EXPECT_EQ(digit_values("fF", 16), Digits({15, 15}));
  EXPECT_EQ(digit_values("z", 36), Digits({35}));
  EXPECT_EQ(digit_values("", 10), Digits{});
}

TEST(DigitValues, CharactersOutsideTheBaseFail) {
  EXPECT_EQ(digit_values("102", 2), std::nullopt);
  EXPECT_EQ(digit_values("g", 16), std::nullopt);
  EXPECT_EQ(digit_values("1.0", 10), std::nullopt);
  EXPECT_EQ(digit_values("\xC3\xA9", 16), std::nullopt);
  EXPECT_EQ(digit_values("1", 1), std::nullopt);
  EXPECT_EQ(digit_values("1", 37), std::nullopt);
}

TEST(TextWithoutWhiteSpace, RemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(text_without_white_space("a b\tc\r\nd"), "abcd");
  EXPECT_EQ(text_without_white_space("1\xC2\xA0ns"), "1ns");                  // no-break space
  EXPECT_EQ(text_without_white_space("x\xE2\x80\x83y\xE3\x80\x80z"), "xyz");  // em space, ideographic space
  EXPECT_EQ(text_without_white_space("\xC3\xA9\xE2\x80\x8B"),
            "\xC3\xA9\xE2\x80\x8B");  // zero width space stays
  EXPECT_EQ(text_without_white_space("a\xFF b"),
            "a\xFF"
            "b");
}

// The declarations of a package in order, seen from the analysis of a later unit.
TEST(DeclarationLists, FirstEntityAndFirstProtectedType) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("work", R"(
entity e is end;
package p is
  constant c : integer := 1;
  type counter is protected procedure bump; end protected;
  type other is protected end protected;
end;
package q is end;)");
  ASSERT_EQ(units.size(), 3u);
  Context context(*units[2], libraries);
  ASSERT_TRUE(context.load_unit(units[0]->id()).ok());
  ASSERT_TRUE(context.load_unit(units[1]->id()).ok());
  EntityRef entity{units[0]->id(), ROOT};
  std::vector<EntityRef> members;
  for (const vhdl_ast::ScopeEntry& entry : units[1]->declared_names(ROOT)->entries)
    members.push_back(entry.declaration);
  ASSERT_GE(members.size(), 3u);

  EXPECT_EQ(first_entity_declaration(context, members), std::nullopt);
  std::vector<EntityRef> with_entity = members;
  with_entity.push_back(entity);
  EXPECT_EQ(first_entity_declaration(context, with_entity), entity);

  auto found = first_protected_type(context, members);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->first, members[1]);
  EXPECT_EQ(context.kind(found->second), NodeKind::ProtectedTypeDeclaration);
  EXPECT_EQ(first_protected_type(context, std::span(members).first(1)), std::nullopt);
}

// The nodes of a unit of one kind whose name reads `text`.
std::vector<NodeId> names_reading(const vhdl_ast::DesignUnit& unit, NodeKind kind, std::string_view text) {
  std::vector<NodeId> out;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    NodeId id = NodeId::from_index(i);
    const Node& node = unit.node(id);
    if (node.kind() != kind) continue;
    if (const auto* simple = node.get_if<vhdl_ast::SimpleName>(); simple && simple->identifier.text() == text)
      out.push_back(id);
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>();
        selected && selected->suffix.identifier.text() == text)
      out.push_back(id);
  }
  return out;
}

TEST(DeclarationLists, BaseTypesOfNames) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("work", R"(
package p is
  type t is range 0 to 9;
  subtype small is t range 0 to 1;
  function f return t;
  function f return boolean;
end;
use work.p.all;
package q is
  constant a : work.p.small := 0;
  constant b : t := 0;
  constant c : t := f;
end;)");
  ASSERT_EQ(units.size(), 2u);
  const vhdl_ast::DesignUnit& q = *units[1];
  Context context(*units[1], libraries);
  ASSERT_TRUE(context.load_unit(units[0]->id()).ok());
  std::vector<EntityRef> members;
  for (const vhdl_ast::ScopeEntry& entry : units[0]->declared_names(ROOT)->entries)
    members.push_back(entry.declaration);
  ASSERT_GE(members.size(), 4u);
  EntityRef t = members[0];
  context.regions().push({});
  context.regions().innermost().insert(Designator::of(names::Identifier::basic("t")), t);
  context.regions().innermost().insert(Designator::of(names::Identifier::basic("f")), members[2]);
  context.regions().innermost().insert(Designator::of(names::Identifier::basic("f")), members[3]);

  std::vector<NodeId> selected = names_reading(q, NodeKind::SelectedName, "small");
  std::vector<NodeId> simple = names_reading(q, NodeKind::SimpleName, "t");
  std::vector<NodeId> overloaded = names_reading(q, NodeKind::SimpleName, "f");
  ASSERT_EQ(selected.size(), 1u);
  ASSERT_EQ(simple.size(), 2u);
  ASSERT_EQ(overloaded.size(), 1u);
  std::vector<NodeId> names = {selected[0], simple[0], overloaded[0]};
  EXPECT_EQ(base_types_of_names(context, names), (std::vector<EntityRef>{t, t, EntityRef{}}));
}

}  // namespace
}  // namespace vhdl_analyzer
