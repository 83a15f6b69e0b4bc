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

}  // namespace
}  // namespace vhdl_analyzer
