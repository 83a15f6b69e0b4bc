// Compound builders: names with suffixes, associations, aggregates, choices, literals, operations and
// one declaration per identifier.
#include <vector>

#include "vhdl/lexer/token_value.h"
#include "vhdl/parser/builder.h"

namespace vhdl_parser {

using vhdl_ast::ConstructId;
using Kind = ElementValue::Kind;

namespace {

constexpr ConstructId EXPRESSION = 9;
constexpr ConstructId CHOICE = 11;
constexpr ConstructId FORMAL_DESIGNATOR = 14;
constexpr ConstructId ACTUAL = 15;

ParseFailure failure_of(const ElementValue& value, ConstructId expected) {
  return ParseFailure{value.first, value.end, expected};
}

}  // namespace

NodeOutcome Builder::apply_name_suffixes(NodeId prefix, TokenIndex first, std::span<NameSuffix> suffixes,
                                         ConstructId context) {
  NodeId current = prefix;
  for (NameSuffix& suffix : suffixes) {
    switch (suffix.kind) {
      case NameSuffix::Kind::Selected: {
        vhdl_ast::SelectedName payload;
        payload.prefix = current;
        payload.suffix = designator(suffix.suffix);
        payload.suffix_all = suffix.suffix_all;
        NodeId node = build(payload, first, suffix.end);
        if (suffix.invalid_operator) {
          vhdl_diagnostic::Diagnostic diagnostic;
          diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::InvalidOperatorSymbol;
          diagnostic.payload = vhdl_diagnostic::Text{std::string(*suffix.invalid_operator)};
          diagnostic.span = span_of_tokens(suffix.suffix_first, suffix.suffix_end);
          push_diagnostic(node, std::move(diagnostic));
        }
        set_designator_span(node, suffix.suffix_token);
        current = node;
        break;
      }
      case NameSuffix::Kind::Attribute: {
        vhdl_ast::AttributeName payload;
        payload.prefix = current;
        payload.attribute = suffix.attribute;
        payload.attribute.name = identifier(suffix.attribute.name);
        payload.signature = suffix.signature;
        payload.expression = suffix.expression;
        NodeId node = build(payload, first, suffix.end);
        set_designator_span(node, suffix.designator_token);
        current = node;
        break;
      }
      case NameSuffix::Kind::Parenthesized: {
        const std::vector<AssociationItem>& items = suffix.items;
        if (items.size() == 1 && items[0].choices.empty()) {
          const ElementValue& value = items[0].value;
          NodeId range;
          if (value.kind == Kind::Range || value.kind == Kind::SubtypeIndication)
            range = value.node;
          else if (value.kind == Kind::Expression)
            range = range_attribute(value.node);
          if (range) {
            vhdl_ast::Slicing payload;
            payload.prefix = current;
            payload.range = range;
            current = build(payload, first, suffix.end);
            break;
          }
        }
        bool positional = true;
        for (const AssociationItem& item : items)
          positional = positional && item.choices.empty() && item.value.kind == Kind::Expression;
        if (positional) {
          std::vector<NodeId> arguments;
          arguments.reserve(items.size());
          for (const AssociationItem& item : items) arguments.push_back(item.value.node);
          vhdl_ast::ApplyArguments payload;
          payload.prefix = current;
          payload.arguments = list(arguments);
          current = build(payload, first, suffix.end);
          break;
        }
        ListOutcome associations = collect_association_elements(items, context);
        if (!associations.ok()) return util::Err{associations.error()};
        vhdl_ast::CallFunction payload;
        payload.function_name = current;
        payload.associations = list(associations.value());
        current = build(payload, first, suffix.end);
        break;
      }
    }
  }
  return current;
}

NodeOutcome Builder::build_association_element(const AssociationItem& item) {
  const ElementValue& value = item.value;
  if (value.kind == Kind::Error) return value.node;
  NodeId formal;
  if (!item.choices.empty()) {
    const ElementValue& choice = item.choices[0];
    if (item.choices.size() != 1 || choice.kind != Kind::Expression)
      return util::Err{failure_of(choice, FORMAL_DESIGNATOR)};
    if (name_node(choice.node)) {
      formal = choice.node;
    } else if (const auto* string = node(choice.node).get_if<vhdl_ast::StringLiteral>()) {
      std::optional<names::Operator> op = names::operator_from_designator(string->text);
      if (!op) return util::Err{failure_of(choice, FORMAL_DESIGNATOR)};
      vhdl_ast::OperatorSymbol symbol;
      symbol.op = *op;
      formal = build(symbol, choice.first, choice.end);
    } else {
      return util::Err{failure_of(choice, FORMAL_DESIGNATOR)};
    }
  }
  switch (value.kind) {
    case Kind::Expression:
    case Kind::SubtypeIndication:
    case Kind::Open:
    case Kind::Inertial: {
      vhdl_ast::AssociationElement payload;
      payload.formal = formal;
      payload.actual = value.node;
      return build(payload, value.first, value.end);
    }
    case Kind::Range:
    case Kind::Others:
    case Kind::Error:
      break;
  }
  return util::Err{failure_of(value, ACTUAL)};
}

ListOutcome Builder::collect_association_elements(std::span<const AssociationItem> items,
                                                  ConstructId context) {
  std::vector<NodeId> ids;
  ids.reserve(items.size());
  for (const AssociationItem& item : items) {
    NodeOutcome outcome = node_or_error(context, build_association_element(item));
    if (!outcome.ok()) return util::Err{outcome.error()};
    ids.push_back(outcome.value());
  }
  return ids;
}

ListOutcome Builder::collect_element_associations(std::span<const AssociationItem> items,
                                                  ConstructId context) {
  std::vector<NodeId> ids;
  ids.reserve(items.size());
  for (const AssociationItem& item : items) {
    NodeOutcome outcome = node_or_error(context, build_element_association(item, context));
    if (!outcome.ok()) return util::Err{outcome.error()};
    ids.push_back(outcome.value());
  }
  return ids;
}

ListOutcome Builder::collect_choices(std::span<const ElementValue> values, ConstructId context) {
  std::vector<NodeId> ids;
  ids.reserve(values.size());
  for (const ElementValue& value : values) {
    NodeOutcome outcome = build_choice(value, context);
    if (!outcome.ok()) return util::Err{outcome.error()};
    ids.push_back(outcome.value());
  }
  return ids;
}

ListOutcome Builder::collect_associations(std::span<const AssociationItem> items, ConstructId context) {
  return collect_association_elements(items, context);
}

NodeOutcome Builder::build_parenthesized(std::span<const AssociationItem> items, TokenIndex first,
                                         TokenIndex end, ConstructId context) {
  if (items.size() == 1 && items[0].choices.empty()) {
    const ElementValue& value = items[0].value;
    if (value.kind == Kind::Error) return value.node;
    if (value.kind == Kind::Expression) {
      vhdl_ast::ParenthesizedExpression payload;
      payload.expression = value.node;
      return build(payload, first, end);
    }
    return node_or_error(context, util::Err{failure_of(value, EXPRESSION)});
  }
  ListOutcome elements = collect_element_associations(items, context);
  if (!elements.ok()) return util::Err{elements.error()};
  vhdl_ast::Aggregate payload;
  payload.associations = list(elements.value());
  return build(payload, first, end);
}

NodeOutcome Builder::build_element_association(const AssociationItem& item, ConstructId context) {
  const ElementValue& value = item.value;
  if (value.kind == Kind::Error) return value.node;
  ListOutcome choices = collect_choices(item.choices, context);
  if (!choices.ok()) return util::Err{choices.error()};
  if (value.kind != Kind::Expression) return util::Err{failure_of(value, EXPRESSION)};
  vhdl_ast::ElementAssociation payload;
  payload.choices = list(choices.value());
  payload.expression = value.node;
  return build(payload, value.first, value.end);
}

NodeOutcome Builder::build_choice(const ElementValue& value, ConstructId context) {
  switch (value.kind) {
    case Kind::Expression: {
      if (NodeId range = range_attribute(value.node))
        return build(vhdl_ast::RangeChoice{range}, value.first, value.end);
      return build(vhdl_ast::ExpressionChoice{value.node}, value.first, value.end);
    }
    case Kind::Range:
    case Kind::SubtypeIndication:
      if (value.node) return build(vhdl_ast::RangeChoice{value.node}, value.first, value.end);
      return node_or_error(context, util::Err{failure_of(value, CHOICE)});
    case Kind::Open:
    case Kind::Inertial:
      return node_or_error(context, util::Err{failure_of(value, CHOICE)});
    case Kind::Others:
    case Kind::Error:
      return value.node;
  }
  return node_or_error(context, util::Err{failure_of(value, CHOICE)});
}

NodeId Builder::build_abstract_literal(
    const util::Result<vhdl_lexer::AbstractValue, vhdl_lexer::ValueError>& literal, NodeId unit,
    TokenIndex first, TokenIndex end) {
  if (!literal.ok()) {
    vhdl_diagnostic::Diagnostic diagnostic;
    diagnostic.kind = vhdl_lexer::diagnostic_kind(literal.error());
    return build_error_with(std::move(diagnostic), first, end);
  }
  const vhdl_lexer::AbstractValue& v = literal.value();
  vhdl_ast::AbstractValue value = v.tag == vhdl_lexer::AbstractValue::Tag::Integer
                                      ? vhdl_ast::AbstractValue::of_integer(v.integer)
                                      : vhdl_ast::AbstractValue::of_real(v.real);
  if (unit) {
    vhdl_ast::PhysicalLiteral payload;
    payload.value = value;
    payload.unit = unit;
    return build(payload, first, end);
  }
  vhdl_ast::NumericLiteral payload;
  payload.value = value;
  return build(payload, first, end);
}

NodeId Builder::build_bit_string_literal(TokenIndex token, TokenIndex first, TokenIndex end) {
  std::span<const vhdl_tokenizer::Token> tokens = document_->tokens();
  if (token >= tokens.size() || tokens[token].kind != TokenKind::BitStringLiteral) {
    vhdl_diagnostic::Diagnostic diagnostic;
    diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::InvalidBitString;
    return build_error_with(std::move(diagnostic), first, end);
  }
  auto value = vhdl_lexer::bit_string_literal_value(*document_, tokens[token]);
  if (!value.ok()) {
    vhdl_diagnostic::Diagnostic diagnostic;
    diagnostic.kind = vhdl_lexer::diagnostic_kind(value.error());
    return build_error_with(std::move(diagnostic), first, end);
  }
  vhdl_ast::BitStringLiteral payload;
  payload.bits = text(value.value());
  return build(payload, first, end);
}

NodeId Builder::build_unary_operation(names::Operator op, TokenIndex operator_token, NodeId operand,
                                      TokenIndex first, TokenIndex end) {
  vhdl_ast::UnaryOperation payload;
  payload.op = op;
  payload.operand = operand;
  NodeId node = build(payload, first, end);
  set_designator_span(node, operator_token);
  return node;
}

NodeId Builder::build_binary_operation(names::Operator op, TokenIndex operator_token, NodeId left,
                                       NodeId right, TokenIndex first, TokenIndex end) {
  vhdl_ast::BinaryOperation payload;
  payload.op = op;
  payload.left = left;
  payload.right = right;
  NodeId node = build(payload, first, end);
  set_designator_span(node, operator_token);
  return node;
}

std::vector<NodeId> Builder::declare_each(std::span<const IdentifierItem> items,
                                          const SharedDeclarationParts& parts,
                                          DeclarationClass declaration_class, TokenIndex first,
                                          TokenIndex end) {
  Span span = span_of_tokens(first, end);
  std::vector<NodeId> ids;
  ids.reserve(items.size());
  for (const IdentifierItem& item : items) {
    vhdl_ast::Designator name = designator(item.name);
    NodeId node;
    switch (declaration_class) {
      case DeclarationClass::Signal: {
        vhdl_ast::SignalDeclaration payload;
        payload.name = name;
        payload.subtype = parts.subtype;
        payload.default_value = parts.default_value;
        payload.signal_kind = parts.signal_kind;
        node = push(payload, span);
        break;
      }
      case DeclarationClass::File: {
        vhdl_ast::FileDeclaration payload;
        payload.name = name;
        payload.subtype = parts.subtype;
        payload.open_information = parts.open_information;
        node = push(payload, span);
        break;
      }
      case DeclarationClass::Constant: {
        vhdl_ast::ConstantDeclaration payload;
        payload.name = name;
        payload.subtype = parts.subtype;
        payload.value = parts.default_value;
        node = push(payload, span);
        break;
      }
      case DeclarationClass::Variable: {
        vhdl_ast::VariableDeclaration payload;
        payload.name = name;
        payload.subtype = parts.subtype;
        payload.default_value = parts.default_value;
        payload.shared = parts.shared;
        node = push(payload, span);
        break;
      }
      case DeclarationClass::InterfaceObject: {
        vhdl_ast::InterfaceObjectDeclaration payload;
        payload.name = name;
        payload.object_class = parts.object_class;
        payload.mode = parts.mode;
        payload.bus = parts.bus;
        payload.subtype = parts.subtype;
        payload.default_value = parts.default_value;
        node = push(payload, span);
        break;
      }
      case DeclarationClass::Element: {
        vhdl_ast::ElementDeclaration payload;
        payload.name = name;
        payload.subtype = parts.subtype;
        node = push(payload, span);
        break;
      }
    }
    set_designator_span(node, item.token);
    ids.push_back(node);
  }
  return ids;
}

}  // namespace vhdl_parser
