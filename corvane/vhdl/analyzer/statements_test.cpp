#include "vhdl/analyzer/statements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

std::string nested_parentheses(int depth) {
  return "package p is constant c : integer := " + std::string(depth, '(') + "1" + std::string(depth, ')') +
         "; end;";
}

std::string nested_ifs(int depth) {
  std::string text = "entity e is end; architecture a of e is begin process begin\n";
  for (int i = 0; i < depth; ++i) text += "if true then\n";
  text += "null;\n";
  for (int i = 0; i < depth; ++i) text += "end if;\n";
  text += "wait; end process; end;";
  return text;
}

Codes codes_of(const std::vector<std::shared_ptr<vhdl_ast::DesignUnit>>& units) {
  Codes out;
  for (const auto& unit : units)
    for (std::string& code : TestLibraries::codes(*unit)) out.push_back(std::move(code));
  return out;
}

// Wraps the value of the unit's first constant in `depth` more parentheses, beyond what the parser builds.
void deepen_constant(vhdl_ast::DesignUnit& unit, int depth) {
  for (std::size_t i = 0; i < unit.size(); ++i) {
    auto* constant = unit.node_mut(NodeId::from_index(i)).get_if<vhdl_ast::ConstantDeclaration>();
    if (constant == nullptr) continue;
    NodeId value = constant->value;
    for (int level = 0; level < depth; ++level)
      value = unit.push(vhdl_ast::ParenthesizedExpression{value, {}}, unit.span(value));
    unit.node_mut(NodeId::from_index(i)).get<vhdl_ast::ConstantDeclaration>().value = value;
    return;
  }
}

// Nests the first null statement of the unit in `depth` loops.
void deepen_statement(vhdl_ast::DesignUnit& unit, int depth) {
  for (std::size_t i = 0; i < unit.size(); ++i) {
    auto* loop = unit.node_mut(NodeId::from_index(i)).get_if<vhdl_ast::LoopStatement>();
    if (loop == nullptr || loop->statements.size != 1) continue;
    NodeId inner = loop->statements[0];
    for (int level = 0; level < depth; ++level) {
      vhdl_ast::LoopStatement wrapper;
      wrapper.statements = unit.list(std::span<const NodeId>(&inner, 1));
      inner = unit.push(wrapper, unit.span(inner));
    }
    loop = unit.node_mut(NodeId::from_index(i)).get_if<vhdl_ast::LoopStatement>();
    loop->statements = unit.list(std::span<const NodeId>(&inner, 1));
    return;
  }
}

TEST(Nesting, ParserLimitsItsOwnNesting) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib", nested_parentheses(12000)), Codes{"nesting-too-deep"});
  EXPECT_EQ(libraries.analyse_codes("lib", nested_ifs(10000)), Codes{"nesting-too-deep"});
}

TEST(Nesting, DeepExpressionGivesOneDiagnostic) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units =
      libraries.add("lib", "package p is constant c : integer := 1; constant d : integer := (1); end;",
                    [](vhdl_ast::DesignUnit& unit) { deepen_constant(unit, 12000); });
  EXPECT_EQ(codes_of(units), Codes{"nesting-too-deep"});
}

TEST(Nesting, DeepStatementsGiveOneDiagnostic) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units =
      libraries.add("lib",
                    "entity e is end; architecture a of e is begin process begin loop null; end loop; "
                    "loop null; end loop; end process; end;",
                    [](vhdl_ast::DesignUnit& unit) { deepen_statement(unit, 10000); });
  EXPECT_EQ(codes_of(units), Codes{"nesting-too-deep"});
}

TEST(Nesting, ModerateNestingIsClean) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib", nested_parentheses(40)), Codes{});
  EXPECT_EQ(libraries.analyse_codes("lib", nested_ifs(40)), Codes{});
  auto units = libraries.add("lib", "package q is constant c : integer := 1; end;",
                             [](vhdl_ast::DesignUnit& unit) { deepen_constant(unit, 9000); });
  EXPECT_EQ(codes_of(units), Codes{});
}

TEST(Statements, NamesInProcessesBindToTheirDeclarations) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib",
                             "entity e is end; architecture a of e is signal s : bit; begin\n"
                             "process (s) variable v : bit; begin v := s; wait; end process; end;");
  ASSERT_EQ(units.size(), 2u);
  const vhdl_ast::DesignUnit& unit = *units[1];
  EXPECT_EQ(TestLibraries::codes(unit), Codes{});
  int bound = 0;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const auto* simple = unit.nodes()[i].get_if<vhdl_ast::SimpleName>();
    if (simple == nullptr || !simple->target.is_set()) continue;
    const vhdl_ast::Node& target = unit.node(simple->target.node);
    if (simple->identifier.eq_ignore_case(names::Identifier::basic("s"))) {
      EXPECT_EQ(target.kind(), vhdl_ast::NodeKind::SignalDeclaration);
      ++bound;
    }
    if (simple->identifier.eq_ignore_case(names::Identifier::basic("v"))) {
      EXPECT_EQ(target.kind(), vhdl_ast::NodeKind::VariableDeclaration);
      ++bound;
    }
  }
  EXPECT_EQ(bound, 3);
}

}  // namespace
}  // namespace vhdl_analyzer
