#include "vhdl/analyzer/statements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/large_stack_thread.h"
#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node_depth.h"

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
                    [](vhdl_ast::DesignUnit& unit) { deepen_constant(unit, vhdl_ast::MAX_PARSED_DEPTH); });
  EXPECT_EQ(codes_of(units), Codes{"nesting-too-deep"});
}

TEST(Nesting, DeepStatementsGiveOneDiagnostic) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units =
      libraries.add("lib",
                    "entity e is end; architecture a of e is begin process begin loop null; end loop; "
                    "loop null; end loop; end process; end;",
                    [](vhdl_ast::DesignUnit& unit) { deepen_statement(unit, vhdl_ast::MAX_PARSED_DEPTH); });
  EXPECT_EQ(codes_of(units), Codes{"nesting-too-deep"});
}

TEST(Nesting, ModerateNestingIsClean) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib", nested_parentheses(40)), Codes{});
  EXPECT_EQ(libraries.analyse_codes("lib", nested_ifs(40)), Codes{});
  auto units = libraries.add("lib", "package q is constant c : integer := 1; end;",
                             [](vhdl_ast::DesignUnit& unit) { deepen_constant(unit, 16000); });
  EXPECT_EQ(codes_of(units), Codes{});
}

// A chain of `count` terms joined by `op`.
std::string chain(const std::string& term, const std::string& op, int count) {
  std::string text = term;
  for (int i = 1; i < count; ++i) text += " " + op + " " + term;
  return text;
}

TEST(Nesting, LongOperatorChainsAreNotNesting) {
  // Generated code: 16 000-term chains of a sum and of a concatenation of literals, and long chains of the
  // other operator levels.
  TestLibraries libraries;
  libraries.add_standard();
  const std::string text =
      "package p is\n  constant a : integer := 1;\n  constant total : integer := " + chain("a", "+", 16000) +
      ";\n  constant bits : bit_vector := " + chain("'1'", "&", 1000) +
      ";\n  constant text : string := " + chain("\"ab\"", "&", 16000) +
      ";\n  constant all_true : boolean := " + chain("true", "and", 1000) +
      ";\n  constant product : integer := " + chain("1", "*", 1000) + ";\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), Codes{});
}

TEST(Nesting, LongChainAnalysesOnAThreadWithASmallStack) {
  // Worker threads (the language server's, a session's) have far less stack than the main thread.
  const std::string text = "package p is constant text : string := " + chain("\"ab\"", "&", 20000) +
                           "; end; entity e is end; architecture a of e is signal s : string(1 to 40000); "
                           "begin process begin s <= " +
                           chain("\"ab\"", "&", 20000) + "; wait; end process; end;";
  std::optional<Codes> codes = platform::with_large_stack(256 * 1024, "small-stack", [&] {
    TestLibraries libraries;
    libraries.add_standard();
    return libraries.analyse_codes("lib", text);
  });
  ASSERT_TRUE(codes.has_value());
  EXPECT_EQ(*codes, Codes{});
}

TEST(Nesting, ChainPastTheDepthLimitGivesOneDiagnostic) {
  TestLibraries libraries;
  libraries.add_standard();
  const std::string text =
      "package p is constant c : integer := " + chain("1", "+", vhdl_ast::MAX_PARSED_DEPTH + 2) + "; end;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), Codes{"nesting-too-deep"});
}

TEST(Nesting, ErrorsInALongChainAreReportedOnceEachInTheirOrder) {
  // Two undeclared terms of a 5 000-term sum, one near each end of the chain.
  std::vector<std::string> terms(5000, "a");
  terms[10] = "x1";
  terms[4000] = "x2";
  std::string sum = terms[0];
  for (std::size_t i = 1; i < terms.size(); ++i) sum += " + " + terms[i];
  const std::string head = "package p is constant a : integer := 1; constant s : integer := ";
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", head + sum + "; end;");
  const vhdl_ast::DesignUnit& unit = *units.back();
  ASSERT_EQ(TestLibraries::codes(unit), (Codes{"undefined-name", "undefined-name"}));
  EXPECT_EQ(unit.diagnostics()[0].span.start, head.size() + sum.find("x1"));
  EXPECT_EQ(unit.diagnostics()[1].span.start, head.size() + sum.find("x2"));
}

TEST(Statements, NamesInProcessesBindToTheirDeclarations) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib",
                             "entity e is end; architecture a of e is signal s : bit; begin\n"
                             "process variable v : bit; begin v := s; wait on s; end process; end;");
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

namespace vhdl_analyzer {
namespace {

struct StatementCase {
  const char* name;
  const char* text;
  std::vector<std::string> codes;
};

class StatementRules : public ::testing::TestWithParam<StatementCase> {};

TEST_P(StatementRules, ReportsWhereTheRuleIsBroken) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib", GetParam().text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, StatementRules,
    ::testing::Values(
        StatementCase{"NextOutsideALoop",
                      "entity e is end; architecture a of e is begin process begin next; wait; "
                      "end process; end;",
                      {"not-in-loop"}},
        StatementCase{"ExitInsideALoop",
                      "entity e is end; architecture a of e is begin process begin "
                      "l : loop exit l; end loop; wait; end process; end;",
                      {}},
        StatementCase{"ExitOfAnOuterLoop",
                      "entity e is end; architecture a of e is begin process begin "
                      "o : loop i : for k in 0 to 3 loop exit o when k = 2; next i; end loop; "
                      "end loop; end process; end;",
                      {}},
        StatementCase{"ExitOfAClosedLoop",
                      "entity e is end; architecture a of e is begin process begin "
                      "l : loop exit; end loop; exit l; wait; end process; end;",
                      {"not-in-loop"}},
        StatementCase{
            "ReturnWithValueInProcedure",
            "package p is procedure q; end; package body p is procedure q is begin return 0; end; end;",
            {"invalid-return"}},
        StatementCase{"ReturnWithoutValueInFunction",
                      "package p is function f return integer; end; package body p is "
                      "function f return integer is begin return; end; end;",
                      {"invalid-return"}},
        StatementCase{"ReturnInProcess",
                      "entity e is end; architecture a of e is begin process begin return; "
                      "end process; end;",
                      {"invalid-return"}},
        StatementCase{"PlainReturns",
                      "package p is procedure q; function f return integer; end; package body p is "
                      "procedure q is begin return; end; function f return integer is begin "
                      "return 1; end; end;",
                      {}},
        StatementCase{"WaitInFunction",
                      "package p is function f return integer; end; package body p is "
                      "function f return integer is begin wait; return 1; end; end;",
                      {"wait-not-allowed"}},
        StatementCase{"WaitInSensitiveProcess",
                      "entity e is end; architecture a of e is signal s : bit; begin process (s) begin wait; "
                      "end process; end;",
                      {"wait-not-allowed"}},
        StatementCase{
            "WaitInProcedureOfFunction",
            "package p is function f return integer; end; package body p is "
            "function f return integer is procedure q is begin wait; end; begin return 1; end; end;",
            {"wait-not-allowed"}},
        StatementCase{"WaitInProtectedMethod",
                      "package p is type pt is protected procedure m; end protected; end; package body p is "
                      "type pt is protected body procedure m is begin wait; end; end protected body; end;",
                      {"wait-not-allowed"}},
        StatementCase{
            "WaitInProcedureAndPlainProcess",
            "package p is procedure q; end; package body p is procedure q is begin wait for 1 ns; end; "
            "end; entity e is end; architecture a of e is begin process begin wait; end process; end;",
            {}},
        StatementCase{"SignalAssignmentInEntity",
                      "entity e is port (x : in bit; y : out bit); begin y <= x; end;",
                      {"statement-not-allowed"}},
        StatementCase{"AssigningProcessInEntity",
                      "entity e is port (x : in bit; y : out bit); begin process (x) begin y <= x; y <= '0'; "
                      "end process; end;",
                      {"not-passive", "not-passive"}},
        StatementCase{"AssigningProcessInArchitecture",
                      "entity e is port (x : in bit; y : out bit); end; architecture a of e is begin "
                      "process (x) begin y <= x; end process; end;",
                      {}},
        StatementCase{"PassiveEntityStatements",
                      "entity e is port (x : in bit); begin assert x = '1'; process (x) variable v : bit; "
                      "begin v := x; end process; end;",
                      {}},
        StatementCase{"EntityAspectNamingAComponent",
                      "entity e is end; architecture a of e is component c is port (x : bit); end component; "
                      "signal s : bit; begin u : entity c port map (x => undefined); end;",
                      {"wrong-class"}},
        StatementCase{"ComponentInstanceOfAnEntity",
                      "entity leaf is end; entity e is end; use work.all; architecture a of e is begin "
                      "u1 : component leaf; u2 : entity work.leaf; end;",
                      {"wrong-class"}},
        StatementCase{
            "LoopAndGenerateRangesNamingNothingOrAnObject",
            "entity e is end; architecture a of e is signal v : bit_vector(3 downto 0); begin\n"
            "process begin for i in v loop end loop; for i in nosuch'range loop end loop;\n"
            "for i in nosuch_t loop end loop; wait; end process; g : for i in v generate end generate; "
            "end;",
            {"not-a-type", "undefined-name", "undefined-name", "not-a-type"}},
        StatementCase{
            "LoopAndGenerateRangesOfAttributesAndSubtypes",
            "entity e is end; architecture a of e is signal v : bit_vector(3 downto 0);\n"
            "subtype nib is natural range 0 to 3; type st is (r, g, b); begin\n"
            "process begin for i in v'range loop end loop; for i in nib loop end loop;\n"
            "for i in natural range 0 to 1 loop end loop; for c in st loop end loop; wait; end process;\n"
            "g1 : for i in v'reverse_range generate end generate; g2 : for i in nib generate end generate; "
            "end;",
            {}},
        StatementCase{
            "LabelsInsideGeneratesAndBlocks",
            "entity e is end; architecture a of e is begin\n"
            "g : for i in 0 to 1 generate p : process begin report p'path_name & b'path_name; wait; end "
            "process;\n"
            "b : block begin q : process begin report b'instance_name & p'simple_name & q'path_name; wait; "
            "end "
            "process;\n"
            "end block; end generate; end;",
            {}},
        StatementCase{
            "LabelInsideABlockSeenFromOutsideIt",
            "entity e is end; architecture a of e is begin\n"
            "g : for i in 0 to 1 generate p : process begin report q'path_name; wait; end process;\n"
            "b : block begin q : process begin wait; end process; end block; end generate; end;",
            {"undefined-name"}},
        StatementCase{"LabelInsideAGenerateBesideADeclaration",
                      "entity e is end; architecture a of e is begin g : for i in 0 to 1 generate\n"
                      "signal p : bit; begin p : process begin wait; end process; end generate; end;",
                      {"duplicate-declaration"}},
        StatementCase{
            "RangeAttributeChoicesNamingNothing",
            "entity e is end; architecture a of e is signal n : integer range 0 to 7;\n"
            "signal w : bit_vector(3 downto 0) := (nosuch'range => '0'); begin\n"
            "process (n) begin case n is when nosuch2'range => null; when others => null; end case;\n"
            "end process; end;",
            {"undefined-name", "undefined-name"}},
        StatementCase{"RangeAttributeChoices",
                      "entity e is end; architecture a of e is signal n : integer range 0 to 7;\n"
                      "constant c : bit_vector(0 to 3) := \"0000\"; signal v : bit_vector(7 downto 0);\n"
                      "signal w : bit_vector(0 to 3) := (c'range => '0'); begin\n"
                      "process (n) begin case n is when c'range => null; when 4 to 7 => null; end case;\n"
                      "end process; v <= (c'reverse_range => '1', 7 downto 4 => '0'); end;",
                      {}},
        StatementCase{"InstancesOfUndeclaredUnits",
                      "entity e is end; architecture a of e is signal s : bit; begin "
                      "u1 : entity work.nosuch port map (x => s); u2 : component nosuch port map (x => s); "
                      "u3 : configuration work.nocfg; u4 : nosuch2 port map (x => s); end;",
                      {"design-unit-not-found", "undefined-name", "design-unit-not-found", "undefined-name"}},
        StatementCase{"InstancesOfDeclaredUnits",
                      "entity leaf is port (x : bit); end; architecture r of leaf is begin end;\n"
                      "configuration cfg of leaf is for r end for; end;\n"
                      "package cp is component pc is port (x : bit); end component; end;\n"
                      "entity e is end; use work.cp.all; architecture a of e is signal s : bit;\n"
                      "component c is port (x : bit); end component; begin\n"
                      "u1 : entity work.leaf(r) port map (x => s); u2 : component c port map (x => s);\n"
                      "u3 : configuration work.cfg port map (x => s); u4 : c port map (x => s);\n"
                      "u5 : pc port map (x => s); u6 : entity work.leaf port map (s); end;",
                      {}}),
    [](const ::testing::TestParamInfo<StatementCase>& row) { return std::string(row.param.name); });

TEST(StatementRules, NotInLoopIsPlacedAtTheLabel) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "entity e is end; architecture a of e is begin process begin\n"
      "l : loop null; end loop; exit l; wait; end process; end;";
  auto units = libraries.add("lib", text);
  ASSERT_EQ(units.size(), 2u);
  ASSERT_EQ(units[1]->diagnostics().size(), 1u);
  source::file::Span span = units[1]->diagnostics()[0].span;
  EXPECT_EQ(text.substr(span.start, span.end - span.start), "l");
}

}  // namespace
}  // namespace vhdl_analyzer

namespace vhdl_analyzer {
namespace {

TEST(ConcurrentCalls, APlainComponentNameBecomesAnInstantiation) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib",
                             "entity e is end; architecture a of e is component c is end component; "
                             "procedure p is begin end; begin u : c; v : p; end;");
  ASSERT_EQ(units.size(), 2u);
  const vhdl_ast::DesignUnit& unit = *units[1];
  EXPECT_EQ(testing::TestLibraries::codes(unit), std::vector<std::string>{});
  int instances = 0;
  int calls = 0;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    if (const auto* instance = node.get_if<vhdl_ast::ComponentInstantiationStatement>()) {
      ++instances;
      EXPECT_EQ(unit.node(instance->unit.name).kind(), vhdl_ast::NodeKind::SimpleName);
    }
    if (const auto* call = node.get_if<vhdl_ast::ConcurrentProcedureCallStatement>()) {
      ++calls;
      EXPECT_TRUE(call->reference.is_set());
    }
  }
  EXPECT_EQ(instances, 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vhdl_analyzer
