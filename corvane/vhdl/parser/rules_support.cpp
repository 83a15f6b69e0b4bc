// Attribute designators after a tick and the type-mark test of qualified expressions.
#include "vhdl/parser/rules_support.h"

#include <array>

#include "vhdl/lexer/lexer.h"
#include "vhdl/lexer/token_value.h"

namespace vhdl_parser {

namespace {

// The predefined attributes in code order.
constexpr std::array<std::string_view, 33> PREDEFINED_ATTRIBUTES = {
    "base",    "left",          "right",         "high",          "low",        "ascending",   "image",
    "value",   "pos",           "val",           "succ",          "pred",       "leftof",      "rightof",
    "subtype", "range",         "reverse_range", "length",        "element",    "delayed",     "stable",
    "quiet",   "transaction",   "event",         "active",        "last_event", "last_active", "last_value",
    "driving", "driving_value", "simple_name",   "instance_name", "path_name",
};

vhdl_ast::AttributeDesignator predefined(std::uint8_t code) {
  return vhdl_ast::AttributeDesignator{code, names::Identifier::basic(PREDEFINED_ATTRIBUTES[code])};
}

}  // namespace

std::optional<std::uint8_t> predefined_attribute(std::string_view text) {
  for (std::size_t i = 0; i < PREDEFINED_ATTRIBUTES.size(); ++i) {
    if (vhdl_lexer::eq_ignore_ascii_case(text, PREDEFINED_ATTRIBUTES[i])) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

bool is_attribute_word(const Parser& p, TokenIndex i) {
  std::uint8_t kind = p.kind_byte_at(i);
  return kind == index(TokenKind::Identifier) || kind == index(TokenKind::Range) ||
         kind == index(TokenKind::Subtype);
}

vhdl_ast::AttributeDesignator read_attribute_designator(Parser& p, TokenIndex i) {
  if (p.is_kind_at(i, TokenKind::Range)) return predefined(attribute::RANGE);
  if (p.is_kind_at(i, TokenKind::Subtype)) return predefined(attribute::SUBTYPE);
  names::Identifier name = p.builder().token_identifier(i);
  if (!name.is_extended()) {
    if (auto code = predefined_attribute(name.text())) return predefined(*code);
  }
  vhdl_ast::AttributeDesignator user_defined;
  user_defined.name = name;
  return user_defined;
}

std::optional<vhdl_ast::AttributeDesignator> type_attribute_of_token(const Parser& p, TokenIndex i) {
  if (p.is_kind_at(i, TokenKind::Subtype)) return predefined(attribute::SUBTYPE);
  if (!p.is_kind_at(i, TokenKind::Identifier)) return std::nullopt;
  auto name = vhdl_lexer::identifier_view(p.document(), p.token(i));
  if (!name || name->is_extended()) return std::nullopt;
  auto code = predefined_attribute(name->text());
  if (!code || (*code != attribute::BASE && *code != attribute::SUBTYPE && *code != attribute::ELEMENT)) {
    return std::nullopt;
  }
  return predefined(*code);
}

bool group_followed_by_tick_at(const Parser& p, TokenIndex opener) {
  if (opener >= p.end()) return false;
  auto partner = p.brackets().partner(opener);
  return partner && *partner >= opener && p.is_kind_at(*partner + 1, TokenKind::Tick);
}

OpenGroup open_group(Parser& p) {
  OpenGroup group;
  group.open = p.cursor();
  p.advance();
  group.partner = p.brackets().partner(group.open);
  group.saved = p.enter_group(group.open, TokenSet{});
  group.end = p.end();
  group.closed = group.partner && *group.partner == group.end && group.end < group.saved.end;
  return group;
}

void leave_group(Parser& p, const OpenGroup& group) { p.leave_group(group.saved); }

bool close_group(Parser& p, const OpenGroup& group, TokenKind closer) {
  TokenIndex stop = p.cursor();
  if (stop != group.end) {
    if (!p.speculating() && !group.partner && line_break_before(p.document(), stop)) return true;
    p.note(closer);
    p.note_failure();
    if (p.speculating()) return false;
    p.report_pending_failure();
    p.set_cursor(group.end);
  }
  if (group.closed) p.advance();
  return true;
}

bool is_type_mark_name(const Builder& builder, NodeId name) {
  NodeId current = name;
  bool object = false;
  for (;;) {
    TypeMarkStep step = builder.type_mark_step(current, object);
    if (!step.proceed) return step.ends_in_simple_name && builder.name_kind_check(name);
    current = step.next;
    object = step.object_below;
  }
}

}  // namespace vhdl_parser
