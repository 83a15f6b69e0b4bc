// Grammar rules for expressions, primaries, parenthesised groups, choices, names, ranges, constraints,
// subtype indications, signatures, association lists, map aspects and binding indications.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ast-core/names.h"
#include "vhdl/ast/fields.h"
#include "vhdl/parser/builder.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_parser {

class Parser;

using vhdl_ast::NodeList;

// Rules return NodeId{} (0) or an empty optional on failure; the reason is the parser's pending failure and
// nothing has been reported, unless a rule says it recovers.

// A rule that parses one element or operand at the cursor.
using NodeRule = NodeId (*)(Parser&);

// ---- Expressions ------------------------------------------------------------------------------------

// ?? primary | relation { logical_operator relation }; counts against the shared nesting limit.
NodeId parse_expression(Parser& p);
// An expression or, outside speculation, an Error node over the text skipped up to a token of `stop`.
// 0 under speculation and after nesting-too-deep (left pending for the caller).
NodeId parse_expression_or_error(Parser& p, TokenSet stop);
// shift_expression [relational_operator shift_expression]
NodeId parse_relation(Parser& p);
// simple_expression [shift_operator simple_expression]
NodeId parse_shift_expression(Parser& p);
// [sign] term { adding_operator term }
NodeId parse_simple_expression(Parser& p);
// factor { multiplying_operator factor }
NodeId parse_term(Parser& p);
// primary [** primary] | prefix_operator primary
NodeId parse_factor(Parser& p);
// Name, literal, aggregate or parenthesised expression, qualified expression, allocator or null.
NodeId parse_primary(Parser& p);
// ' ( ... ) after a type mark whose first token is `start`: a QualifiedExpression.
NodeId parse_qualified_tail(Parser& p, TokenIndex start, NodeId type_mark);

// ---- Parenthesised groups ---------------------------------------------------------------------------

// The elements of one parenthesised list, with the index of its "(" and one past the last token consumed.
template <class T>
struct DelimitedList {
  std::vector<T> elements;
  TokenIndex open = 0;
  TokenIndex end = 0;
};

// ( element { , element } ) of aggregates, association lists, index and slice parts. Outside speculation a
// bad element becomes an element whose value is an Error node, and the list fails only when "(" is missing.
// Groups read under speculation are remembered, so a later parse from the same "(" does not read them again.
// Without `subtype_parts` no element part is a subtype indication (the association list of a port map).
std::optional<DelimitedList<AssociationItem>> parse_element_group(Parser& p, bool subtype_parts = true);
// ( discrete_range { , discrete_range } ): bad elements become Error nodes outside speculation.
std::optional<DelimitedList<NodeId>> parse_index_constraint_group(Parser& p);
// ( record_element_constraint { , record_element_constraint } )
std::optional<DelimitedList<NodeId>> parse_record_constraint_group(Parser& p);
// ( element { , element } ) with any element rule; `stop` bounds the recovery after a bad element.
std::optional<NodeList> bracketed_list(Parser& p, NodeRule element, TokenSet stop);
// ( interface_declaration { ; interface_declaration } ): the declarations of all elements in order.
std::optional<NodeList> parse_interface_list(Parser& p);

// One expression between parentheses, with the "(" and the index after the group.
struct ExpressionInParentheses {
  NodeId node;
  TokenIndex open = 0;
  TokenIndex end = 0;
};
// ( expression ); node 0 on failure.
ExpressionInParentheses parse_expression_in_parentheses(Parser& p);
// An Aggregate, or a ParenthesizedExpression for one positional expression; cursor on "(".
NodeId parse_aggregate(Parser& p);

// ---- Speculative ranges, choices and actual parts ---------------------------------------------------

// An expression (given operand rule) extended to a range by `to`/`downto`, or else a subtype indication
// when the expression does not end at a token of `follow`. The value's kind is Expression, Range or
// SubtypeIndication and its tokens run from `start` to the cursor.
std::optional<ElementValue> try_expression_or_range(Parser& p, TokenIndex start, TokenSet follow,
                                                    NodeRule operand, bool subtype_retry = true);
// others | expression | range | subtype indication as a choice node.
NodeId parse_choice(Parser& p);
// choice { | choice }; outside speculation a bad choice is reported and becomes an Error node.
std::optional<NodeList> parse_choices(Parser& p, TokenSet follow);
// others | open | inertial expression | expression, range or (with `subtype_part`) subtype indication.
std::optional<ElementValue> parse_actual_part(Parser& p, TokenSet follow, bool subtype_part = true);
// [choice { | choice } =>] actual
std::optional<AssociationItem> parse_group_element(Parser& p, bool subtype_parts = true);

// ---- Designators ------------------------------------------------------------------------------------

// An identifier, a character literal or an operator symbol; `invalid` is set for a string that spells no
// operator (the designator is then the quoted text as an identifier).
struct DesignatorResult {
  vhdl_ast::Designator designator;
  TokenIndex token = 0;
  std::optional<InvalidOperatorText> invalid;
};
// One token: the designator of an alias or the entity tag of an entity designator.
std::optional<DesignatorResult> parse_designator(Parser& p);

// ---- Names ------------------------------------------------------------------------------------------

// A whole name: a prefix (identifier, character literal, operator symbol, external name) and its suffixes.
// Stops before ' ( (a qualified expression) and before a [ that no tick follows.
NodeId name(Parser& p);
// The suffixes after a prefix node whose first token is `start`.
NodeId name_suffixes(Parser& p, NodeId prefix, TokenIndex start);
// identifier { . suffix }
NodeId selected_name(Parser& p);
// . suffix: an identifier, character literal, operator symbol or `all`.
std::optional<NameSuffix> suffix(Parser& p);
// { pathname_element . } before the object name of an external name; appends PathnameElement nodes.
bool partial_pathname(Parser& p, std::vector<NodeId>& elements);
// An OperatorSymbol for the string literal at the cursor when it spells an operator.
NodeId operator_symbol_name(Parser& p);
// The predefined attribute base, subtype or element named by the token `offset` places after the cursor.
std::optional<vhdl_ast::AttributeDesignator> type_attribute_at(const Parser& p, TokenIndex offset);
// Whether the token after the cursor opens a bracket group directly followed by "'".
bool group_followed_by_tick(const Parser& p);
// identifier { . identifier | ' base | ' subtype | ' element }
NodeId type_mark(Parser& p);
// [ [type_mark { , type_mark }] [return type_mark] ]
NodeId signature(Parser& p);

// ---- Ranges and constraints -------------------------------------------------------------------------

// discrete_subtype_indication | range (tried in turn under speculation).
NodeId discrete_range(Parser& p);
// simple_expression direction simple_expression | range_attribute_name (after `range`).
NodeId range(Parser& p);
// index_constraint [element_constraint] | ( open ) [element_constraint] | record_constraint
NodeId element_constraint(Parser& p);
// identifier element_constraint
NodeId record_element_constraint(Parser& p);

// ---- Subtype indications ----------------------------------------------------------------------------

// [resolution_indication] type_mark [constraint]
NodeId subtype_indication(Parser& p);
// function name | ( resolution_indication ) | ( record_element_resolution { , ... } )
NodeId resolution_indication(Parser& p);
// identifier resolution_indication
NodeId record_element_resolution(Parser& p);

// ---- Map aspects and binding indications ------------------------------------------------------------

// generic map ( association_list )
std::optional<NodeList> generic_map_aspect(Parser& p);
// port map ( association_list )
std::optional<NodeList> port_map_aspect(Parser& p);
// ( association_list ) as AssociationElement nodes; outside speculation a bad item becomes an Error node.
// A port is an object: without `subtype_parts` a subtype indication ends no part of the list.
std::optional<NodeList> association_list_nodes(Parser& p, bool subtype_parts = true);
// [use entity_aspect] [generic_map_aspect] [port_map_aspect]
NodeId binding_indication(Parser& p);
// The optional ( architecture_identifier ) after an entity name.
struct ArchitectureIdentifier {
  enum class Kind : std::uint8_t { Absent, Present, Failed };
  Kind kind = Kind::Absent;
  names::Identifier identifier;
  TokenIndex token = 0;
};
ArchitectureIdentifier architecture_identifier(Parser& p);
// instantiation_list : component_name
NodeId component_specification(Parser& p);

// ---- The same rules under the names the other rules use ---------------------------------------------

inline NodeId expression(Parser& p) { return parse_expression(p); }
inline NodeId simple_expression(Parser& p) { return parse_simple_expression(p); }
inline NodeId primary(Parser& p) { return parse_primary(p); }
inline NodeId condition_or_skip(Parser& p, TokenSet stop) { return parse_expression_or_error(p, stop); }
inline NodeId guard_condition(Parser& p) { return parse_expression_in_parentheses(p).node; }
inline NodeId aggregate_target(Parser& p) { return parse_aggregate(p); }
inline std::optional<NodeList> choices(Parser& p, TokenSet stop) { return parse_choices(p, stop); }
inline std::optional<NodeList> interface_list(Parser& p) { return parse_interface_list(p); }
inline std::optional<std::vector<AssociationItem>> association_list(Parser& p) {
  auto group = parse_element_group(p);
  if (!group) return std::nullopt;
  return std::move(group->elements);
}
inline NodeId parse_name(Parser& p) { return name(p); }
inline NodeId continue_name(Parser& p, NodeId prefix, TokenIndex start) {
  return name_suffixes(p, prefix, start);
}
inline NodeId parse_simple_or_selected_name(Parser& p) { return selected_name(p); }
inline NodeId parse_type_mark(Parser& p) { return type_mark(p); }
inline NodeId parse_signature(Parser& p) { return signature(p); }
inline NodeId parse_discrete_range(Parser& p) { return discrete_range(p); }
inline NodeId parse_record_element_constraint(Parser& p) { return record_element_constraint(p); }
inline NodeId parse_subtype_indication(Parser& p) { return subtype_indication(p); }
inline std::optional<NodeList> parse_generic_map_aspect(Parser& p) { return generic_map_aspect(p); }
inline NodeId parse_binding_indication(Parser& p) { return binding_indication(p); }
inline NodeId parse_component_specification(Parser& p) { return component_specification(p); }
inline bool signature_then_attribute(const Parser& p) { return group_followed_by_tick(p); }

}  // namespace vhdl_parser
