// Subprogram specifications, declarations, bodies and instantiations.
#include <algorithm>

#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"
#include "vhdl/parser/rules_statements.h"

namespace vhdl_parser {

using K = TokenKind;
using vhdl_ast::Designator;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

// Where a broken header, parameter list or return type stops skipping.
constexpr TokenSet SPECIFICATION_SKIP{K::LeftParenthesis, K::Semicolon, K::Is, K::Parameter, K::Return};
// What may follow a designator written as a reserved word.
constexpr TokenSet DESIGNATOR_FOLLOW{K::LeftParenthesis, K::Semicolon, K::Generic, K::Is,
                                     K::Parameter,       K::Return};

// Reports a broken optional part that began at `first` and skips past it.
void skip_broken_part(Parser& p, TokenIndex first) {
  TokenIndex limit = std::max(support::failure_position(p), p.cursor());
  p.report_pending_failure();
  p.skip_to(first, limit, SPECIFICATION_SKIP);
}

}  // namespace

std::optional<SubprogramSpecification> subprogram_specification(Parser& p, bool header_allowed) {
  SubprogramSpecification spec;
  spec.start = p.cursor();
  ConstructScope open(p, sets::SUBPROGRAM_SPECIFICATION, spec.start);
  if (p.accept(K::Procedure)) {
    spec.is_function = false;
  } else if (p.accept(K::Pure) || p.accept(K::Impure)) {
    spec.is_function = true;
    spec.purity = p.is_kind_at(p.cursor() - 1, K::Pure) ? vhdl_ast::Purity::Pure : vhdl_ast::Purity::Impure;
    if (!support::require(p, K::Function)) return std::nullopt;
  } else if (p.accept(K::Function)) {
    spec.is_function = true;
  } else {
    p.note_failure();
    return std::nullopt;
  }

  TokenIndex designator_token = p.cursor();
  if (std::optional<names::Identifier> word = p.keyword_as_name(construct::DESIGNATOR, DESIGNATOR_FOLLOW)) {
    spec.designator = DeclaredDesignator{Designator::of(*word), designator_token, designator_token + 1, {}};
  } else if (std::optional<DeclaredDesignator> written = designator(p)) {
    spec.designator = *written;
  } else {
    return std::nullopt;
  }

  if (header_allowed && p.at(K::Generic)) {
    TokenIndex first = p.cursor();
    p.advance();
    std::optional<NodeList> generics = parse_interface_list(p);
    std::optional<NodeList> map = NodeList{};
    if (generics && p.at(K::Generic)) map = generic_map_aspect(p);
    if (generics && map) {
      spec.generics = *generics;
      spec.generic_map = *map;
    } else {
      if (p.speculating()) return std::nullopt;
      skip_broken_part(p, first);
    }
  }

  bool has_list = false;
  if (p.accept(K::Parameter)) {
    spec.parameter_keyword = true;
    has_list = true;
  } else {
    has_list = p.at(K::LeftParenthesis);
  }
  if (has_list) {
    TokenIndex first = p.cursor();
    std::optional<NodeList> parameters;
    {
      ConstructScope list(p, sets::PARAMETER_LIST, first);
      parameters = parse_interface_list(p);
    }
    if (parameters) {
      spec.parameters = *parameters;
    } else {
      if (p.speculating()) return std::nullopt;
      skip_broken_part(p, first);
    }
  }

  if (spec.is_function) {
    if (p.at(K::Return)) {
      TokenIndex first = p.cursor();
      p.advance();
      spec.return_type = type_mark(p);
      if (!spec.return_type) {
        if (p.speculating() || p.pending_is_nesting_too_deep()) return std::nullopt;
        spec.return_type = support::skip_to_error(p, first, SPECIFICATION_SKIP);
      }
    } else if (!p.speculating()) {
      DiagnosticIndex missing = p.report_missing(*description(K::Return));
      spec.return_type = p.builder().build_error(missing, p.cursor(), p.cursor());
    } else {
      p.fail_missing(*description(K::Return));
      return std::nullopt;
    }
  }
  return spec;
}

NodeId parse_subprogram_item(Parser& p) {
  TokenIndex start = p.cursor();
  std::optional<SubprogramSpecification> spec = subprogram_specification(p, true);
  if (!spec) return NodeId{};
  p.note(K::Semicolon);
  bool declaration;
  if (support::current_is(p, K::Semicolon)) {
    declaration = true;
  } else if (p.speculating()) {
    declaration = false;
  } else {
    p.note(K::Is);
    declaration = !support::current_is(p, K::Is) && !support::current_is(p, K::Begin) &&
                  p.can_take_as_missing(sets::ITEM_FOLLOW);
  }
  Builder& b = p.builder();
  if (declaration) {
    if (p.expect(K::Semicolon, sets::ITEM_FOLLOW)) return NodeId{};
    vhdl_ast::SubprogramDeclaration payload;
    payload.name = spec->designator.designator;
    payload.generics = spec->generics;
    payload.generic_map = spec->generic_map;
    payload.parameters = spec->parameters;
    payload.return_type = spec->return_type;
    payload.is_function = spec->is_function;
    payload.parameter_keyword = spec->parameter_keyword;
    payload.purity = spec->purity;
    NodeId node = b.build(payload, start, p.cursor());
    b.set_designator_span(node, spec->designator.first);
    b.report_invalid_operator_symbol(node, spec->designator.invalid);
    return node;
  }

  ConstructScope open(p, construct::SUBPROGRAM_BODY, p.cursor());
  if (p.expect_or_skip(K::Is, sets::BODY_DECLARATIONS_FOLLOW)) return NodeId{};
  std::optional<NodeList> declarations = declarative_part(p, DeclarativeRegion::Architecture);
  if (!declarations || p.expect_or_skip(K::Begin, sets::STATEMENTS_FOLLOW)) return NodeId{};
  std::optional<NodeList> statements = sequence_of_statements(p, sets::END);
  if (!statements) return NodeId{};
  std::optional<EndWord> end_word;
  std::optional<EndName> end_name;
  switch (p.expect_end()) {
    case EndResult::Failed:
      return NodeId{};
    case EndResult::Missing:
      break;
    case EndResult::AtEnd: {
      p.advance();
      TokenIndex word = p.cursor();
      if (p.accept(K::Procedure)) {
        end_word = EndWord{false, word, word + 1};
      } else if (p.accept(K::Function)) {
        end_word = EndWord{true, word, word + 1};
      } else {
        p.note_end_keyword(spec->is_function ? K::Function : K::Procedure,
                           spec->designator.designator.kind == Designator::Kind::Identifier);
      }
      end_name = end_designator(p, spec->designator.designator);
      if (p.expect_semicolon()) return NodeId{};
      break;
    }
  }
  vhdl_ast::SubprogramBody payload;
  payload.name = spec->designator.designator;
  payload.generics = spec->generics;
  payload.generic_map = spec->generic_map;
  payload.parameters = spec->parameters;
  payload.return_type = spec->return_type;
  payload.declarations = *declarations;
  payload.statements = *statements;
  payload.is_function = spec->is_function;
  payload.parameter_keyword = spec->parameter_keyword;
  payload.purity = spec->purity;
  NodeId node = b.build(payload, start, p.cursor());
  b.set_designator_span(node, spec->designator.first);
  b.report_invalid_operator_symbol(node, spec->designator.invalid);
  b.check_end_subprogram_kind(node, spec->is_function, end_word);
  b.check_end_name(node, payload.name, end_name);
  return node;
}

NodeId subprogram_instantiation_declaration(Parser& p) {
  TokenIndex start = p.cursor();
  // An instance is neither pure nor impure: the word is reported and the instance read without it.
  std::optional<TokenIndex> purity;
  if (p.at(K::Pure) || p.at(K::Impure)) {
    purity = p.cursor();
    p.accept(p.at(K::Pure) ? K::Pure : K::Impure);
  }
  bool is_function;
  if (p.accept(K::Procedure)) {
    is_function = false;
  } else if (p.accept(K::Function)) {
    is_function = true;
  } else {
    p.note_failure();
    return NodeId{};
  }
  std::optional<DeclaredDesignator> written = designator(p);
  if (!written || !support::require(p, K::Is) || !support::require(p, K::New)) return NodeId{};
  NodeId uninstantiated =
      support::current_is(p, K::StringLiteral) ? operator_symbol_name(p) : selected_name(p);
  if (!uninstantiated) return NodeId{};
  vhdl_ast::SubprogramInstantiationDeclaration payload;
  if (p.at(K::LeftBracket)) {
    payload.signature = signature(p);
    if (!payload.signature) return NodeId{};
  }
  if (p.at(K::Generic)) {
    std::optional<NodeList> map = generic_map_aspect(p);
    if (!map) return NodeId{};
    payload.generic_map = *map;
  }
  if (p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return NodeId{};
  payload.name = written->designator;
  payload.is_function = is_function;
  payload.uninstantiated_name = uninstantiated;
  NodeId node = p.builder().build(payload, start, p.cursor());
  p.builder().set_designator_span(node, start + (purity ? 2 : 1));
  p.builder().report_invalid_operator_symbol(node, written->invalid);
  if (purity) p.builder().report_instance_purity(node, *purity);
  return node;
}

}  // namespace vhdl_parser
