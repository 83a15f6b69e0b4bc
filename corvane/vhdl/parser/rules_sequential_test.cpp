// Sequential statements: node kinds and shapes, labels and end labels, assignments and recovery.
#include <gtest/gtest.h>

#include "vhdl/parser/statement_test_support.h"

namespace vhdl_parser {
namespace {

using testing::DiagnosticCase;
using testing::expect_one_statement;
using testing::expect_recovery;
using testing::KindCase;
using testing::ListOf;
using testing::StatementParse;
using vhdl_ast::NodeKind;

StatementParse parse(std::string text) { return StatementParse(std::move(text), ListOf::Sequential); }

class SequentialKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(SequentialKind, BuildsOneStatementWithoutDiagnostics) {
  expect_one_statement(ListOf::Sequential, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Statements, SequentialKind,
    ::testing::Values(
        KindCase{"null;", NodeKind::NullStatement}, KindCase{"lbl: null;", NodeKind::NullStatement},
        KindCase{"return;", NodeKind::ReturnStatement}, KindCase{"return x + 1;", NodeKind::ReturnStatement},
        KindCase{"report \"m\";", NodeKind::ReportStatement},
        KindCase{"report \"m\" severity note;", NodeKind::ReportStatement},
        KindCase{"assert a = b report \"x\" severity error;", NodeKind::AssertionStatement},
        KindCase{"wait;", NodeKind::WaitStatement},
        KindCase{"wait on a, b until c for 10 ns;", NodeKind::WaitStatement},
        KindCase{"next;", NodeKind::NextStatement}, KindCase{"next l when c;", NodeKind::NextStatement},
        KindCase{"exit;", NodeKind::ExitStatement},
        KindCase{"exit outer when done;", NodeKind::ExitStatement},
        KindCase{"proc;", NodeKind::ProcedureCallStatement},
        KindCase{"proc(a, b);", NodeKind::ProcedureCallStatement},
        KindCase{"work.pkg.proc(a => 1);", NodeKind::ProcedureCallStatement},
        KindCase{"x := 1;", NodeKind::SimpleVariableAssignment},
        KindCase{"x(3) := a when c else b;", NodeKind::ConditionalVariableAssignment},
        KindCase{"(a, b) := t;", NodeKind::SimpleVariableAssignment},
        KindCase{"s <= a;", NodeKind::SimpleWaveformAssignment},
        KindCase{"s <= transport a after 1 ns, b after 2 ns;", NodeKind::SimpleWaveformAssignment},
        KindCase{"s <= unaffected;", NodeKind::SimpleWaveformAssignment},
        KindCase{"s <= a when c else b when d else e;", NodeKind::ConditionalWaveformAssignment},
        KindCase{"s <= a when c;", NodeKind::ConditionalWaveformAssignment},
        KindCase{"v := a when c;", NodeKind::ConditionalVariableAssignment},
        KindCase{"s <= force in a;", NodeKind::SimpleForceAssignment},
        KindCase{"s <= force a when c else b;", NodeKind::ConditionalForceAssignment},
        KindCase{"s <= release out;", NodeKind::SimpleReleaseAssignment},
        KindCase{"<<signal .tb.s : bit>> <= '1';", NodeKind::SimpleWaveformAssignment},
        KindCase{"if a then x := 1; elsif b then x := 2; else x := 3; end if;", NodeKind::IfStatement},
        KindCase{"if a then end if;", NodeKind::IfStatement},
        KindCase{"case s is when 1 | 2 => null; when others => x := 0; end case;", NodeKind::CaseStatement},
        KindCase{"case? s is when \"1-\" => null; end case?;", NodeKind::CaseStatement},
        KindCase{"loop end loop;", NodeKind::LoopStatement},
        KindCase{"while c loop x := x + 1; end loop;", NodeKind::LoopStatement},
        KindCase{"l: for i in 0 to 7 loop end loop l;", NodeKind::LoopStatement},
        KindCase{"for i in v'range loop end loop;", NodeKind::LoopStatement},
        KindCase{"with sel select? y <= a when \"0-\", b when others;", NodeKind::SelectedWaveformAssignment},
        KindCase{"with sel select y <= transport a after 1 ns when '0', unaffected when others;",
                 NodeKind::SelectedWaveformAssignment},
        KindCase{"with sel select v := 1 when \"00\", 2 when \"01\", 3 when others;",
                 NodeKind::SelectedVariableAssignment},
        KindCase{"with sel select y <= force a when others;", NodeKind::SelectedForceAssignment}));

TEST(SequentialStatements, LabelIsTheDesignatorAndItsSpanIsRecorded) {
  StatementParse parsed = parse("lbl: null;");
  const NodeId node = parsed.statements().at(0);
  const auto& statement = parsed.payload<vhdl_ast::NullStatement>(node);
  ASSERT_TRUE(statement.name.is_some());
  EXPECT_EQ(testing::text(statement.name.identifier), "lbl");
  EXPECT_EQ(parsed.text_of(node), "lbl: null;");
  const auto& spans = parsed.builder().designator_spans();
  const auto found = spans.find({node.value, NAME_SLOT});
  ASSERT_NE(found, spans.end());
  EXPECT_EQ(found->second.start, 0u);
  EXPECT_EQ(found->second.end, 3u);
}

TEST(SequentialStatements, WaitFillsItsThreeParts) {
  StatementParse parsed = parse("wait on a, b until c for 10 ns;");
  const auto& wait = parsed.payload<vhdl_ast::WaitStatement>(parsed.statements().at(0));
  EXPECT_EQ(wait.sensitivity.size, 2u);
  EXPECT_TRUE(wait.condition);
  EXPECT_TRUE(wait.timeout);

  StatementParse bare = parse("wait;");
  const auto& empty = bare.payload<vhdl_ast::WaitStatement>(bare.statements().at(0));
  EXPECT_TRUE(empty.sensitivity.present);
  EXPECT_EQ(empty.sensitivity.size, 0u);
  EXPECT_FALSE(empty.condition);
  EXPECT_FALSE(empty.timeout);
}

TEST(SequentialStatements, ExitCarriesLoopLabelAndCondition) {
  StatementParse parsed = parse("exit outer when done;");
  const auto& exit = parsed.payload<vhdl_ast::ExitStatement>(parsed.statements().at(0));
  ASSERT_TRUE(exit.loop_label);
  EXPECT_EQ(testing::text(parsed.payload<vhdl_ast::SimpleName>(exit.loop_label).identifier), "outer");
  EXPECT_EQ(parsed.text_of(exit.condition), "done");
}

TEST(SequentialStatements, ReturnWithAndWithoutValue) {
  StatementParse bare = parse("return;");
  EXPECT_FALSE(bare.payload<vhdl_ast::ReturnStatement>(bare.statements().at(0)).expression);
  StatementParse value = parse("return x;");
  EXPECT_EQ(value.text_of(value.payload<vhdl_ast::ReturnStatement>(value.statements().at(0)).expression),
            "x");
}

TEST(SequentialStatements, IfBranchesKeepConditionsAndStatements) {
  StatementParse parsed = parse("if a then x := 1; elsif b then x := 2; y := 3; else end if;");
  const auto& statement = parsed.payload<vhdl_ast::IfStatement>(parsed.statements().at(0));
  ASSERT_EQ(statement.branches.size, 3u);
  EXPECT_EQ(parsed.text_of(statement.branches.data[0].condition), "a");
  EXPECT_EQ(statement.branches.data[1].statements.size, 2u);
  EXPECT_FALSE(statement.branches.data[2].condition);
  EXPECT_EQ(statement.branches.data[2].statements.size, 0u);
}

TEST(SequentialStatements, CaseAlternativesHoldChoicesAndStatements) {
  StatementParse parsed = parse("case s is when 1 | 2 => null; null; when others => end case;");
  const auto& statement = parsed.payload<vhdl_ast::CaseStatement>(parsed.statements().at(0));
  EXPECT_FALSE(statement.matching);
  EXPECT_EQ(parsed.text_of(statement.selector), "s");
  ASSERT_EQ(statement.alternatives.size, 2u);
  const auto& first = parsed.payload<vhdl_ast::CaseStatementAlternative>(statement.alternatives[0]);
  EXPECT_EQ(first.choices.size, 2u);
  EXPECT_EQ(first.statements.size, 2u);
  EXPECT_EQ(parsed.text_of(statement.alternatives[0]), "when 1 | 2 => null; null;");
}

TEST(SequentialStatements, LoopSchemes) {
  StatementParse plain = parse("loop end loop;");
  EXPECT_FALSE(plain.payload<vhdl_ast::LoopStatement>(plain.statements().at(0)).scheme);
  StatementParse loop_while = parse("while c loop end loop;");
  const NodeId scheme = loop_while.payload<vhdl_ast::LoopStatement>(loop_while.statements().at(0)).scheme;
  EXPECT_EQ(loop_while.kind(scheme), NodeKind::WhileScheme);
  EXPECT_EQ(loop_while.text_of(scheme), "while c");
  StatementParse loop_for = parse("l: for i in 0 to 7 loop end loop l;");
  const NodeId parameter = loop_for.payload<vhdl_ast::LoopStatement>(loop_for.statements().at(0)).scheme;
  const auto& specification = loop_for.payload<vhdl_ast::ParameterSpecification>(parameter);
  EXPECT_EQ(testing::text(specification.name.identifier), "i");
  EXPECT_EQ(loop_for.text_of(parameter), "i in 0 to 7");
}

TEST(SequentialStatements, DelayMechanismsAndForceModes) {
  using Delay = vhdl_ast::DelayMechanism::Kind;
  StatementParse none = parse("s <= a;");
  EXPECT_EQ(none.payload<vhdl_ast::SimpleWaveformAssignment>(none.statements().at(0)).delay.kind,
            Delay::None);
  StatementParse transport = parse("s <= transport a after 1 ns;");
  EXPECT_EQ(transport.payload<vhdl_ast::SimpleWaveformAssignment>(transport.statements().at(0)).delay.kind,
            Delay::Transport);
  StatementParse reject = parse("s <= reject 2 ns inertial a;");
  const auto& rejecting = reject.payload<vhdl_ast::SimpleWaveformAssignment>(reject.statements().at(0));
  EXPECT_EQ(rejecting.delay.kind, Delay::Inertial);
  EXPECT_EQ(reject.text_of(rejecting.delay.reject), "2 ns");
  StatementParse inertial = parse("s <= inertial a;");
  const auto& plain_inertial =
      inertial.payload<vhdl_ast::SimpleWaveformAssignment>(inertial.statements().at(0));
  EXPECT_EQ(plain_inertial.delay.kind, Delay::Inertial);
  EXPECT_FALSE(plain_inertial.delay.reject);

  StatementParse force = parse("s <= force in a;");
  EXPECT_EQ(force.payload<vhdl_ast::SimpleForceAssignment>(force.statements().at(0)).force_mode,
            vhdl_ast::ForceMode::In);
  StatementParse conditional = parse("s <= force a when c else b;");
  const auto& forced =
      conditional.payload<vhdl_ast::ConditionalForceAssignment>(conditional.statements().at(0));
  EXPECT_EQ(forced.force_mode, vhdl_ast::ForceMode::Unspecified);
  EXPECT_EQ(forced.expressions.size, 2u);
  StatementParse release = parse("s <= release out;");
  EXPECT_EQ(release.payload<vhdl_ast::SimpleReleaseAssignment>(release.statements().at(0)).force_mode,
            vhdl_ast::ForceMode::Out);
}

TEST(SequentialStatements, SimpleAssignmentsHoldTheValueItself) {
  StatementParse variable = parse("v := a;");
  const auto& simple = variable.payload<vhdl_ast::SimpleVariableAssignment>(variable.statements().at(0));
  EXPECT_EQ(variable.kind(simple.expression), NodeKind::SimpleName);
  EXPECT_EQ(variable.text_of(simple.target), "v");

  StatementParse waveform = parse("s <= a after 1 ns, null after 5 ns;");
  const auto& signal = waveform.payload<vhdl_ast::SimpleWaveformAssignment>(waveform.statements().at(0));
  ASSERT_EQ(signal.waveform.size, 2u);
  const auto& second = waveform.payload<vhdl_ast::WaveformElement>(signal.waveform[1]);
  EXPECT_EQ(waveform.kind(second.value), NodeKind::NullLiteral);
  EXPECT_EQ(waveform.text_of(signal.waveform[1]), "null after 5 ns");

  StatementParse unaffected = parse("s <= unaffected;");
  EXPECT_FALSE(
      unaffected.payload<vhdl_ast::SimpleWaveformAssignment>(unaffected.statements().at(0)).waveform.present);
}

TEST(SequentialStatements, ConditionalPartsInOrder) {
  StatementParse parsed = parse("s <= a when c1 else b when c2 else d;");
  const auto& assignment = parsed.payload<vhdl_ast::ConditionalWaveformAssignment>(parsed.statements().at(0));
  ASSERT_EQ(assignment.waveforms.size, 3u);
  EXPECT_EQ(parsed.text_of(assignment.waveforms[0]), "a when c1");
  EXPECT_FALSE(parsed.payload<vhdl_ast::ConditionalWaveform>(assignment.waveforms[2]).condition);

  StatementParse variable = parse("v := a when c else b;");
  const auto& conditional =
      variable.payload<vhdl_ast::ConditionalVariableAssignment>(variable.statements().at(0));
  EXPECT_EQ(conditional.expressions.size, 2u);
}

TEST(SequentialStatements, SelectedAssignmentShapes) {
  StatementParse waveform = parse("with sel select? y <= a when \"0-\", b when others;");
  const auto& selected = waveform.payload<vhdl_ast::SelectedWaveformAssignment>(waveform.statements().at(0));
  EXPECT_TRUE(selected.matching);
  EXPECT_EQ(waveform.text_of(selected.selector), "sel");
  EXPECT_EQ(waveform.text_of(selected.target), "y");
  ASSERT_EQ(selected.alternatives.size, 2u);
  EXPECT_EQ(waveform.text_of(selected.alternatives[0]), "a when \"0-\"");

  StatementParse variable = parse("with sel select v := 1 when \"00\", 2 when \"01\", 3 when others;");
  const auto& assignment =
      variable.payload<vhdl_ast::SelectedVariableAssignment>(variable.statements().at(0));
  EXPECT_FALSE(assignment.matching);
  EXPECT_EQ(assignment.alternatives.size, 3u);

  StatementParse force = parse("with sel select y <= force out a when others;");
  EXPECT_EQ(force.payload<vhdl_ast::SelectedForceAssignment>(force.statements().at(0)).force_mode,
            vhdl_ast::ForceMode::Out);
}

class SequentialDiagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(SequentialDiagnostics, ReportsAndRecovers) { expect_recovery(ListOf::Sequential, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Recovery, SequentialDiagnostics,
    ::testing::Values(
        // End labels.
        DiagnosticCase{"if a then end if b;", {"unexpected-end-label"}, {NodeKind::IfStatement}},
        DiagnosticCase{"l: loop end loop m;", {"end-name-mismatch"}, {NodeKind::LoopStatement}},
        DiagnosticCase{"l: loop end loop L;", {}, {NodeKind::LoopStatement}},
        DiagnosticCase{
            "c: case s is when others => end case d;", {"end-name-mismatch"}, {NodeKind::CaseStatement}},
        // Matching case.
        DiagnosticCase{
            "case? s is when \"1-\" => null; end case;", {"unexpected-token"}, {NodeKind::CaseStatement}},
        DiagnosticCase{
            "case s is when 1 => null; end case ?;", {"unexpected-token"}, {NodeKind::CaseStatement}},
        DiagnosticCase{"case s is end case;", {"unexpected-token"}, {NodeKind::CaseStatement}},
        // Missing pieces.
        DiagnosticCase{"null\n", {"missing-token"}, {NodeKind::NullStatement}},
        DiagnosticCase{"if c then null\nend if;", {"missing-token"}, {NodeKind::IfStatement}},
        DiagnosticCase{"x := 1 y := 2;", {"unexpected-token"}, {NodeKind::Error}},
        DiagnosticCase{"proc\nx := 1;",
                       {"missing-token"},
                       {NodeKind::ProcedureCallStatement, NodeKind::SimpleVariableAssignment}},
        DiagnosticCase{"if a x := 1; end if;", {"missing-token"}, {NodeKind::IfStatement}},
        DiagnosticCase{"while c x := 1; end loop;", {"missing-token"}, {NodeKind::LoopStatement}},
        DiagnosticCase{"if a then null;", {"unexpected-token"}, {NodeKind::IfStatement}},
        // Broken conditions, selectors and parameter specifications are repaired in place.
        DiagnosticCase{"if then x := 1; end if;", {"unexpected-token"}, {NodeKind::IfStatement}},
        DiagnosticCase{"if a + then null; elsif then null; end if;",
                       {"unexpected-token", "unexpected-token"},
                       {NodeKind::IfStatement}},
        DiagnosticCase{
            "case is when others => null; end case;", {"unexpected-token"}, {NodeKind::CaseStatement}},
        DiagnosticCase{"while loop null; end loop;", {"unexpected-token"}, {NodeKind::LoopStatement}},
        DiagnosticCase{"for i 0 to 3 loop null; end loop;", {"unexpected-token"}, {NodeKind::LoopStatement}},
        // Failed statements become Error nodes and the list goes on.
        DiagnosticCase{"x <= ; null;", {"unexpected-token"}, {NodeKind::Error, NodeKind::NullStatement}},
        DiagnosticCase{"s = a; null;", {"unexpected-token"}, {NodeKind::Error, NodeKind::NullStatement}},
        DiagnosticCase{"s <= reject 2 ns a;", {"unexpected-token"}, {NodeKind::Error}},
        DiagnosticCase{"s <= a else b;", {"unexpected-token"}, {NodeKind::Error}},
        DiagnosticCase{"with sel y <= a when others;", {"unexpected-token"}, {NodeKind::Error}},
        DiagnosticCase{"begin null; null;", {"unexpected-token"}, {NodeKind::Error, NodeKind::NullStatement}},
        DiagnosticCase{"with sel select s <= a when \"00\", + when \"01\", c when others;",
                       {"unexpected-token"},
                       {NodeKind::SelectedWaveformAssignment}}));

TEST(SequentialStatements, BrokenSelectedAlternativeBecomesErrorNode) {
  StatementParse parsed = parse("with s select v := 1 when \"00\", + when \"01\", 3 when others;");
  const auto& assignment = parsed.payload<vhdl_ast::SelectedVariableAssignment>(parsed.statements().at(0));
  ASSERT_EQ(assignment.alternatives.size, 3u);
  EXPECT_EQ(parsed.kind(assignment.alternatives[1]), NodeKind::Error);
  EXPECT_EQ(parsed.kind(assignment.alternatives[2]), NodeKind::SelectedExpressionAlternative);
}

TEST(SequentialStatements, ListStopsBeforeAProcess) {
  for (const char* text : {"null; process begin end process;", "null; p: process begin end process;",
                           "null; postponed process begin end process;"}) {
    StatementParse parsed = parse(text);
    EXPECT_EQ(parsed.statements().size(), 1u) << text;
    EXPECT_EQ(parsed.codes(), std::vector<std::string>{}) << text;
    EXPECT_EQ(parsed.cursor(), 2u) << text;
  }
}

TEST(SequentialStatements, ProcessAheadClosesOpenStatementsWithMissingEnd) {
  StatementParse parsed = parse("if a then loop null;\np: process begin end process;");
  ASSERT_EQ(parsed.statements().size(), 1u);
  const auto& statement = parsed.payload<vhdl_ast::IfStatement>(parsed.statements()[0]);
  EXPECT_EQ(parsed.kind(statement.branches.data[0].statements[0]), NodeKind::LoopStatement);
  EXPECT_EQ(parsed.codes(), (std::vector<std::string>{"missing-end", "missing-end"}));
  EXPECT_EQ(parsed.cursor(), 6u);
}

// The expected items of the first diagnostic, as texts (constructs by name).
std::vector<std::string> expected_items(const StatementParse& parsed) {
  std::vector<std::string> out;
  const auto& diagnostics = parsed.builder().diagnostics();
  if (diagnostics.empty()) return out;
  const auto* payload = std::get_if<vhdl_diagnostic::UnexpectedToken>(&diagnostics[0].diagnostic.payload);
  if (!payload) return out;
  for (const auto& item : payload->expected) {
    out.push_back(item.tag == vhdl_diagnostic::TokenDescription::Tag::Construct
                      ? std::string(vhdl_ast::construct_name(item.construct))
                      : item.text);
  }
  return out;
}

bool contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

TEST(SequentialStatements, ExpectedItemsOfFailedAssignments) {
  const auto assignment = expected_items(parse("s = a;"));
  EXPECT_TRUE(contains(assignment, ":=")) << ::testing::PrintToString(assignment);
  EXPECT_TRUE(contains(assignment, "<="));
  const auto reject = expected_items(parse("s <= reject 2 ns a;"));
  EXPECT_TRUE(contains(reject, "inertial")) << ::testing::PrintToString(reject);
  const auto waveform = expected_items(parse("s <= ;"));
  EXPECT_TRUE(contains(waveform, "waveform")) << ::testing::PrintToString(waveform);
  const auto after = expected_items(parse("s <= a after ;"));
  EXPECT_TRUE(contains(after, "expression")) << ::testing::PrintToString(after);
  const auto select = expected_items(parse("with sel y <= a when others;"));
  EXPECT_TRUE(contains(select, "select")) << ::testing::PrintToString(select);
}

TEST(SequentialStatements, UnexpectedTokenNamesSequentialStatement) {
  StatementParse parsed = parse("is");
  ASSERT_EQ(parsed.builder().diagnostics().size(), 1u);
  const auto& payload =
      std::get<vhdl_diagnostic::UnexpectedToken>(parsed.builder().diagnostics()[0].diagnostic.payload);
  EXPECT_NE(std::find(payload.expected.begin(), payload.expected.end(),
                      vhdl_diagnostic::TokenDescription::of_construct(construct::SEQUENTIAL_STATEMENT)),
            payload.expected.end());
}

}  // namespace
}  // namespace vhdl_parser
