// Waveforms, conditional waveforms and expressions, and the alternatives of selected assignments.
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace {

using statement_sets::K;

// value when choices, with the choices ending before `;` or `,`.
std::optional<NodeList> alternative_choices(Parser& p) {
  if (p.expect(K::When, TokenSet{})) return std::nullopt;
  return choices(p, TokenSet{K::Semicolon, K::Comma});
}

// alternative { , alternative }: a bad alternative becomes an Error node and the list goes on after the `,`
// that recovery consumed.
template <class Alternative>
std::optional<NodeList> selected_alternatives(Parser& p, Alternative alternative) {
  std::vector<NodeId> items;
  for (;;) {
    const TokenIndex start = p.cursor();
    NodeId node;
    {
      RecoveryScope recovery(p, p.innermost_recovery() | statement_sets::SEMICOLON);
      node = alternative(p);
    }
    if (node) {
      items.push_back(node);
      if (p.accept(K::Comma)) continue;
      break;
    }
    if (p.speculating()) return std::nullopt;
    items.push_back(p.recover(start, statement_sets::SEMICOLON, TokenSet{K::Comma}));
    if (p.cursor() > start && p.token(p.cursor() - 1).kind == K::Comma) continue;
    break;
  }
  return p.builder().list(items);
}

// part [when condition] { else part [when condition] }; `Part` builds the node of one part.
template <class Value, class Build>
std::optional<ConditionalParts> conditional_parts(Parser& p, Value value, Build build) {
  ConditionalParts parts;
  for (;;) {
    const TokenIndex first = p.cursor();
    const auto parsed = value(p);
    if (!parsed) return std::nullopt;
    NodeId condition;
    if (p.accept(K::When)) {
      condition = expression(p);
      if (!condition) return std::nullopt;
    }
    parts.push_back({build(p, *parsed, condition, first), static_cast<bool>(condition)});
    if (!p.is_kind_at(p.cursor(), K::Else)) return parts;
    if (!condition) {
      p.note_failure();
      return std::nullopt;
    }
    p.advance();
  }
}

}  // namespace

std::optional<NodeList> waveform(Parser& p) {
  if (p.accept(K::Unaffected)) return NodeList::absent();
  if (!p.at_construct(construct::WAVEFORM)) {
    p.note_failure();
    return std::nullopt;
  }
  std::vector<NodeId> elements;
  do {
    const NodeId element = waveform_element(p);
    if (!element) return std::nullopt;
    elements.push_back(element);
  } while (p.accept(K::Comma));
  return p.builder().list(elements);
}

NodeId waveform_element(Parser& p) {
  const TokenIndex first = p.cursor();
  const NodeId value = expression(p);
  if (!value) return {};
  NodeId after;
  if (p.accept(K::After)) {
    after = expression(p);
    if (!after) return {};
  }
  return p.builder().build(vhdl_ast::WaveformElement{.value = value, .after = after}, first, p.cursor());
}

std::optional<ConditionalParts> conditional_waveforms(Parser& p) {
  return conditional_parts(p, waveform, [](Parser& q, NodeList elements, NodeId condition, TokenIndex first) {
    return q.builder().build(vhdl_ast::ConditionalWaveform{.waveform = elements, .condition = condition},
                             first, q.cursor());
  });
}

std::optional<ConditionalParts> conditional_expressions(Parser& p) {
  const auto value = [](Parser& q) -> std::optional<NodeId> {
    const NodeId node = expression(q);
    if (!node) return std::nullopt;
    return node;
  };
  return conditional_parts(p, value, [](Parser& q, NodeId operand, NodeId condition, TokenIndex first) {
    return q.builder().build(vhdl_ast::ConditionalExpression{.expression = operand, .condition = condition},
                             first, q.cursor());
  });
}

std::optional<NodeList> selected_waveforms(Parser& p) {
  return selected_alternatives(p, selected_waveform_alternative);
}

std::optional<NodeList> selected_expressions(Parser& p) {
  return selected_alternatives(p, selected_expression_alternative);
}

NodeId selected_waveform_alternative(Parser& p) {
  const TokenIndex first = p.cursor();
  const auto elements = waveform(p);
  if (!elements) return {};
  const auto choice_list = alternative_choices(p);
  if (!choice_list) return {};
  return p.builder().build(
      vhdl_ast::SelectedWaveformAlternative{.waveform = *elements, .choices = *choice_list}, first,
      p.cursor());
}

NodeId selected_expression_alternative(Parser& p) {
  const TokenIndex first = p.cursor();
  const NodeId value = expression(p);
  if (!value) return {};
  const auto choice_list = alternative_choices(p);
  if (!choice_list) return {};
  return p.builder().build(
      vhdl_ast::SelectedExpressionAlternative{.expression = value, .choices = *choice_list}, first,
      p.cursor());
}

}  // namespace vhdl_parser
