// Builder queries over built nodes and readers of token values.
#include <string>

#include "vhdl/lexer/token_value.h"
#include "vhdl/parser/builder.h"

namespace vhdl_parser {

using vhdl_ast::NodeKind;

namespace {

constexpr std::uint8_t ATTRIBUTE_BASE = 0;
constexpr std::uint8_t ATTRIBUTE_SUBTYPE = 14;
constexpr std::uint8_t ATTRIBUTE_RANGE = 15;
constexpr std::uint8_t ATTRIBUTE_REVERSE_RANGE = 16;
constexpr std::uint8_t ATTRIBUTE_ELEMENT = 18;

// The code point of the UTF-8 character at the start of a text; 0 for an empty or broken text.
std::uint32_t first_code_point(std::string_view text) {
  if (text.empty()) return 0;
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(0);
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || length > text.size()) return 0;
  if (length == 1) return lead;
  std::uint32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return value;
}

}  // namespace

NodeId Builder::name_kind_check(NodeId id) const {
  switch (node(id).kind()) {
    case NodeKind::SimpleName:
    case NodeKind::SelectedName:
    case NodeKind::AttributeName:
    case NodeKind::Dereference:
    case NodeKind::Error:
      return id;
    default:
      return NodeId::none();
  }
}

TypeMarkStep Builder::type_mark_step(NodeId id, bool object) const {
  const vhdl_ast::Node& n = node(id);
  if (const auto* attribute = n.get_if<vhdl_ast::AttributeName>()) {
    std::uint8_t code = attribute->attribute.predefined;
    bool passes = code == ATTRIBUTE_BASE || code == ATTRIBUTE_SUBTYPE || code == ATTRIBUTE_ELEMENT;
    if (passes && !attribute->signature && !attribute->expression)
      return {true, attribute->prefix, false, object || code != ATTRIBUTE_BASE};
    return {};
  }
  if (const auto* selected = n.get_if<vhdl_ast::SelectedName>()) {
    if ((selected->suffix.kind == vhdl_ast::Designator::Kind::Identifier && !selected->suffix_all) ||
        (object && selected->suffix_all))
      return {true, selected->prefix, false, object};
    return {};
  }
  // The object of `a(0)'subtype` or `a(1 to 2)'subtype`.
  if (object) {
    if (const auto* slicing = n.get_if<vhdl_ast::Slicing>()) return {true, slicing->prefix, false, true};
    if (const auto* applied = n.get_if<vhdl_ast::ApplyArguments>())
      return {true, applied->prefix, false, true};
  }
  if (n.kind() == NodeKind::SimpleName) return {false, NodeId::none(), true};
  return {};
}

NodeId Builder::range_attribute(NodeId id) const {
  const auto* attribute = node(id).get_if<vhdl_ast::AttributeName>();
  if (attribute == nullptr) return NodeId::none();
  std::uint8_t code = attribute->attribute.predefined;
  return code == ATTRIBUTE_RANGE || code == ATTRIBUTE_REVERSE_RANGE ? id : NodeId::none();
}

std::optional<std::vector<NodeId>> Builder::unconditional_waveform(
    std::span<const ConditionalPart> parts) const {
  if (parts.size() != 1 || parts[0].has_condition) return std::nullopt;
  const auto* waveform = node(parts[0].node).get_if<vhdl_ast::ConditionalWaveform>();
  if (waveform == nullptr) return std::nullopt;
  return std::vector<NodeId>(waveform->waveform.begin(), waveform->waveform.end());
}

std::optional<NodeId> Builder::unconditional_expression(std::span<const ConditionalPart> parts) const {
  if (parts.size() != 1 || parts[0].has_condition) return std::nullopt;
  const auto* expression = node(parts[0].node).get_if<vhdl_ast::ConditionalExpression>();
  if (expression == nullptr) return std::nullopt;
  return expression->expression;
}

NodeId Builder::name_node(NodeId id) const {
  auto kind = static_cast<std::uint8_t>(node(id).kind());
  bool is_name = (kind >= 64 && kind <= 80 && kind != 70) || kind == 152;
  return is_name ? id : NodeId::none();
}

names::Identifier Builder::token_identifier(TokenIndex token) {
  std::span<const vhdl_tokenizer::Token> tokens = document_->tokens();
  if (token >= tokens.size() || tokens[token].kind != TokenKind::Identifier)
    return names::Identifier::basic("");
  if (auto view = vhdl_lexer::identifier_view(*document_, tokens[token])) return identifier(*view);
  if (auto value = vhdl_lexer::identifier_of(*document_, tokens[token])) return identifier(value->view());
  return names::Identifier::basic("");
}

StringDesignator Builder::string_designator(TokenIndex token, TokenIndex first, TokenIndex end) const {
  std::span<const vhdl_tokenizer::Token> tokens = document_->tokens();
  std::string text;
  if (token < tokens.size() && tokens[token].kind == TokenKind::StringLiteral) {
    if (auto value = vhdl_lexer::string_literal_value(*document_, tokens[token])) text = std::move(*value);
  }
  if (auto op = names::operator_from_designator(text)) return StringDesignator{op, {}, first, end};
  return StringDesignator{std::nullopt, std::move(text), first, end};
}

std::uint32_t Builder::character_of(TokenIndex token) const {
  std::span<const vhdl_tokenizer::Token> tokens = document_->tokens();
  if (token >= tokens.size() || tokens[token].kind != TokenKind::CharacterLiteral) return 0;
  const vhdl_tokenizer::Token& t = tokens[token];
  std::size_t lexeme = static_cast<std::size_t>(t.w1) + t.b1;
  if (lexeme >= document_->lexeme_count()) return 0;
  return first_code_point(document_->lexeme_text(static_cast<vhdl_lexer::LexemeIndex>(lexeme)));
}

names::Identifier Builder::operator_designator(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return identifier(names::Identifier::extended(quoted));
}

}  // namespace vhdl_parser
