// Block and generate statements, parameter specifications and the closing `end keyword [label] ;`.
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"
#include "vhdl/parser/statement_support.h"

namespace vhdl_parser {

namespace {

using statement_sets::K;

// generic map ( ... ) ;  /  port map ( ... ) ;  of a block header; a broken aspect is reported and left
// empty. Nothing under speculation when it fails.
template <class Aspect>
std::optional<NodeList> block_map_aspect(Parser& p, Aspect aspect, ConstructId construct) {
  const TokenIndex first = p.cursor();
  auto associations = aspect(p);
  if (associations) {
    ConstructScope scope(p, construct, first);
    if (!p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return associations;
  }
  if (!report_part_failure(p, first, statement_sets::MAP_ASPECT_FOLLOW)) return std::nullopt;
  return NodeList{};
}

NodeId for_generate(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  p.advance();
  const NodeId parameter = parse_parameter_specification_or_error(p, TokenSet{K::Generate});
  if (!parameter) return {};
  if (p.expect_or_skip(K::Generate, statement_sets::BODY_START)) return {};
  const NodeId body = generate_statement_body(p, std::nullopt, 0, TokenSet{K::End});
  if (!body) return {};
  const StatementEnd end = end_of_construct(p, K::Generate, label);
  if (end.failed) return {};
  const NodeId node = p.builder().build(
      vhdl_ast::ForGenerateStatement{.name = label_designator(label), .parameter = parameter, .body = body},
      start, p.cursor());
  p.builder().check_end_label(node, label, end.label);
  return node;
}

// [label :] `generate` body, after `elsif`, `if` or `else`; nothing on failure.
struct Branch {
  NodeId body;
  AlternativeLabel label;
};
std::optional<Branch> generate_branch(Parser& p, NodeId* condition, TokenSet stop) {
  const std::optional<Label> label = statement_label(p);
  if (condition) {
    *condition = condition_or_skip(p, TokenSet{K::Generate});
    if (!*condition) return std::nullopt;
  }
  if (p.expect_or_skip(K::Generate, statement_sets::BODY_START)) return std::nullopt;
  std::optional<names::Identifier> name;
  if (label) name = label->name;
  const NodeId body = generate_statement_body(p, name, label ? label->token : 0, stop);
  if (!body) return std::nullopt;
  return Branch{body, AlternativeLabel{name, label ? label->token : 0}};
}

NodeId if_generate(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  p.advance();
  std::vector<vhdl_ast::GenerateBranch> branches;
  std::vector<AlternativeLabel> labels;
  do {
    NodeId condition;
    const auto branch = generate_branch(p, &condition, TokenSet{K::Else, K::Elsif, K::End});
    if (!branch) return {};
    branches.push_back({condition, branch->body, branch->label.label.value_or(names::Identifier{})});
    labels.push_back(branch->label);
  } while (p.accept(K::Elsif));
  if (p.accept(K::Else)) {
    const auto branch = generate_branch(p, nullptr, TokenSet{K::End});
    if (!branch) return {};
    branches.push_back({NodeId{}, branch->body, branch->label.label.value_or(names::Identifier{})});
    labels.push_back(branch->label);
  }
  const StatementEnd end = end_of_construct(p, K::Generate, label);
  if (end.failed) return {};
  const NodeId node = p.builder().build(
      vhdl_ast::IfGenerateStatement{
          .name = label_designator(label),
          .branches = p.builder().array(std::span<const vhdl_ast::GenerateBranch>(branches))},
      start, p.cursor());
  p.builder().check_duplicate_alternative_labels(node, labels);
  p.builder().check_end_label(node, label, end.label);
  return node;
}

NodeId case_generate(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  p.advance();
  const NodeId selector = condition_or_skip(p, TokenSet{K::Generate});
  if (!selector) return {};
  if (p.expect_or_skip(K::Generate, TokenSet{K::When})) return {};
  std::vector<NodeId> alternatives;
  std::vector<AlternativeLabel> labels;
  while (p.at(K::When)) {
    const TokenIndex first = p.cursor();
    p.advance();
    const std::optional<Label> alternative_label = statement_label(p);
    const auto choice_list = choices(p, TokenSet{K::Arrow});
    if (!choice_list) return {};
    if (p.expect_or_skip(K::Arrow, statement_sets::BODY_START)) return {};
    std::optional<names::Identifier> name;
    if (alternative_label) name = alternative_label->name;
    const TokenIndex label_token = alternative_label ? alternative_label->token : 0;
    const NodeId body = generate_statement_body(p, name, label_token, TokenSet{K::End, K::When});
    if (!body) return {};
    alternatives.push_back(p.builder().build(
        vhdl_ast::CaseGenerateAlternative{.choices = *choice_list, .body = body}, first, p.cursor()));
    labels.push_back({name, label_token});
  }
  if (alternatives.empty()) {
    if (p.speculating()) {
      p.note_failure();
      return {};
    }
    p.report_furthest_failure();
  }
  const StatementEnd end = end_of_construct(p, K::Generate, label);
  if (end.failed) return {};
  const NodeId node =
      p.builder().build(vhdl_ast::CaseGenerateStatement{.name = label_designator(label),
                                                        .selector = selector,
                                                        .alternatives = p.builder().list(alternatives)},
                        start, p.cursor());
  p.builder().check_duplicate_alternative_labels(node, labels);
  p.builder().check_end_label(node, label, end.label);
  return node;
}

}  // namespace

NodeId block_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, construct::BLOCK_STATEMENT, p.cursor());
  p.advance();
  NodeId guard;
  if (p.at(K::LeftParenthesis)) {
    const TokenIndex first = p.cursor();
    guard = guard_condition(p);
    if (!guard) {
      if (p.pending_is_nesting_too_deep()) return {};
      const auto diagnostic = report_part_failure(p, first, statement_sets::BLOCK_HEADER_FOLLOW);
      if (!diagnostic) return {};
      guard = p.builder().build_error(*diagnostic, first, p.cursor());
    }
  }
  p.accept(K::Is);
  vhdl_ast::BlockStatement block{.name = label_designator(label), .guard = guard};
  if (p.at(K::Generic)) {
    const auto generics = parse_generic_clause(p);
    if (!generics) return {};
    block.generics = *generics;
    if (p.at(K::Generic)) {
      const auto map = block_map_aspect(p, generic_map_aspect, statement_construct::GENERIC_MAP_ASPECT);
      if (!map) return {};
      block.generic_map = *map;
    }
  }
  if (p.at(K::Port)) {
    const auto ports = parse_port_clause(p);
    if (!ports) return {};
    block.ports = *ports;
    if (p.at(K::Port)) {
      const auto map = block_map_aspect(p, port_map_aspect, statement_construct::PORT_MAP_ASPECT);
      if (!map) return {};
      block.port_map = *map;
    }
  }
  const auto declarations = declarative_part(p, DeclarativeRegion::Architecture);
  if (!declarations) return {};
  block.declarations = *declarations;
  if (p.expect_or_skip(K::Begin, statement_sets::CONCURRENT_BODY)) return {};
  const auto statements = concurrent_statement_part(p, TokenSet{K::End});
  if (!statements) return {};
  block.statements = *statements;
  const StatementEnd end = end_of_construct(p, K::Block, label);
  if (end.failed) return {};
  const NodeId node = p.builder().build(block, start, p.cursor());
  p.builder().check_end_label(node, label, end.label);
  return node;
}

NodeId generate_statement(Parser& p, TokenIndex start, std::optional<names::Identifier> label) {
  ConstructScope scope(p, construct::GENERATE_STATEMENT, p.cursor());
  if (p.at(K::For)) return for_generate(p, start, label);
  if (p.at(K::If)) return if_generate(p, start, label);
  return case_generate(p, start, label);
}

NodeId parameter_specification(Parser& p) {
  const TokenIndex first = p.cursor();
  if (!p.expect_token(K::Identifier)) return {};
  const names::Identifier identifier = p.builder().token_identifier(first);
  if (!p.at(K::In)) {
    p.note_failure();
    return {};
  }
  p.advance();
  const NodeId range = discrete_range(p);
  if (!range) return {};
  const NodeId node = p.builder().build(
      vhdl_ast::ParameterSpecification{.name = vhdl_ast::Designator::of(identifier), .range = range}, first,
      p.cursor());
  p.builder().set_designator_span(node, first);
  return node;
}

StatementEnd end_of_construct(Parser& p, TokenKind keyword, std::optional<names::Identifier> label) {
  switch (p.expect_end()) {
    case EndResult::Failed:
      return {.failed = true};
    case EndResult::Missing:
      return {};
    case EndResult::AtEnd:
      break;
  }
  p.advance();
  if (p.expect_keyword(keyword, label)) return {.failed = true};
  StatementEnd end;
  if (const auto closing = closing_simple_name(p)) end.label = end_label_of(*closing);
  if (p.expect_semicolon()) return {.failed = true};
  return end;
}

}  // namespace vhdl_parser
