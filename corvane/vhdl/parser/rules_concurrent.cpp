// Concurrent statement dispatch and labels; concurrent assertions, signal assignments and procedure calls.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace {

using statement_sets::K;
const TokenSet& ITEM_FOLLOW = token_sets::STATEMENT_OR_DECLARATION_START;

// `for` others | all | identifier { , identifier } `:` — a configuration specification among statements.
bool configuration_specification_ahead(const Parser& p) {
  TokenIndex i = p.cursor() + 1;
  if (p.is_kind_at(i, K::Others) || p.is_kind_at(i, K::All)) return p.is_kind_at(i + 1, K::Colon);
  if (!p.is_kind_at(i, K::Identifier)) return false;
  ++i;
  while (p.is_kind_at(i, K::Comma) && p.is_kind_at(i + 1, K::Identifier)) i += 2;
  return p.is_kind_at(i, K::Colon);
}

// identifier { . suffix } followed by `generic` or `port`: an instantiated component.
bool instantiated_name_ahead(const Parser& p) {
  TokenIndex i = p.cursor();
  if (!p.is_kind_at(i, K::Identifier)) return false;
  ++i;
  while (p.is_kind_at(i, K::Dot) &&
         (p.is_kind_at(i + 1, K::Identifier) || p.is_kind_at(i + 1, K::CharacterLiteral) ||
          p.is_kind_at(i + 1, K::StringLiteral) || p.is_kind_at(i + 1, K::All))) {
    i += 2;
  }
  return p.is_kind_at(i, K::Generic) || p.is_kind_at(i, K::Port);
}

// The construct whose label an unlabelled statement lacks, or NO_CONSTRUCT when it needs none.
ConstructId required_label(const Parser& p) {
  switch (p.current_kind().value_or(K::Invalid)) {
    case K::Block:
      return construct::BLOCK_STATEMENT;
    case K::Case:
    case K::For:
    case K::If:
      return construct::GENERATE_STATEMENT;
    case K::Component:
    case K::Configuration:
    case K::Entity:
      return construct::COMPONENT_INSTANTIATION_STATEMENT;
    case K::Identifier:
      return instantiated_name_ahead(p) ? construct::COMPONENT_INSTANTIATION_STATEMENT : NO_CONSTRUCT;
    default:
      return NO_CONSTRUCT;
  }
}

NodeId labelled_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  switch (p.current_kind().value_or(K::Invalid)) {
    case K::Block:
      return block_statement(p, start, label);
    case K::Case:
    case K::For:
    case K::If:
      return generate_statement(p, start, label);
    case K::Component:
    case K::Configuration:
    case K::Entity:
      return component_instantiation_statement(p, start, label);
    case K::Process:
      return process_statement(p, start, label);
    case K::Postponed:
      if (p.is_kind_at(p.cursor() + 1, K::Process)) return process_statement(p, start, label);
      p.advance();
      return concurrent_assertion_call_or_assignment(p, start, label, true);
    case K::Identifier:
      if (instantiated_name_ahead(p)) return component_instantiation_statement(p, start, label);
      return concurrent_assertion_call_or_assignment(p, start, label, false);
    default:
      return concurrent_assertion_call_or_assignment(p, start, label, false);
  }
}

NodeId selected_signal_assignment(Parser& p, TokenIndex start, std::optional<names::Identifier> label,
                                  bool postponed) {
  ConstructScope scope(p, construct::SIGNAL_ASSIGNMENT, p.cursor());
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
  if (!p.at(K::LessEqual)) {
    p.note_failure();
    return {};
  }
  p.advance();
  const bool guarded = p.accept(K::Guarded);
  const auto delay = delay_mechanism(p);
  if (!delay) return {};
  const auto alternatives = selected_waveforms(p);
  if (!alternatives || p.expect(K::Semicolon, ITEM_FOLLOW)) return {};
  return p.builder().build(vhdl_ast::ConcurrentSelectedSignalAssignment{.name = label_designator(label),
                                                                        .postponed = postponed,
                                                                        .selector = selector,
                                                                        .matching = matching,
                                                                        .target = target,
                                                                        .guarded = guarded,
                                                                        .delay = *delay,
                                                                        .alternatives = *alternatives},
                           start, p.cursor());
}

NodeId signal_assignment(Parser& p, TokenIndex start, std::optional<names::Identifier> label, bool postponed,
                         NodeId target) {
  if (!p.at(K::LessEqual)) {
    p.note_failure();
    return {};
  }
  p.advance();
  ConstructScope scope(p, construct::SIGNAL_ASSIGNMENT, p.cursor());
  const bool guarded = p.accept(K::Guarded);
  const auto delay = delay_mechanism(p);
  if (!delay) return {};
  const auto parts = conditional_waveforms(p);
  if (!parts || p.expect(K::Semicolon, ITEM_FOLLOW)) return {};
  if (const auto* single = single_unconditional_waveform(p, *parts)) {
    return p.builder().build(vhdl_ast::ConcurrentSimpleSignalAssignment{.name = label_designator(label),
                                                                        .postponed = postponed,
                                                                        .target = target,
                                                                        .guarded = guarded,
                                                                        .delay = *delay,
                                                                        .waveform = single->waveform},
                             start, p.cursor());
  }
  return p.builder().build(
      vhdl_ast::ConcurrentConditionalSignalAssignment{.name = label_designator(label),
                                                      .postponed = postponed,
                                                      .target = target,
                                                      .guarded = guarded,
                                                      .delay = *delay,
                                                      .waveforms = part_nodes(p, *parts)},
      start, p.cursor());
}

}  // namespace

NodeId concurrent_statement(Parser& p) {
  const TokenIndex start = p.cursor();
  std::optional<names::Identifier> label;
  const bool labelled = p.is_kind_at(start, K::Identifier) && p.is_kind_at(start + 1, K::Colon);
  if (labelled) {
    if (!p.expect_token(K::Identifier)) return {};
    label = p.builder().token_identifier(start);
    p.advance();
  }
  if (!p.at_construct(construct::CONCURRENT_STATEMENT)) {
    p.note_failure();
    return {};
  }
  std::optional<DiagnosticIndex> missing_label;
  if (!labelled) {
    if (p.is_kind_at(p.cursor(), K::For) && configuration_specification_ahead(p)) {
      NodeId specification;
      {
        ConstructScope scope(p, construct::GENERATE_STATEMENT, start);
        p.advance();
        specification = parameter_specification(p);
      }
      if (specification) p.note_failure();
      return {};
    }
    const ConstructId required = required_label(p);
    if (required != NO_CONSTRUCT) {
      missing_label = report_missing_label(p, required);
      if (!missing_label) return {};
      label = names::Identifier::basic("");
    }
  }
  const NodeId node = labelled_statement(p, start, label);
  if (!node) return {};
  if (labelled) p.builder().set_designator_span(node, start);
  if (missing_label) return p.builder().build_error(*missing_label, start, p.cursor());
  return node;
}

AssertionParts assertion(Parser& p) {
  ConstructScope scope(p, construct::ASSERTION_STATEMENT, p.cursor());
  if (!p.at(K::Assert)) {
    p.note_failure();
    return {};
  }
  p.advance();
  AssertionParts parts;
  const NodeId condition = expression(p);
  if (!condition) return {};
  if (p.accept(K::Report)) {
    parts.report = expression(p);
    if (!parts.report) return {};
  }
  if (p.accept(K::Severity)) {
    parts.severity = expression(p);
    if (!parts.severity) return {};
  }
  if (p.expect(K::Semicolon, ITEM_FOLLOW)) return {};
  parts.condition = condition;
  return parts;
}

NodeId concurrent_assertion_call_or_assignment(Parser& p, TokenIndex start,
                                               std::optional<names::Identifier> label, bool postponed) {
  if (p.at(K::Assert)) {
    const AssertionParts parts = assertion(p);
    if (!parts.condition) return {};
    return p.builder().build(vhdl_ast::ConcurrentAssertionStatement{.name = label_designator(label),
                                                                    .postponed = postponed,
                                                                    .condition = parts.condition,
                                                                    .report = parts.report,
                                                                    .severity = parts.severity},
                             start, p.cursor());
  }
  if (p.at(K::With)) return selected_signal_assignment(p, start, label, postponed);
  const bool aggregate = p.is_kind_at(p.cursor(), K::LeftParenthesis);
  const NodeId lead = aggregate ? aggregate_target(p) : name(p);
  if (!lead) return {};
  if (aggregate || !p.line_break_test()) return signal_assignment(p, start, label, postponed, lead);
  {
    ConstructScope scope(p, construct::PROCEDURE_CALL, p.cursor());
    if (p.expect(K::Semicolon, ITEM_FOLLOW)) return {};
  }
  if (!p.builder().name_node(lead)) {
    p.note_failure();
    return {};
  }
  return p.builder().build(
      vhdl_ast::ConcurrentProcedureCallStatement{
          .name = label_designator(label), .postponed = postponed, .call = lead},
      start, p.cursor());
}

}  // namespace vhdl_parser
