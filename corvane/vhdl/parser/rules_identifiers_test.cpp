// Identifier lists, designators, labels, closing names and context items.
#include <gtest/gtest.h>

#include "vhdl/parser/declaration_test_support.h"

namespace vhdl_parser {
namespace {

using testing::DeclarationFixture;

TEST(IdentifierList, OneEntryPerIdentifierWithItsToken) {
  DeclarationFixture f("a, b, c : bit");
  std::optional<IdentifierList> list = identifier_list(f.p());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ(list->at(0).name.identifier.text(), "a");
  EXPECT_EQ(list->at(2).name.identifier.text(), "c");
  EXPECT_EQ(list->at(0).token, 0u);
  EXPECT_EQ(list->at(1).token, 2u);
  EXPECT_EQ(list->at(2).token, 4u);
}

TEST(IdentifierList, TwoCommasFailAndAMissingCommaEndsTheList) {
  DeclarationFixture broken("a, , b");
  EXPECT_FALSE(identifier_list(broken.p()));
  DeclarationFixture short_list("a b");
  std::optional<IdentifierList> list = identifier_list(short_list.p());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 1u);
  EXPECT_EQ(short_list.p().cursor(), 1u);
}

TEST(Designator, OperatorSymbolsIgnoreCaseAndOtherStringsAreInvalid) {
  DeclarationFixture upper("\"AND\"");
  std::optional<DeclaredDesignator> op = designator(upper.p());
  ASSERT_TRUE(op);
  EXPECT_EQ(op->designator.kind, vhdl_ast::Designator::Kind::Operator);
  EXPECT_EQ(op->designator.op, names::Operator::And);
  EXPECT_FALSE(op->invalid);

  DeclarationFixture text("\"abc\"");
  std::optional<DeclaredDesignator> invalid = designator(text.p());
  ASSERT_TRUE(invalid);
  ASSERT_TRUE(invalid->invalid);
  EXPECT_EQ(invalid->invalid->text, "abc");
  EXPECT_TRUE(invalid->designator.identifier.is_extended());

  DeclarationFixture word("begin");
  EXPECT_FALSE(designator(word.p()));
}

TEST(OperatorSymbol, ReadsWithoutConsuming) {
  DeclarationFixture f("\"+\"");
  EXPECT_EQ(operator_symbol(f.p()), static_cast<std::uint8_t>(names::Operator::Plus));
  EXPECT_EQ(f.p().cursor(), 0u);
  DeclarationFixture other("x");
  EXPECT_EQ(operator_symbol(other.p()), 255);
}

TEST(StatementLabel, NeedsTheColon) {
  DeclarationFixture labelled("lbl : process");
  std::optional<Label> label = statement_label(labelled.p());
  ASSERT_TRUE(label);
  EXPECT_EQ(label->name.text(), "lbl");
  EXPECT_EQ(labelled.p().cursor(), 2u);
  DeclarationFixture assignment("lbl <= x");
  EXPECT_FALSE(statement_label(assignment.p()));
  EXPECT_EQ(assignment.p().cursor(), 0u);
}

TEST(ClosingName, AnIdentifierOnANewLineIsLeftUnlessASemicolonFollows) {
  DeclarationFixture same_line("x;");
  EXPECT_TRUE(closing_simple_name(same_line.p()));
  DeclarationFixture next_line("\nx <= y;");
  EXPECT_FALSE(closing_simple_name(next_line.p()));
  EXPECT_EQ(next_line.p().cursor(), 0u);
  DeclarationFixture next_line_end("\nx;");
  EXPECT_TRUE(closing_simple_name(next_line_end.p()));
}

TEST(ClosingName, AReservedWordSpellingTheNameIsTaken) {
  DeclarationFixture f("range;");
  std::optional<EndName> name = end_simple_name(f.p(), names::Identifier::basic("RANGE"));
  ASSERT_TRUE(name);
  EXPECT_EQ(f.p().cursor(), 1u);
  DeclarationFixture other("range;");
  EXPECT_FALSE(end_simple_name(other.p(), names::Identifier::basic("loop")));
}

TEST(FinishItem, AfterASkipAMissingSemicolonIsSilent) {
  DeclarationFixture f("x");
  EXPECT_TRUE(finish_item(f.p(), true));
  EXPECT_TRUE(f.codes().empty());
  EXPECT_EQ(f.p().cursor(), 0u);
}

TEST(ContextClause, ItemsAndTheirNames) {
  DeclarationFixture f(
      "library ieee, std; use ieee.std_logic_1164.all, ieee.numeric_std.all; context work.c; "
      "context c is");
  std::optional<NodeList> items = context_clause(f.p(), TokenSet{TokenKind::End});
  ASSERT_TRUE(items);
  std::vector<std::string> shapes;
  for (NodeId item : *items) shapes.push_back(f.shape_of_node(item));
  EXPECT_EQ(shapes, (std::vector<std::string>{
                        "(library ieee std)",
                        "(use (sel (sel ieee std_logic_1164) all) (sel (sel ieee numeric_std) all))",
                        "(context (sel work c))"}));
  const auto& library = *f.builder().node((*items)[0]).get_if<vhdl_ast::LibraryClause>();
  EXPECT_EQ(library.names.data[1].start, 14u);
  EXPECT_EQ(library.names.data[1].end, 17u);
  EXPECT_TRUE(f.p().is_kind_at(f.p().cursor(), TokenKind::Context));
}

TEST(ContextClause, AnEmptyClauseConsumesNothing) {
  DeclarationFixture f("entity e is end;");
  std::optional<NodeList> items = context_clause(f.p(), TokenSet{TokenKind::End});
  ASSERT_TRUE(items);
  EXPECT_TRUE(items->empty());
  EXPECT_EQ(f.p().cursor(), 0u);
}

}  // namespace
}  // namespace vhdl_parser
