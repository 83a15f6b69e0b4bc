// Constant, signal, variable and file declarations: one node per declared identifier.
#include "vhdl/parser/declaration_sets.h"
#include "vhdl/parser/declaration_support.h"
#include "vhdl/parser/parser.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/rules_expressions.h"

namespace vhdl_parser {

using K = TokenKind;
namespace sets = declaration_sets;
namespace support = declaration_support;

namespace {

DeclarationClass class_of(TokenKind keyword) {
  switch (keyword) {
    case K::Constant:
      return DeclarationClass::Constant;
    case K::Signal:
      return DeclarationClass::Signal;
    case K::File:
      return DeclarationClass::File;
    default:
      return DeclarationClass::Variable;
  }
}

// The mode `in` or `out` of an old-style `is in name`, as a simple name spelled like the reserved word, which
// the analysis reports and reads as READ_MODE or WRITE_MODE; 0 at any other token.
NodeId legacy_file_mode(Parser& p) {
  TokenIndex token = p.cursor();
  bool in = p.is_kind_at(token, K::In);
  if (!in && !p.is_kind_at(token, K::Out)) return NodeId{};
  vhdl_ast::SimpleName mode;
  mode.identifier = p.builder().identifier(names::Identifier::basic(in ? "in" : "out"));
  p.advance();
  return p.builder().build(mode, token, token + 1);
}

// [open expression] is expression, as a FileOpenInformation node; 0 when there is none. `broken` is set
// when a part failed.
NodeId file_open_information(Parser& p, bool& broken) {
  p.note(K::Open);
  p.note(K::Is);
  TokenIndex first = p.cursor();
  NodeId open_kind;
  if (p.accept(K::Open)) {
    open_kind = parse_expression(p);
    if (!open_kind || !p.at(K::Is)) {
      if (open_kind) p.note_failure();
      broken = true;
      return NodeId{};
    }
  }
  if (!p.accept(K::Is)) return NodeId{};
  if (!open_kind) open_kind = legacy_file_mode(p);
  NodeId logical_name = parse_expression(p);
  if (!logical_name) {
    broken = true;
    return NodeId{};
  }
  vhdl_ast::FileOpenInformation information;
  information.open_kind = open_kind;
  information.logical_name = logical_name;
  NodeId node = p.builder().build(information, first, p.cursor());
  if (p.check_construct_end(sets::EMPTY)) broken = true;
  return node;
}

}  // namespace

bool parse_object_declaration(Parser& p, std::vector<NodeId>& out) {
  TokenIndex start = p.cursor();
  ConstructScope open(p, sets::OBJECT_DECLARATION, start);
  SharedDeclarationParts parts;
  if (p.accept(K::Shared)) {
    parts.shared = true;
    if (!p.at(K::Variable)) {
      p.note_failure();
      return false;
    }
  }
  TokenKind keyword = *p.current_kind();
  p.advance();
  std::optional<IdentifierList> names = identifier_list(p);
  if (!names) return false;

  bool recovered = false;
  // Reports the pending failure and stands an Error node over the skipped text from `from`.
  auto repair = [&](TokenIndex from) {
    recovered = true;
    return support::skip_to_error(p, from, sets::SEMICOLON);
  };

  TokenIndex colon = p.cursor();
  bool subtype_ok = false;
  if (p.at(K::Colon)) {
    p.advance();
    parts.subtype = subtype_indication(p);
    subtype_ok = parts.subtype && !p.check_construct_end(sets::OBJECT_SUBTYPE_FOLLOW);
  } else {
    p.note_failure();
  }
  if (!subtype_ok) {
    if (p.speculating()) return false;
    parts.subtype = repair(colon);
  } else {
    if (keyword == K::Signal) {
      if (p.accept(K::Register)) {
        parts.signal_kind = vhdl_ast::SignalKind::Register;
      } else if (p.accept(K::Bus)) {
        parts.signal_kind = vhdl_ast::SignalKind::Bus;
      }
    }
    if (keyword == K::File) {
      TokenIndex first = p.cursor();
      bool broken = false;
      parts.open_information = file_open_information(p, broken);
      if (broken) {
        if (p.speculating()) return false;
        parts.open_information = repair(first);
      }
    } else {
      TokenIndex first = p.cursor();
      DefaultExpression value = default_expression(p);
      if (value.failed || p.check_construct_end(sets::EMPTY)) {
        if (p.speculating()) return false;
        parts.default_value = repair(first);
      } else {
        parts.default_value = value.value;
      }
    }
  }
  if (!finish_item(p, recovered)) return false;
  std::vector<NodeId> nodes = p.builder().declare_each(*names, parts, class_of(keyword), start, p.cursor());
  out.insert(out.end(), nodes.begin(), nodes.end());
  return true;
}

}  // namespace vhdl_parser
