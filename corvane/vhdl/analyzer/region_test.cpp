#include "vhdl/analyzer/region.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {
namespace {

Designator basic(std::string_view text) { return Designator::of(names::Identifier::basic(text)); }
Designator extended(std::string_view text) { return Designator::of(names::Identifier::extended(text)); }
EntityRef ref(std::uint32_t node) {
  return EntityRef{ast_core::UnitId::from_index(1), ast_core::NodeId::from_index(node)};
}

TEST(Region, BasicIdentifiersIgnoreCaseExtendedOnesDoNot) {
  DeclarativeRegion region;
  region.insert(basic("Foo"), ref(1));
  region.insert(extended("Foo"), ref(2));
  EXPECT_EQ(name_table_lookup(region, basic("FOO")).size(), 1u);
  EXPECT_EQ(name_table_lookup(region, basic("foo"))[0], ref(1));
  ASSERT_EQ(name_table_lookup(region, extended("Foo")).size(), 1u);
  EXPECT_EQ(name_table_lookup(region, extended("Foo"))[0], ref(2));
  EXPECT_TRUE(name_table_lookup(region, extended("foo")).empty());
  EXPECT_EQ(hash_designator(basic("ABC")), hash_designator(basic("abc")));
}

TEST(Region, LatinLettersMatchAcrossCase) {
  DeclarativeRegion region;
  region.insert(basic("\xC3\x86r\xC3\xB8"), ref(1));                            // Ærø
  ASSERT_EQ(name_table_lookup(region, basic("\xC3\xA6r\xC3\x98")).size(), 1u);  // ærØ
  EXPECT_EQ(hash_designator(basic("\xC3\x86R\xC3\xB8")), hash_designator(basic("\xC3\xA6r\xC3\x98")));
}

TEST(Region, ManyNamesOfEveryLengthAndKindAreFoundAcrossGrowth) {
  DeclarativeRegion region;
  // Names of one to twelve characters (eight and nine on either side of the packed short form), in mixed
  // case, with extended twins and characters; each span taken early stays valid as the table grows.
  std::vector<std::string> texts;
  for (std::uint32_t i = 0; i < 3000; ++i) {
    std::string text = "Sig_" + std::to_string(i);
    text.resize(1 + i % 12, 'q');
    texts.push_back(text);
  }
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  std::vector<std::span<const EntityRef>> early;
  for (std::uint32_t i = 0; i < texts.size(); ++i) {
    region.insert(basic(texts[i]), ref(2 * i));
    region.insert(extended(texts[i]), ref(2 * i + 1));
    early.push_back(name_table_lookup(region, basic(texts[i])));
  }
  for (std::uint32_t c = 0; c < 200; ++c) region.insert(Designator::of_character(c), ref(100000 + c));
  for (std::uint32_t i = 0; i < texts.size(); ++i) {
    std::string upper = texts[i];
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::span<const EntityRef> found = name_table_lookup(region, basic(upper));
    ASSERT_EQ(found.size(), 1u) << texts[i];
    EXPECT_EQ(found[0], ref(2 * i));
    EXPECT_EQ(early[i].data(), found.data()) << texts[i];
    ASSERT_EQ(name_table_lookup(region, extended(texts[i])).size(), 1u);
    EXPECT_EQ(name_table_lookup(region, extended(texts[i]))[0], ref(2 * i + 1));
    if (upper != texts[i]) {
      EXPECT_TRUE(name_table_lookup(region, extended(upper)).empty()) << upper;
    }
  }
  for (std::uint32_t c = 0; c < 200; ++c)
    EXPECT_EQ(name_table_lookup(region, Designator::of_character(c))[0], ref(100000 + c));
  EXPECT_TRUE(name_table_lookup(region, basic("absent")).empty());
  EXPECT_TRUE(name_table_lookup(region, basic("absent_name")).empty());
}

TEST(Region, OverloadsStayInDeclarationOrder) {
  DeclarativeRegion region;
  for (std::uint32_t i = 0; i < 5; ++i) region.insert(Designator::of_operator(names::Operator::Plus), ref(i));
  std::span<const EntityRef> entries =
      name_table_lookup(region, Designator::of_operator(names::Operator::Plus));
  ASSERT_EQ(entries.size(), 5u);
  for (std::uint32_t i = 0; i < 5; ++i) EXPECT_EQ(entries[i], ref(i));
  EXPECT_TRUE(name_table_lookup(region, Designator::of_operator(names::Operator::Minus)).empty());
  EXPECT_TRUE(name_table_lookup(region, Designator::of_character('a')).empty());
  EXPECT_EQ(region.declarations.size(), 5u);
}

TEST(Region, DeclarationsInProgressActOnTheLastEqualOne) {
  DeclarativeRegion region;
  region.begin_declaration(basic("r"), ref(1), 1);
  region.begin_declaration(basic("R"), ref(2), 1);
  region.clear_in_progress_flag(basic("r"));
  EXPECT_EQ(region.in_progress[1].in_progress, 0);
  EXPECT_EQ(region.in_progress[0].in_progress, 1);
  region.end_declaration(basic("r"));
  ASSERT_EQ(region.in_progress.size(), 1u);
  EXPECT_EQ(region.in_progress[0].entity, ref(1));
  region.end_declaration(basic("x"));
  EXPECT_EQ(region.in_progress.size(), 1u);
}

TEST(Region, EmptyStackOpensARegionOnDemand) {
  RegionStack stack;
  EXPECT_TRUE(stack.empty());
  EXPECT_TRUE(name_table_lookup(stack.innermost(), basic("x")).empty());
  EXPECT_EQ(stack.size(), 1u);
  EXPECT_TRUE(stack.innermost().owners.empty());
  EntityRef owner = ref(7);
  stack.push(std::span(&owner, 1));
  EXPECT_EQ(stack.find_owned(owner), &stack.innermost());
  EXPECT_EQ(stack.find_owned(ref(8)), nullptr);
  EXPECT_EQ(stack.at_depth(1), &stack.regions()[0]);
  EXPECT_EQ(stack.at_depth(2), nullptr);
}

TEST(Region, ClosingLeavesTheStoredTableOnlyOnOwningKinds) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add(
      "lib", "package p is constant c : integer := 1; function \"+\" (a, b : bit) return bit; end;");
  const vhdl_ast::DesignUnit& unit = *units[0];
  const vhdl_ast::ScopeTable* table = unit.declared_names(ROOT);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->entries.size, 2u);
  EXPECT_TRUE(table->entries.data[0].name.eq_ignore_case(names::Identifier::basic("c")));
  EXPECT_EQ(table->entries.data[1].designator.kind, Designator::Kind::Operator);
  for (std::size_t i = 0; i < unit.size(); ++i) {
    NodeId id = NodeId::from_index(i);
    if (unit.node(id).kind() == NodeKind::ConstantDeclaration) {
      EXPECT_EQ(unit.declared_names(id), nullptr);
    }
  }
}

TEST(Region, IncompleteTypeCountsAsDeclaredAfterItsReport) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", "package p is type t; end;");
  const vhdl_ast::DesignUnit& unit = *units[0];
  ASSERT_EQ(testing::TestLibraries::codes(unit), std::vector<std::string>{"missing-full-type-declaration"});
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const auto* type = unit.nodes()[i].get_if<vhdl_ast::TypeDeclaration>();
    if (type == nullptr) continue;
    EXPECT_EQ(type->reference, (EntityRef{unit.id(), NodeId::from_index(i)}));
    EXPECT_EQ(unit.diagnostics()[0].span, unit.span(NodeId::from_index(i)));
  }
}

}  // namespace
}  // namespace vhdl_analyzer
