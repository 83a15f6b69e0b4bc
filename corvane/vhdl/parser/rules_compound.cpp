// Compound sequential statements: if, case, loop and the sequential selected assignments.
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser::compound {

using statement_sets::K;
using statement_sets::STATEMENTS_FOLLOW;

NodeId if_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, construct::IF_STATEMENT, p.cursor());
  p.advance();
  std::vector<vhdl_ast::IfBranch> branches;
  do {
    const NodeId condition = condition_or_skip(p, TokenSet{K::Then});
    if (!condition) return {};
    if (p.expect_or_skip(K::Then, STATEMENTS_FOLLOW)) return {};
    const auto statements = sequence_of_statements(p, TokenSet{K::Else, K::Elsif, K::End});
    if (!statements) return {};
    branches.push_back({condition, *statements});
  } while (p.accept(K::Elsif));
  if (p.accept(K::Else)) {
    const auto statements = sequence_of_statements(p, TokenSet{K::End});
    if (!statements) return {};
    branches.push_back({NodeId{}, *statements});
  }
  const StatementEnd end = end_of_construct(p, K::If, label);
  if (end.failed) return {};
  const NodeId node = p.builder().build(
      vhdl_ast::IfStatement{.name = label_designator(label),
                            .branches = p.builder().array(std::span<const vhdl_ast::IfBranch>(branches))},
      start, p.cursor());
  p.builder().check_end_label(node, label, end.label);
  return node;
}

namespace {

// when choices => statements
NodeId case_alternative(Parser& p) {
  const TokenIndex first = p.cursor();
  p.advance();
  const auto choice_list = choices(p, TokenSet{K::Arrow});
  if (!choice_list) return {};
  if (p.expect_or_skip(K::Arrow, STATEMENTS_FOLLOW)) return {};
  const auto statements = sequence_of_statements(p, TokenSet{K::End, K::When});
  if (!statements) return {};
  return p.builder().build(
      vhdl_ast::CaseStatementAlternative{.choices = *choice_list, .statements = *statements}, first,
      p.cursor());
}

}  // namespace

NodeId case_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, construct::CASE_STATEMENT, p.cursor());
  p.advance();
  const bool matching = p.accept(K::Question);
  const NodeId selector = condition_or_skip(p, TokenSet{K::Is});
  if (!selector) return {};
  if (p.expect_or_skip(K::Is, TokenSet{K::When})) return {};

  std::vector<NodeId> alternatives;
  if (!p.at(K::When)) {
    if (p.speculating()) {
      p.note_failure();
      return {};
    }
    p.report_furthest_failure();
  }
  while (p.at(K::When)) {
    const NodeId alternative = case_alternative(p);
    if (!alternative) return {};
    alternatives.push_back(alternative);
  }

  // end case [?] [label] ;
  const EndResult end = p.expect_end();
  if (end == EndResult::Failed) return {};
  std::optional<EndLabel> end_label;
  bool end_marked = matching;
  TokenIndex marker_token = p.cursor();
  if (end == EndResult::AtEnd) {
    p.advance();
    const bool case_written = p.is_kind_at(p.cursor(), K::Case);
    if (p.expect_keyword(K::Case, label)) return {};
    marker_token = p.cursor();
    const bool question = p.accept(K::Question);
    if (const auto closing = closing_simple_name(p)) end_label = end_label_of(*closing);
    const std::size_t diagnostics_before = p.builder().diagnostic_count();
    const bool reported_at_marker = p.cursor() == marker_token;
    if (p.expect_semicolon()) return {};
    const bool marker_diagnosed = reported_at_marker && p.builder().diagnostic_count() > diagnostics_before;
    if (case_written && !marker_diagnosed) end_marked = question;
  }
  const NodeId node =
      p.builder().build(vhdl_ast::CaseStatement{.name = label_designator(label),
                                                .selector = selector,
                                                .alternatives = p.builder().list(alternatives),
                                                .matching = matching},
                        start, p.cursor());
  p.builder().check_end_case_marker(node, matching, end_marked, marker_token);
  p.builder().check_end_label(node, label, end_label);
  return node;
}

NodeId loop_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, construct::LOOP_STATEMENT, p.cursor());
  NodeId scheme;
  if (p.at(K::While)) {
    const TokenIndex first = p.cursor();
    p.advance();
    const NodeId condition = condition_or_skip(p, TokenSet{K::Loop});
    if (!condition) return {};
    scheme = p.builder().build(vhdl_ast::WhileScheme{.condition = condition}, first, p.cursor());
  } else if (p.accept(K::For)) {
    scheme = parse_parameter_specification_or_error(p, TokenSet{K::Loop});
    if (!scheme) return {};
  }
  if (p.expect_or_skip(K::Loop, STATEMENTS_FOLLOW)) return {};
  const auto statements = sequence_of_statements(p, TokenSet{K::End});
  if (!statements) return {};
  const StatementEnd end = end_of_construct(p, K::Loop, label);
  if (end.failed) return {};
  const NodeId node = p.builder().build(
      vhdl_ast::LoopStatement{.name = label_designator(label), .scheme = scheme, .statements = *statements},
      start, p.cursor());
  p.builder().check_end_label(node, label, end.label);
  return node;
}

// with expression select [?] target (<= | :=) ...
NodeId selected_assignment(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  p.advance();
  const NodeId selector = expression(p);
  if (!selector) return {};
  if (!p.at(K::Select)) {
    p.note_failure();
    return {};
  }
  p.advance();
  const bool matching = p.accept(K::Question);
  const NodeId target = p.is_kind_at(p.cursor(), K::LeftParenthesis) ? aggregate_target(p) : name(p);
  if (!target) return {};
  const vhdl_ast::Designator designator = label_designator(label);
  const TokenSet& follow = token_sets::STATEMENT_OR_DECLARATION_START;

  if (p.accept(K::VariableAssign)) {
    ConstructScope scope(p, statement_construct::VARIABLE_ASSIGNMENT, p.cursor());
    const auto alternatives = selected_expressions(p);
    if (!alternatives || p.expect(K::Semicolon, follow)) return {};
    return p.builder().build(vhdl_ast::SelectedVariableAssignment{.name = designator,
                                                                  .selector = selector,
                                                                  .matching = matching,
                                                                  .target = target,
                                                                  .alternatives = *alternatives},
                             start, p.cursor());
  }
  if (!p.at(K::LessEqual)) {
    p.note_failure();
    return {};
  }
  p.advance();
  ConstructScope scope(p, construct::SIGNAL_ASSIGNMENT, p.cursor());
  if (p.accept(K::Force)) {
    const vhdl_ast::ForceMode mode = force_mode(p);
    const auto alternatives = selected_expressions(p);
    if (!alternatives || p.expect(K::Semicolon, follow)) return {};
    return p.builder().build(vhdl_ast::SelectedForceAssignment{.name = designator,
                                                               .selector = selector,
                                                               .matching = matching,
                                                               .target = target,
                                                               .force_mode = mode,
                                                               .alternatives = *alternatives},
                             start, p.cursor());
  }
  const auto delay = delay_mechanism(p);
  if (!delay) return {};
  const auto alternatives = selected_waveforms(p);
  if (!alternatives || p.expect(K::Semicolon, follow)) return {};
  return p.builder().build(vhdl_ast::SelectedWaveformAssignment{.name = designator,
                                                                .selector = selector,
                                                                .matching = matching,
                                                                .target = target,
                                                                .delay = *delay,
                                                                .alternatives = *alternatives},
                           start, p.cursor());
}

}  // namespace vhdl_parser::compound
