#include "lowering/sensitivity/statement_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/sensitivity/expression_names.h"
#include "platform/large_stack_thread.h"

namespace lowering::sensitivity {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;
using Texts = std::vector<std::string>;

constexpr const char* STATEMENTS =
    "library ieee; use ieee.std_logic_1164.all;\n"
    "entity e is end;\n"
    "architecture a of e is\n"
    "  type rec is record f : bit_vector(0 to 7); end record;\n"
    "  signal s : bit_vector(0 to 7);\n"
    "  signal a, b, c : bit;\n"
    "  signal i, j : integer := 0;\n"
    "  signal t : time := 1 ns;\n"
    "  signal sl : std_ulogic;\n"
    "begin\n"
    "  sig: process (all) begin s(i) <= a; end process;\n"
    "  var: process (all) variable r : rec; begin r.f(3 to j) := s; end process;\n"
    "  ifs: process (all) variable x : bit; begin\n"
    "    if a = '1' then x := b; elsif b = '1' then x := c; else x := a; end if;\n"
    "  end process;\n"
    "  cases: process (all) variable x : bit; begin\n"
    "    case i is when 1 => x := a; when 2 | 3 => x := b; when others => null; end case;\n"
    "  end process;\n"
    "  idle: process begin null; wait; end process;\n"
    "  reports: process (all) begin\n"
    "    assert a = b report \"differ\" severity error;\n"
    "    report \"at \" & integer'image(i) severity note;\n"
    "  end process;\n"
    "  waves: process (all) begin\n"
    "    s(j) <= reject t inertial a after 1 ns, b after 2 ns;\n"
    "    c <= a when i = 1 else b when i = 2 else unaffected;\n"
    "    with j select a <= b when 0, c when others;\n"
    "  end process;\n"
    "  forces: process (all) begin\n"
    "    b <= force a;\n"
    "    b <= release;\n"
    "  end process;\n"
    "  variables: process (all) variable x : bit; begin\n"
    "    x := a when i = 0 else b;\n"
    "    with i select x := c when 0, a when others;\n"
    "  end process;\n"
    "  loops: process (all) variable x : integer; begin\n"
    "    for k in 0 to j loop x := k; next when a = '1'; exit when b = '1'; end loop;\n"
    "    while i < x loop x := x + 1; end loop;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& statements_design() {
  static AnalysedDesign design(STATEMENTS);
  return design;
}

// The source texts of the read set of a process's statements.
Texts process_reads(AnalysedDesign& design, std::string_view label) {
  std::vector<EntityRef> statements = design.process_statements(label);
  auto reads = statement_reads(design.store(), statements);
  if (!reads.ok()) {
    ADD_FAILURE() << reads.error().message();
    return {};
  }
  return design.texts(*reads);
}

TEST(StatementReads, FixtureAnalysesWithoutReports) { EXPECT_EQ(statements_design().diagnostic_count(), 0u); }

struct Case {
  const char* process;
  Texts reads;
  friend void PrintTo(const Case& row, std::ostream* out) { *out << row.process; }
};

class StatementKinds : public testing::TestWithParam<Case> {};

TEST_P(StatementKinds, ReadWhatTheStatementsEvaluate) {
  EXPECT_EQ(process_reads(statements_design(), GetParam().process), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    Processes, StatementKinds,
    testing::Values(
        // The target's index is read, the target signal is not.
        Case{"sig", {"i", "a"}},
        // A slice of a record element: its range is read, the variable is not.
        Case{"var", {"3 to j", "s"}}, Case{"ifs", {"a = '1'", "b", "b = '1'", "c", "a"}},
        // Choices are never read.
        Case{"cases", {"i", "a", "b"}}, Case{"idle", {}},
        Case{"reports", {"a = b", "\"differ\"", "error", "\"at \" & integer'image(i)", "note"}},
        // Waveform elements, then the reject time; conditions before their waveforms; the selector first.
        Case{"waves", {"j", "a after 1 ns", "b after 2 ns", "t", "i = 1", "a", "i = 2", "b", "j", "b", "c"}},
        Case{"forces", {"a"}},
        // Conditional expressions before their conditions.
        Case{"variables", {"a", "i = 0", "b", "i", "c", "a"}},
        Case{"loops", {"k in 0 to j", "k", "a = '1'", "b = '1'", "while i < x", "x + 1"}}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.process); });

TEST(StatementReads, UnresolvedProcedureCallIsReadAsAWhole) {
  AnalysedDesign design(
      "entity u is end;\n"
      "architecture a of u is\n"
      "  signal a, b : bit;\n"
      "begin\n"
      "  unresolved: process (all) begin undefined_proc(a, b); end process;\n"
      "end;\n");
  EXPECT_GT(design.diagnostic_count(), 0u);
  EXPECT_EQ(process_reads(design, "unresolved"), (Texts{"undefined_proc(a, b)"}));
}

TEST(StatementReads, ResolvedProcedureCallsReadTheirReadActuals) {
  AnalysedDesign design(
      "entity r is end;\n"
      "architecture a of r is\n"
      "  signal a, b : bit;\n"
      "  procedure p(x : in bit; y : out bit; signal w : in bit) is begin y := x; end;\n"
      "  alias pp is p [bit, bit, bit];\n"
      "begin\n"
      "  calls: process (all) variable v : bit; begin\n"
      "    p(a, v, b); p(w => a, y => v, x => b); pp(b, v, a);\n"
      "  end process;\n"
      "end;\n");
  EXPECT_EQ(design.diagnostic_count(), 0u);
  EXPECT_EQ(process_reads(design, "calls"), (Texts{"a", "b", "a", "b", "b", "a"}));
}

// The procedure of a call goes through the generic substitution of the lowering scope.
TEST(StatementReads, ProcedureCallsThroughTheGenericSubstitution) {
  AnalysedDesign design(
      "entity g is end;\n"
      "architecture a of g is\n"
      "  signal a, b : bit;\n"
      "  procedure p(x : in bit; y : out bit) is begin y := x; end;\n"
      "  procedure p2(x : out bit; y : in bit) is begin x := y; end;\n"
      "begin\n"
      "  calls: process (all) variable v, w : bit; begin p(v, w); end process;\n"
      "end;\n");
  ASSERT_EQ(design.diagnostic_count(), 0u);
  EXPECT_EQ(process_reads(design, "calls"), (Texts{"v"}));
  environment::GenericSubstitution substitution{
      {design.find(NodeKind::SubprogramBody, "p"), design.find(NodeKind::SubprogramBody, "p2")}};
  environment::SubstitutionScope scope(substitution);
  EXPECT_EQ(process_reads(design, "calls"), (Texts{"w"}));
}

TEST(StatementReads, NodesThatCannotBeReadEndTheWalk) {
  AnalysedDesign design(
      "entity f is end;\n"
      "architecture a of f is\n"
      "  signal a : bit;\n"
      "begin\n"
      "  failing: process (all) variable v : bit; begin v := a; undefined_proc(a); end process;\n"
      "end;\n");
  std::vector<EntityRef> statements = design.process_statements("failing");
  ASSERT_EQ(statements.size(), 2u);
  environment::NodeStore& store = design.store();
  // The undefined name is bound to the Error node that stands for its report.
  const auto& call = store.vhdl_node(statements[1])->get<vhdl_ast::ProcedureCallStatement>();
  const auto& apply = store.vhdl_node({statements[1].unit, call.call})->get<vhdl_ast::ApplyArguments>();
  EntityRef error = store.vhdl_node({statements[1].unit, apply.prefix})->get<vhdl_ast::SimpleName>().target;
  ASSERT_EQ(store.vhdl_node(error)->kind(), NodeKind::Error);

  struct Row {
    EntityRef unreadable;
    std::string message;
  };
  EntityRef past_the_unit{statements[0].unit,
                          vhdl_ast::NodeId::from_index(store.unit(statements[0].unit)->size())};
  EntityRef no_unit{ast_core::UnitId::from_index(0xFFFFFF), statements[0].node};
  for (const Row& row :
       {Row{error, environment::node_reference_text(error) + " is an error node"},
        Row{past_the_unit, environment::node_reference_text(past_the_unit) + " does not resolve"},
        Row{no_unit, "u16777215:n" + std::to_string(statements[0].node.index()) + " does not resolve"}}) {
    std::vector<EntityRef> list = {statements[0], row.unreadable, statements[1]};
    auto reads = statement_reads(store, list);
    ASSERT_FALSE(reads.ok());
    EXPECT_EQ(reads.error().message(), row.message);
  }
}

// Nested statements (as deep as the parser allows) and a long operator chain, whose tree is as deep as it
// is long, read on a thread whose stack is smaller than the walks' red zone.
TEST(StatementReads, DeepNestingOnASmallStack) {
  constexpr int NESTING = 60;
  constexpr int TERMS = 5000;
  std::string text =
      "entity deep is end;\narchitecture a of deep is\n  signal a : bit;\nbegin\n"
      "  nested: process (all) variable v : bit; begin\n";
  for (int i = 0; i < NESTING; ++i) text += "if a = '1' then\n";
  text += "v := a";
  for (int i = 1; i < TERMS; ++i) text += " or a";
  text += ";\n";
  for (int i = 0; i < NESTING; ++i) text += "end if;\n";
  text += "  end process;\nend;\n";
  AnalysedDesign design(text);
  ASSERT_EQ(design.diagnostic_count(), 0u);
  std::vector<EntityRef> statements = design.process_statements("nested");
  std::optional<std::size_t> names = platform::with_large_stack(256 * 1024, "deep reads", [&] {
    auto reads = statement_reads(design.store(), statements);
    std::vector<EntityRef> found;
    if (reads.ok())
      for (EntityRef read : *reads) expression_names(design.store(), read, found);
    return found.size();
  });
  // Every condition reads its own a, and so does every term of the chain.
  EXPECT_EQ(names, std::optional<std::size_t>(NESTING + TERMS));
}

}  // namespace
}  // namespace lowering::sensitivity
