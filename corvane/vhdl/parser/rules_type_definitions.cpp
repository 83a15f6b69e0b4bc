// Type definitions: enumeration, range, physical, array, record, access, file and protected types.
#include "vhdl/lexer/token_value.h"
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"

namespace vhdl_parser {

using K = TokenKind;
using vhdl_ast::Designator;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

// A list of units or elements may end here: reports an empty list once.
bool list_ends(Parser& p, std::size_t count) {
  if (!p.at_follow(sets::END, false)) return false;
  if (count == 0 && !p.speculating()) {
    p.note(K::Identifier);
    p.report_furthest_failure();
  }
  return true;
}

// A unit or element that does not begin with an identifier: reported and skipped past its `;`.
NodeId recover_item(Parser& p, TokenIndex first) { return p.recover(first, sets::END, sets::SEMICOLON); }

NodeId unexpected_item(Parser& p) {
  TokenIndex first = p.cursor();
  p.push_recovery(p.innermost_recovery() | sets::END);
  p.note_failure();
  p.pop_recovery();
  return recover_item(p, first);
}

// identifier ; (the primary unit); 0 when it fails.
NodeId primary_unit(Parser& p) {
  TokenIndex first = p.cursor();
  std::optional<names::Identifier> name = identifier(p);
  if (!name || p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START)) return NodeId{};
  vhdl_ast::PhysicalUnit unit;
  unit.name = Designator::of(*name);
  NodeId node = p.builder().build(unit, first, p.cursor());
  p.builder().set_designator_span(node, first);
  return node;
}

// [abstract_literal] unit_name after `=`, checked to end at `;`; 0 when it fails.
NodeId physical_literal(Parser& p) {
  TokenIndex first = p.cursor();
  std::optional<TokenIndex> literal_token;
  if (p.at(K::AbstractLiteral)) {
    literal_token = p.cursor();
    p.advance();
  }
  NodeId unit = selected_name(p);
  if (!unit) return NodeId{};
  vhdl_ast::PhysicalLiteral literal;
  literal.unit = unit;
  std::optional<vhdl_lexer::ValueError> invalid;
  if (literal_token) {
    auto value = vhdl_lexer::abstract_literal_value(p.document(), p.token(*literal_token));
    if (value.ok()) {
      const vhdl_lexer::AbstractValue& v = value.value();
      literal.value = v.tag == vhdl_lexer::AbstractValue::Tag::Integer
                          ? vhdl_ast::AbstractValue::of_integer(v.integer)
                          : vhdl_ast::AbstractValue::of_real(v.real);
    } else {
      invalid = value.error();
    }
  }
  NodeId node = p.builder().build(literal, first, p.cursor());
  if (invalid) {
    vhdl_diagnostic::Diagnostic diagnostic;
    diagnostic.kind = vhdl_lexer::diagnostic_kind(*invalid);
    diagnostic.span = p.builder().single_token_span(*literal_token);
    p.builder().push_diagnostic(node, std::move(diagnostic));
  }
  if (p.expect_terminator(sets::EMPTY)) return NodeId{};
  return node;
}

// identifier = [abstract_literal] unit_name ; (a secondary unit).
NodeId secondary_unit(Parser& p) {
  TokenIndex first = p.cursor();
  names::Identifier name = *identifier(p);
  TokenIndex after_name = p.cursor();
  NodeId literal;
  bool finished = false;
  if (p.accept(K::Equal)) {
    literal = physical_literal(p);
    if (literal) finished = finish_item(p, false);
  } else {
    p.note_failure();
  }
  if (!literal) {
    if (p.speculating()) return NodeId{};
    literal = support::skip_to_error(p, after_name, sets::SEMICOLON);
    finished = finish_item(p, true);
  }
  if (!finished) return NodeId{};
  vhdl_ast::PhysicalUnit unit;
  unit.name = Designator::of(name);
  unit.literal = literal;
  NodeId node = p.builder().build(unit, first, p.cursor());
  p.builder().set_designator_span(node, first);
  return node;
}

NodeId range_or_physical(Parser& p, names::Identifier type_name) {
  TokenIndex first = p.cursor();
  p.advance();
  NodeId bounds = range(p);
  if (!bounds) return NodeId{};
  if (!p.at(K::Units)) {
    vhdl_ast::RangeTypeDefinition definition;
    definition.range = bounds;
    return p.builder().build(definition, first, p.cursor());
  }
  ConstructScope open(p, construct::PHYSICAL_TYPE_DEFINITION, p.cursor());
  p.advance();
  std::vector<NodeId> units;
  while (!list_ends(p, units.size())) {
    TokenIndex item = p.cursor();
    if (!units.empty()) {
      p.note(K::Identifier);
      if (!support::current_is(p, K::Identifier)) {
        if (p.speculating()) break;
        units.push_back(unexpected_item(p));
        continue;
      }
    }
    p.push_recovery(p.innermost_recovery() | sets::END);
    NodeId unit = units.empty() ? primary_unit(p) : secondary_unit(p);
    p.pop_recovery();
    if (!unit) {
      if (p.speculating()) return NodeId{};
      unit = recover_item(p, item);
    }
    units.push_back(unit);
  }
  UnitEnd end = type_definition_end(p, K::Units, type_name);
  if (end.failed) return NodeId{};
  vhdl_ast::PhysicalTypeDefinition definition;
  definition.range = bounds;
  definition.units = p.builder().list(units);
  NodeId node = p.builder().build(definition, first, p.cursor());
  p.builder().check_end_name(node, Designator::of(type_name), end.name);
  return node;
}

// Whether the first element of an array's index list ends in `range <>`.
bool unbounded_array_ahead(const Parser& p) {
  TokenIndex limit = std::min(p.end(), p.token_count());
  std::uint8_t before = NO_TOKEN_KIND;
  std::uint8_t last = NO_TOKEN_KIND;
  for (TokenIndex i = p.cursor() + 1; i < limit;) {
    std::uint8_t kind = p.kind_byte_at(i);
    if (kind == index(K::RightParenthesis) || kind == index(K::Comma) || kind == NO_TOKEN_KIND) break;
    before = last;
    if (kind == index(K::LeftParenthesis) || kind == index(K::LeftBracket)) {
      std::optional<std::uint32_t> partner = p.brackets().partner(i);
      if (!partner) break;
      last = index(K::RightParenthesis);
      i = *partner + 1;
      continue;
    }
    last = kind;
    ++i;
  }
  return before == index(K::Range) && last == index(K::Box);
}

NodeId array_definition(Parser& p) {
  TokenIndex first = p.cursor();
  p.advance();
  if (!p.at(K::LeftParenthesis)) {
    p.note_failure();
    return NodeId{};
  }
  if (unbounded_array_ahead(p)) {
    std::optional<NodeList> indexes = bracketed_list(p, index_subtype_definition, sets::SEMICOLON);
    if (!indexes || !support::require(p, K::Of)) return NodeId{};
    NodeId element = subtype_indication(p);
    if (!element) return NodeId{};
    vhdl_ast::UnboundedArrayDefinition definition;
    definition.index_types = *indexes;
    definition.element_subtype = element;
    return p.builder().build(definition, first, p.cursor());
  }
  std::optional<DelimitedList<NodeId>> ranges = parse_index_constraint_group(p);
  if (!ranges || !support::require(p, K::Of)) return NodeId{};
  NodeId element = subtype_indication(p);
  if (!element) return NodeId{};
  vhdl_ast::ConstrainedArrayDefinition definition;
  definition.index_ranges = p.builder().list(ranges->elements);
  definition.element_subtype = element;
  return p.builder().build(definition, first, p.cursor());
}

// identifier_list : subtype_indication ; appending one ElementDeclaration per identifier. False when the
// item could not be finished (the caller recovers); `give_up` under speculation.
bool element_declaration(Parser& p, std::vector<NodeId>& elements, bool& give_up) {
  TokenIndex first = p.cursor();
  std::optional<IdentifierList> names = identifier_list(p);
  if (!names) return false;
  TokenIndex colon = p.cursor();
  NodeId subtype;
  bool ok = false;
  if (p.accept(K::Colon)) {
    subtype = subtype_indication(p);
    ok = subtype && !p.expect_terminator(sets::EMPTY);
  } else {
    p.note_failure();
  }
  if (!ok) {
    if (p.speculating()) {
      give_up = true;
      return false;
    }
    subtype = support::skip_to_error(p, colon, sets::SEMICOLON);
  }
  if (!finish_item(p, !ok)) return false;
  NodeList declared = element_declarations(p, *names, subtype, first, p.cursor());
  elements.insert(elements.end(), declared.begin(), declared.end());
  return true;
}

NodeId record_definition(Parser& p, names::Identifier type_name) {
  TokenIndex first = p.cursor();
  ConstructScope open(p, construct::RECORD_TYPE_DEFINITION, first);
  p.advance();
  std::vector<NodeId> elements;
  std::size_t count = 0;
  while (!list_ends(p, count)) {
    TokenIndex item = p.cursor();
    if (count > 0) {
      p.note(K::Identifier);
      if (!support::current_is(p, K::Identifier)) {
        if (p.speculating()) break;
        elements.push_back(unexpected_item(p));
        continue;
      }
    }
    bool give_up = false;
    p.push_recovery(p.innermost_recovery() | sets::END);
    bool declared = element_declaration(p, elements, give_up);
    p.pop_recovery();
    if (give_up) return NodeId{};
    if (!declared) {
      if (p.speculating()) return NodeId{};
      elements.push_back(recover_item(p, item));
    }
    ++count;
  }
  UnitEnd end = type_definition_end(p, K::Record, type_name);
  if (end.failed) return NodeId{};
  vhdl_ast::RecordTypeDefinition definition;
  definition.elements = p.builder().list(elements);
  NodeId node = p.builder().build(definition, first, p.cursor());
  p.builder().check_end_name(node, Designator::of(type_name), end.name);
  return node;
}

NodeId protected_definition(Parser& p, names::Identifier type_name) {
  TokenIndex first = p.cursor();
  bool body = p.is_kind_at(first + 1, K::Body);
  ConstructScope open(p, body ? construct::PROTECTED_TYPE_BODY : construct::PROTECTED_TYPE_DECLARATION,
                      first);
  p.advance();
  if (body && !support::require(p, K::Body)) return NodeId{};
  std::optional<NodeList> declarations = declarative_part(p, DeclarativeRegion::Package);
  if (!declarations) return NodeId{};
  if (!body) {
    UnitEnd end = type_definition_end(p, K::Protected, type_name);
    if (end.failed) return NodeId{};
    vhdl_ast::ProtectedTypeDeclaration definition;
    definition.declarations = *declarations;
    NodeId node = p.builder().build(definition, first, p.cursor());
    p.builder().check_end_name(node, Designator::of(type_name), end.name);
    return node;
  }
  std::optional<EndName> end_name;
  switch (p.expect_end()) {
    case EndResult::Failed:
      return NodeId{};
    case EndResult::Missing:
      break;
    case EndResult::AtEnd:
      p.advance();
      if (p.expect_keyword(K::Protected, type_name) || p.expect_keyword(K::Body, type_name)) return NodeId{};
      end_name = end_simple_name(p, type_name);
      break;
  }
  vhdl_ast::ProtectedTypeBody definition;
  definition.declarations = *declarations;
  NodeId node = p.builder().build(definition, first, p.cursor());
  p.builder().check_end_name(node, Designator::of(type_name), end_name);
  return node;
}

}  // namespace

NodeId type_definition(Parser& p, names::Identifier type_name) {
  TokenIndex first = p.cursor();
  if (p.at(K::LeftParenthesis)) {
    std::optional<NodeList> literals = bracketed_list(p, enumeration_literal, sets::SEMICOLON);
    if (!literals) return NodeId{};
    return p.builder().build(vhdl_ast::EnumerationTypeDefinition{*literals}, first, p.cursor());
  }
  if (p.at(K::Range)) return range_or_physical(p, type_name);
  if (p.at(K::Array)) return array_definition(p);
  if (p.at(K::Record)) return record_definition(p, type_name);
  if (p.at(K::Access)) {
    p.advance();
    NodeId subtype = subtype_indication(p);
    if (!subtype) return NodeId{};
    return p.builder().build(vhdl_ast::AccessTypeDefinition{subtype}, first, p.cursor());
  }
  if (p.at(K::File)) {
    p.advance();
    if (!support::require(p, K::Of)) return NodeId{};
    NodeId mark = type_mark(p);
    if (!mark) return NodeId{};
    return p.builder().build(vhdl_ast::FileTypeDefinition{mark}, first, p.cursor());
  }
  if (p.at(K::Protected)) return protected_definition(p, type_name);
  p.note_failure();
  return NodeId{};
}

NodeId enumeration_literal(Parser& p) {
  TokenIndex token = p.cursor();
  vhdl_ast::EnumerationLiteral literal;
  if (p.at(K::CharacterLiteral)) {
    p.advance();
    literal.name = Designator::of_character(p.builder().character_of(token));
  } else {
    std::optional<names::Identifier> name = identifier(p);
    if (!name) return NodeId{};
    literal.name = Designator::of(*name);
  }
  NodeId node = p.builder().build(literal, token, token + 1);
  p.builder().set_designator_span(node, token);
  return node;
}

NodeId index_subtype_definition(Parser& p) {
  NodeId mark = type_mark(p);
  if (!mark || !support::require(p, K::Range) || !support::require(p, K::Box)) return NodeId{};
  return mark;
}

NodeList element_declarations(Parser& p, const IdentifierList& names, NodeId subtype, TokenIndex first,
                              TokenIndex end) {
  SharedDeclarationParts parts;
  parts.subtype = subtype;
  std::vector<NodeId> nodes = p.builder().declare_each(names, parts, DeclarationClass::Element, first, end);
  return p.builder().list(nodes);
}

}  // namespace vhdl_parser
