// Sequential assignments after their target, force modes, delay mechanisms and selected waveforms.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace {

using statement_sets::K;

NodeId variable_assignment(Parser& p, TokenIndex start, vhdl_ast::Designator name, NodeId target) {
  ConstructScope scope(p, statement_construct::VARIABLE_ASSIGNMENT, p.cursor());
  const auto parts = conditional_expressions(p);
  if (!parts || p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return {};
  if (const auto single = p.builder().unconditional_expression(*parts); single && *single) {
    return p.builder().build(
        vhdl_ast::SimpleVariableAssignment{.name = name, .target = target, .expression = *single}, start,
        p.cursor());
  }
  return p.builder().build(
      vhdl_ast::ConditionalVariableAssignment{
          .name = name, .target = target, .expressions = part_nodes(p, *parts)},
      start, p.cursor());
}

NodeId signal_assignment(Parser& p, TokenIndex start, vhdl_ast::Designator name, NodeId target) {
  ConstructScope scope(p, construct::SIGNAL_ASSIGNMENT, p.cursor());
  const TokenSet& follow = token_sets::STATEMENT_OR_DECLARATION_START;
  if (p.accept(K::Force)) {
    const vhdl_ast::ForceMode mode = force_mode(p);
    const auto parts = conditional_expressions(p);
    if (!parts || p.expect(K::Semicolon, follow)) return {};
    if (const auto single = p.builder().unconditional_expression(*parts); single && *single) {
      return p.builder().build(
          vhdl_ast::SimpleForceAssignment{
              .name = name, .target = target, .force_mode = mode, .expression = *single},
          start, p.cursor());
    }
    return p.builder().build(
        vhdl_ast::ConditionalForceAssignment{
            .name = name, .target = target, .force_mode = mode, .expressions = part_nodes(p, *parts)},
        start, p.cursor());
  }
  if (p.accept(K::Release)) {
    const vhdl_ast::ForceMode mode = force_mode(p);
    if (p.expect(K::Semicolon, follow)) return {};
    return p.builder().build(
        vhdl_ast::SimpleReleaseAssignment{.name = name, .target = target, .force_mode = mode}, start,
        p.cursor());
  }
  const auto delay = delay_mechanism(p);
  if (!delay) return {};
  const auto parts = conditional_waveforms(p);
  if (!parts || p.expect(K::Semicolon, follow)) return {};
  if (const auto* single = single_unconditional_waveform(p, *parts)) {
    return p.builder().build(
        vhdl_ast::SimpleWaveformAssignment{
            .name = name, .target = target, .delay = *delay, .waveform = single->waveform},
        start, p.cursor());
  }
  return p.builder().build(
      vhdl_ast::ConditionalWaveformAssignment{
          .name = name, .target = target, .delay = *delay, .waveforms = part_nodes(p, *parts)},
      start, p.cursor());
}

}  // namespace

NodeId assignment_tail(Parser& p, TokenIndex start, std::optional<names::Identifier> label, NodeId target) {
  if (p.accept(K::VariableAssign)) return variable_assignment(p, start, label_designator(label), target);
  if (p.accept(K::LessEqual)) return signal_assignment(p, start, label_designator(label), target);
  p.note_failure();
  return {};
}

vhdl_ast::ForceMode force_mode(Parser& p) {
  if (p.accept(K::In)) return vhdl_ast::ForceMode::In;
  if (p.accept(K::Out)) return vhdl_ast::ForceMode::Out;
  return vhdl_ast::ForceMode::Unspecified;
}

std::optional<vhdl_ast::DelayMechanism> delay_mechanism(Parser& p) {
  using Kind = vhdl_ast::DelayMechanism::Kind;
  if (p.accept(K::Transport)) return vhdl_ast::DelayMechanism{Kind::Transport, {}};
  if (p.accept(K::Reject)) {
    const NodeId reject = expression(p);
    if (!reject) return std::nullopt;
    if (!p.accept(K::Inertial)) {
      p.note_failure();
      return std::nullopt;
    }
    return vhdl_ast::DelayMechanism{Kind::Inertial, reject};
  }
  if (p.accept(K::Inertial)) return vhdl_ast::DelayMechanism{Kind::Inertial, {}};
  return vhdl_ast::DelayMechanism{};
}

}  // namespace vhdl_parser
