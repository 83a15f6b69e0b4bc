// Concurrent statements: dispatch and labels, assignments, processes, blocks, generates, instantiations.
#include <gtest/gtest.h>

#include <set>

#include "vhdl/ast/traversal.h"
#include "vhdl/parser/driver.h"
#include "vhdl/parser/rules_declarations.h"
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

StatementParse parse(std::string text) { return StatementParse(std::move(text), ListOf::Concurrent); }

class ConcurrentKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(ConcurrentKind, BuildsOneStatementWithoutDiagnostics) {
  expect_one_statement(ListOf::Concurrent, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ConcurrentKind,
    ::testing::Values(
        KindCase{"assert a = b report \"x\" severity error;", NodeKind::ConcurrentAssertionStatement},
        KindCase{"a1: postponed assert a;", NodeKind::ConcurrentAssertionStatement},
        KindCase{"y <= a;", NodeKind::ConcurrentSimpleSignalAssignment},
        KindCase{"y <= unaffected;", NodeKind::ConcurrentSimpleSignalAssignment},
        KindCase{"y <= guarded transport a after 1 ns;", NodeKind::ConcurrentSimpleSignalAssignment},
        KindCase{"(a, b) <= v;", NodeKind::ConcurrentSimpleSignalAssignment},
        KindCase{"y <= a when c else b;", NodeKind::ConcurrentConditionalSignalAssignment},
        KindCase{"with sel select? y <= a when \"00\", b when others;",
                 NodeKind::ConcurrentSelectedSignalAssignment},
        KindCase{"do_it;", NodeKind::ConcurrentProcedureCallStatement},
        KindCase{"c1: do_it(x, y);", NodeKind::ConcurrentProcedureCallStatement},
        KindCase{"postponed do_it(x);", NodeKind::ConcurrentProcedureCallStatement},
        KindCase{"process begin wait; end process;", NodeKind::ProcessStatement},
        KindCase{"process (all) begin end process;", NodeKind::ProcessStatement},
        KindCase{"p: postponed process (clk, rst) is variable v : bit; begin end postponed process p;",
                 NodeKind::ProcessStatement},
        KindCase{"postponed process begin end process;", NodeKind::ProcessStatement},
        KindCase{"b: block begin end block b;", NodeKind::BlockStatement},
        KindCase{"b: block (en = '1') is generic (g : integer); generic map (g => 1); port (p : bit); "
                 "port map (p => s); signal x : bit; begin end block b;",
                 NodeKind::BlockStatement},
        KindCase{"g: for i in 0 to 7 generate end generate g;", NodeKind::ForGenerateStatement},
        KindCase{"g: for i in 0 to 3 generate signal s : bit; begin s <= '1'; end generate;",
                 NodeKind::ForGenerateStatement},
        KindCase{"g: for i in 0 to 3 generate begin end; end generate;", NodeKind::ForGenerateStatement},
        KindCase{"g: if a: c1 generate elsif c2 generate else b: generate end b; end generate;",
                 NodeKind::IfGenerateStatement},
        KindCase{"g: case sel generate when 0 => y <= a; when others => end generate;",
                 NodeKind::CaseGenerateStatement},
        KindCase{"u1: comp port map (a => b);", NodeKind::ComponentInstantiationStatement},
        KindCase{"u1: component work.c port map (x);", NodeKind::ComponentInstantiationStatement},
        KindCase{"u1: work.c generic map (g => 1) port map (x);", NodeKind::ComponentInstantiationStatement},
        KindCase{"u1: entity work.e(rtl) port map (a => b);", NodeKind::ComponentInstantiationStatement},
        KindCase{"u1: entity work.e;", NodeKind::ComponentInstantiationStatement},
        KindCase{"u1: configuration work.cfg;", NodeKind::ComponentInstantiationStatement}));

TEST(ConcurrentStatements, AssertionParts) {
  StatementParse parsed = parse("assert a = b report \"x\" severity error;");
  const auto& assertion = parsed.payload<vhdl_ast::ConcurrentAssertionStatement>(parsed.statements().at(0));
  EXPECT_FALSE(assertion.postponed);
  EXPECT_EQ(parsed.text_of(assertion.condition), "a = b");
  EXPECT_EQ(parsed.text_of(assertion.report), "\"x\"");
  EXPECT_EQ(parsed.text_of(assertion.severity), "error");
  StatementParse bare = parse("postponed assert a;");
  const auto& postponed = bare.payload<vhdl_ast::ConcurrentAssertionStatement>(bare.statements().at(0));
  EXPECT_TRUE(postponed.postponed);
  EXPECT_FALSE(postponed.report);
  EXPECT_FALSE(postponed.severity);
}

TEST(ConcurrentStatements, SignalAssignmentShapes) {
  StatementParse guarded = parse("y <= guarded transport a after 1 ns;");
  const auto& simple =
      guarded.payload<vhdl_ast::ConcurrentSimpleSignalAssignment>(guarded.statements().at(0));
  EXPECT_TRUE(simple.guarded);
  EXPECT_EQ(simple.delay.kind, vhdl_ast::DelayMechanism::Kind::Transport);
  EXPECT_EQ(simple.waveform.size, 1u);

  StatementParse unaffected = parse("y <= unaffected;");
  EXPECT_FALSE(unaffected.payload<vhdl_ast::ConcurrentSimpleSignalAssignment>(unaffected.statements().at(0))
                   .waveform.present);

  StatementParse conditional = parse("y <= a when c else b;");
  const auto& parts =
      conditional.payload<vhdl_ast::ConcurrentConditionalSignalAssignment>(conditional.statements().at(0));
  ASSERT_EQ(parts.waveforms.size, 2u);
  EXPECT_EQ(conditional.kind(parts.waveforms[0]), NodeKind::ConditionalWaveform);

  StatementParse selected = parse("with sel select? y <= a when \"00\", b when others;");
  const auto& alternatives =
      selected.payload<vhdl_ast::ConcurrentSelectedSignalAssignment>(selected.statements().at(0));
  EXPECT_TRUE(alternatives.matching);
  ASSERT_EQ(alternatives.alternatives.size, 2u);
  EXPECT_EQ(selected.kind(alternatives.alternatives[1]), NodeKind::SelectedWaveformAlternative);

  StatementParse aggregate = parse("(a, b) <= v;");
  const auto& target =
      aggregate.payload<vhdl_ast::ConcurrentSimpleSignalAssignment>(aggregate.statements().at(0));
  EXPECT_EQ(aggregate.kind(target.target), NodeKind::Aggregate);
}

TEST(ConcurrentStatements, ProcessSensitivity) {
  using Kind = vhdl_ast::ProcessSensitivity::Kind;
  StatementParse none = parse("process begin wait; end process;");
  const auto& plain = none.payload<vhdl_ast::ProcessStatement>(none.statements().at(0));
  EXPECT_EQ(plain.sensitivity.kind, Kind::None);
  EXPECT_EQ(plain.declarations.size, 0u);
  EXPECT_EQ(plain.statements.size, 1u);

  StatementParse all = parse("process (all) begin end process;");
  EXPECT_EQ(all.payload<vhdl_ast::ProcessStatement>(all.statements().at(0)).sensitivity.kind, Kind::All);

  StatementParse list =
      parse("p: postponed process (clk, rst) is variable v : bit; begin end postponed process p;");
  const NodeId node = list.statements().at(0);
  const auto& process = list.payload<vhdl_ast::ProcessStatement>(node);
  EXPECT_TRUE(process.postponed);
  EXPECT_EQ(process.sensitivity.kind, Kind::List);
  EXPECT_EQ(process.sensitivity.names.size, 2u);
  EXPECT_EQ(process.declarations.size, 1u);
  EXPECT_EQ(testing::text(process.name.identifier), "p");
  EXPECT_TRUE(list.builder().designator_spans().contains({node.value, END_NAME_SLOT}));
}

TEST(ConcurrentStatements, BlockHeaderParts) {
  StatementParse parsed = parse(
      "b: block (en = '1') is generic (g : integer); generic map (g => 1); port (p : bit); port map (p => "
      "s); "
      "signal x : bit; begin y <= x; end block b;");
  const auto& block = parsed.payload<vhdl_ast::BlockStatement>(parsed.statements().at(0));
  EXPECT_EQ(parsed.text_of(block.guard), "en = '1'");
  EXPECT_EQ(block.generics.size, 1u);
  EXPECT_EQ(block.generic_map.size, 1u);
  EXPECT_EQ(block.ports.size, 1u);
  EXPECT_EQ(block.port_map.size, 1u);
  EXPECT_EQ(block.declarations.size, 1u);
  EXPECT_EQ(block.statements.size, 1u);
}

TEST(ConcurrentStatements, BrokenBlockHeaderPartsAreReportedOnce) {
  StatementParse guard = parse("b: block (en = ) begin y <= a; end block;");
  EXPECT_EQ(guard.codes(), std::vector<std::string>{"unexpected-token"});
  const auto& guarded = guard.payload<vhdl_ast::BlockStatement>(guard.statements().at(0));
  EXPECT_EQ(guard.kind(guarded.guard), NodeKind::Error);
  EXPECT_EQ(guard.text_of(guarded.guard), "(en = )");
  EXPECT_EQ(guarded.statements.size, 1u);

  StatementParse map = parse("b: block generic (g : integer); generic map (g => ); begin y <= a; end block;");
  EXPECT_EQ(map.codes(), std::vector<std::string>{"unexpected-token"});
  const auto& mapped = map.payload<vhdl_ast::BlockStatement>(map.statements().at(0));
  EXPECT_EQ(mapped.generics.size, 1u);
  EXPECT_EQ(mapped.statements.size, 1u);
}

TEST(ConcurrentStatements, GenerateShapes) {
  StatementParse loop = parse("g: for i in 0 to 7 generate end generate g;");
  const auto& for_generate = loop.payload<vhdl_ast::ForGenerateStatement>(loop.statements().at(0));
  EXPECT_EQ(loop.text_of(for_generate.parameter), "i in 0 to 7");
  EXPECT_EQ(loop.kind(for_generate.body), NodeKind::GenerateStatementBody);

  StatementParse branches =
      parse("g: if a: c1 generate elsif c2 generate else b: generate end b; end generate;");
  const auto& if_generate = branches.payload<vhdl_ast::IfGenerateStatement>(branches.statements().at(0));
  ASSERT_EQ(if_generate.branches.size, 3u);
  EXPECT_EQ(testing::text(if_generate.branches.data[0].alternative_label), "a");
  EXPECT_TRUE(if_generate.branches.data[1].alternative_label.empty());
  EXPECT_FALSE(if_generate.branches.data[2].condition);
  const auto& last_body =
      branches.payload<vhdl_ast::GenerateStatementBody>(if_generate.branches.data[2].body);
  EXPECT_EQ(testing::text(last_body.name.identifier), "b");

  StatementParse cases = parse("g: case sel generate when 0 => y <= a; when others => end generate;");
  const auto& case_generate = cases.payload<vhdl_ast::CaseGenerateStatement>(cases.statements().at(0));
  ASSERT_EQ(case_generate.alternatives.size, 2u);
  const auto& first = cases.payload<vhdl_ast::CaseGenerateAlternative>(case_generate.alternatives[0]);
  EXPECT_EQ(cases.payload<vhdl_ast::GenerateStatementBody>(first.body).statements.size, 1u);

  StatementParse declared =
      parse("g: for i in 0 to 3 generate signal s : bit; begin s <= '1'; end generate;");
  const auto& body = declared.payload<vhdl_ast::GenerateStatementBody>(
      declared.payload<vhdl_ast::ForGenerateStatement>(declared.statements().at(0)).body);
  EXPECT_EQ(body.declarations.size, 1u);
  EXPECT_EQ(body.statements.size, 1u);
}

TEST(ConcurrentStatements, InstantiatedUnitForms) {
  using Kind = vhdl_ast::InstantiatedUnit::Kind;
  StatementParse entity = parse("u1: entity work.e(rtl) port map (a => b);");
  const NodeId node = entity.statements().at(0);
  const auto& instance = entity.payload<vhdl_ast::ComponentInstantiationStatement>(node);
  EXPECT_EQ(instance.unit.kind, Kind::Entity);
  EXPECT_EQ(testing::text(instance.unit.architecture), "rtl");
  EXPECT_EQ(entity.text_of(instance.unit.name), "work.e");
  EXPECT_EQ(instance.port_map.size, 1u);
  EXPECT_TRUE(entity.builder().designator_spans().contains({node.value, ARCHITECTURE_SLOT}));

  StatementParse component = parse("u1: component work.c generic map (g => 1) port map (x);");
  const auto& comp =
      component.payload<vhdl_ast::ComponentInstantiationStatement>(component.statements().at(0));
  EXPECT_EQ(comp.unit.kind, Kind::Component);
  EXPECT_EQ(comp.generic_map.size, 1u);
  EXPECT_EQ(comp.port_map.size, 1u);

  StatementParse configuration = parse("u1: configuration work.cfg;");
  const auto& config =
      configuration.payload<vhdl_ast::ComponentInstantiationStatement>(configuration.statements().at(0));
  EXPECT_EQ(config.unit.kind, Kind::Configuration);
  EXPECT_EQ(config.generic_map.size, 0u);
  EXPECT_EQ(config.port_map.size, 0u);
}

class ConcurrentDiagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(ConcurrentDiagnostics, ReportsAndRecovers) { expect_recovery(ListOf::Concurrent, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Recovery, ConcurrentDiagnostics,
    ::testing::Values(
        // Labels and end labels.
        DiagnosticCase{"block begin end block;", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"for i in 0 to 3 generate end generate;", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"if c generate end generate;", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"comp port map (a => b);", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"work.comp generic map (g => 1);", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"entity work.e port map (a);", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"configuration work.cfg;", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"case s generate when others => end generate;", {"missing-token"}, {NodeKind::Error}},
        DiagnosticCase{"b: block begin end block c;", {"end-name-mismatch"}, {NodeKind::BlockStatement}},
        DiagnosticCase{
            "process begin end process q;", {"unexpected-end-label"}, {NodeKind::ProcessStatement}},
        DiagnosticCase{
            "p: process begin end process q;", {"end-name-mismatch"}, {NodeKind::ProcessStatement}},
        DiagnosticCase{"g: for i in 0 to 1 generate begin end x; end generate;",
                       {"unexpected-end-label"},
                       {NodeKind::ForGenerateStatement}},
        DiagnosticCase{"g: if a: c generate end b; end generate;",
                       {"end-name-mismatch"},
                       {NodeKind::IfGenerateStatement}},
        DiagnosticCase{"g: case s generate when a: 0 => when a: others => end generate;",
                       {"duplicate-declaration"},
                       {NodeKind::CaseGenerateStatement}},
        // Process.
        DiagnosticCase{
            "process (clk, ) begin end process;", {"unexpected-token"}, {NodeKind::ProcessStatement}},
        DiagnosticCase{
            "process (clk rst) begin end process;", {"unexpected-token"}, {NodeKind::ProcessStatement}},
        DiagnosticCase{
            "process begin end postponed process;", {"unexpected-token"}, {NodeKind::ProcessStatement}},
        DiagnosticCase{"process begin wait; end process; process begin end process;",
                       {},
                       {NodeKind::ProcessStatement, NodeKind::ProcessStatement}},
        DiagnosticCase{"process begin wait;\nprocess begin end process;",
                       {"missing-end"},
                       {NodeKind::ProcessStatement, NodeKind::ProcessStatement}},
        // Blocks and generates.
        DiagnosticCase{"b: block (en = ) begin end block;", {"unexpected-token"}, {NodeKind::BlockStatement}},
        DiagnosticCase{"b: block generic (g : integer); generic map (g => ); begin end block;",
                       {"unexpected-token"},
                       {NodeKind::BlockStatement}},
        DiagnosticCase{
            "g: case sel generate end generate;", {"unexpected-token"}, {NodeKind::CaseGenerateStatement}},
        DiagnosticCase{
            "g: if generate y <= a; end generate;", {"unexpected-token"}, {NodeKind::IfGenerateStatement}},
        DiagnosticCase{"g: case generate when others => end generate;",
                       {"unexpected-token"},
                       {NodeKind::CaseGenerateStatement}},
        DiagnosticCase{
            "g: for i 0 to 3 generate end generate;", {"unexpected-token"}, {NodeKind::ForGenerateStatement}},
        // Instantiations.
        DiagnosticCase{
            "u1: entity work.e (a => b);", {"missing-token"}, {NodeKind::ComponentInstantiationStatement}},
        // Assignments and calls.
        DiagnosticCase{
            "do_it\ny <= a;",
            {"missing-token"},
            {NodeKind::ConcurrentProcedureCallStatement, NodeKind::ConcurrentSimpleSignalAssignment}},
        DiagnosticCase{"y a;", {"unexpected-token"}, {NodeKind::Error}},
        DiagnosticCase{"with sel y <= a when others;", {"unexpected-token"}, {NodeKind::Error}},
        DiagnosticCase{"x <= ; y <= a;",
                       {"unexpected-token"},
                       {NodeKind::Error, NodeKind::ConcurrentSimpleSignalAssignment}},
        DiagnosticCase{"lbl: 5; y <= a;",
                       {"unexpected-token"},
                       {NodeKind::Error, NodeKind::ConcurrentSimpleSignalAssignment}},
        // Statement list recovery.
        DiagnosticCase{"end loop; y <= a;",
                       {"unexpected-token"},
                       {NodeKind::Error, NodeKind::ConcurrentSimpleSignalAssignment}},
        DiagnosticCase{"for all : comp use entity work.e; y <= a;",
                       {"unexpected-token"},
                       {NodeKind::Error, NodeKind::ConcurrentSimpleSignalAssignment}},
        DiagnosticCase{"for u1 : comp use entity work.e; y <= a;",
                       {"unexpected-token"},
                       {NodeKind::Error, NodeKind::ConcurrentSimpleSignalAssignment}}));

TEST(ConcurrentStatements, UnclosedSensitivityListEndsAtTheLineBreak) {
  StatementParse parsed = parse("process (clk\nbegin wait; end process;");
  EXPECT_EQ(parsed.codes(), std::vector<std::string>{});
  const auto& process = parsed.payload<vhdl_ast::ProcessStatement>(parsed.statements().at(0));
  EXPECT_EQ(process.sensitivity.kind, vhdl_ast::ProcessSensitivity::Kind::List);
  EXPECT_EQ(process.sensitivity.names.size, 1u);
  EXPECT_EQ(process.statements.size, 1u);
}

TEST(ConcurrentStatements, MisspelledGenerateIsNotTheBodyEnd) {
  StatementParse parsed = parse("g: for i in 0 to 1 generate y <= a; end generat;");
  EXPECT_EQ(parsed.codes(), std::vector<std::string>{"unexpected-token"});
  const auto& generate = parsed.payload<vhdl_ast::ForGenerateStatement>(parsed.statements().at(0));
  EXPECT_EQ(parsed.payload<vhdl_ast::GenerateStatementBody>(generate.body).statements.size, 1u);
  EXPECT_EQ(parsed.cursor(), parsed.token_count());
}

TEST(ConcurrentStatements, LabelSpanAndMissingLabelErrorNode) {
  StatementParse labelled = parse("b: block begin end block b;");
  const NodeId block = labelled.statements().at(0);
  const auto& spans = labelled.builder().designator_spans();
  const auto name = spans.find({block.value, NAME_SLOT});
  ASSERT_NE(name, spans.end());
  EXPECT_EQ(name->second.start, 0u);
  EXPECT_EQ(name->second.end, 1u);

  StatementParse missing = parse("block begin end block;");
  const NodeId error = missing.statements().at(0);
  EXPECT_EQ(missing.text_of(error), "block begin end block;");
  const auto& diagnostic = missing.builder().diagnostics()[0].diagnostic;
  const auto& payload = std::get<vhdl_diagnostic::MissingToken>(diagnostic.payload);
  EXPECT_EQ(payload.context, construct::BLOCK_STATEMENT);
  EXPECT_EQ(diagnostic.span.start, 0u);
  EXPECT_EQ(diagnostic.span.end, 0u);
}

TEST(ConcurrentStatements, EndOfTextClosesOpenStatementsWithOneDiagnostic) {
  StatementParse parsed = parse("b: block begin y <= a;");
  ASSERT_EQ(parsed.statements().size(), 1u);
  EXPECT_EQ(parsed.kind(parsed.statements()[0]), NodeKind::BlockStatement);
  EXPECT_EQ(parsed.codes().size(), 1u);
}

TEST(ConcurrentStatements, NewDesignUnitEndsTheList) {
  StatementParse parsed = parse("y <= a;\nentity e2 is end;");
  EXPECT_EQ(parsed.statements().size(), 1u);
  EXPECT_EQ(parsed.codes(), std::vector<std::string>{});
  EXPECT_EQ(parsed.cursor(), 4u);
}

constexpr const char* ARCHITECTURE = R"(
architecture rtl of e is
  signal s, t : bit;
begin
  s <= a when c else b;
  t <= guarded transport a after 1 ns, b after 2 ns;
  with sel select? y <= a when "00", unaffected when others;
  check: postponed assert s = t report "mismatch" severity error;
  call: do_it(s, t);
  u1: entity work.child(rtl) generic map (w => 8) port map (a => s, b => open);
  u2: comp port map (x => t);
  b1: block (en = '1') is
    signal local : bit;
  begin
    local <= guarded s;
  end block b1;
  g1: for i in 0 to 3 generate
    signal q : bit;
  begin
    q <= s;
  end generate g1;
  g2: if fast: w > 8 generate
    y <= a;
  end fast;
  elsif w > 4 generate
  else slow: generate
  end generate g2;
  g3: case mode generate
    when 0 => y <= a;
    when others => y <= b;
  end generate;
  p1: process (clk, rst) is
    variable v : integer := 0;
  begin
    if rst = '1' then
      v := 0;
    elsif rising_edge(clk) then
      case? v is
        when 1 | 2 => v := v + 1;
        when others => null;
      end case?;
      l1: for i in 0 to 7 loop
        next l1 when i = 3;
        exit when i = 6;
      end loop l1;
      while v < 10 loop v := v + 1; end loop;
      with v select s <= force '1' when 0, '0' when others;
      s <= release;
      (s, t) <= x;
    end if;
    wait on clk until rst = '0' for 10 ns;
  end process p1;
  p2: process (all) begin report "done"; wait; end process;
end architecture rtl;
)";

TEST(ConcurrentStatements, WholeArchitectureParsesWithoutDiagnostics) {
  const ParsedFile file = parse_text_with(ARCHITECTURE, true, parse_design_unit);
  ASSERT_EQ(file.units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = file.units[0].unit;
  std::vector<std::string> messages;
  for (const auto& diagnostic : unit.diagnostics())
    messages.emplace_back(vhdl_diagnostic::code(diagnostic.kind));
  EXPECT_EQ(messages, std::vector<std::string>{});
  EXPECT_TRUE(file.diagnostics.empty());
  const auto* body = unit.node(unit.root()).get_if<vhdl_ast::ArchitectureBody>();
  ASSERT_NE(body, nullptr);
  std::vector<std::string> kinds;
  for (NodeId id : body->statements) kinds.emplace_back(kind_name(unit.node(id).kind()));
  EXPECT_EQ(kinds,
            (std::vector<std::string>{
                "ConcurrentConditionalSignalAssignment", "ConcurrentSimpleSignalAssignment",
                "ConcurrentSelectedSignalAssignment", "ConcurrentAssertionStatement",
                "ConcurrentProcedureCallStatement", "ComponentInstantiationStatement",
                "ComponentInstantiationStatement", "BlockStatement", "ForGenerateStatement",
                "IfGenerateStatement", "CaseGenerateStatement", "ProcessStatement", "ProcessStatement"}));
}

}  // namespace
}  // namespace vhdl_parser
