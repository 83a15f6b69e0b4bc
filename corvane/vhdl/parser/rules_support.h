// Small helpers shared by the expression, name and constraint rules.
#pragma once

#include <optional>
#include <string_view>

#include "vhdl/ast/fields.h"
#include "vhdl/parser/parser.h"

namespace vhdl_parser {

// The context byte of the builder's list operations: SPECULATIVE while speculating, otherwise the innermost
// open construct.
inline ConstructId list_context(const Parser& p) {
  return p.speculating() ? construct::SPECULATIVE : p.innermost_construct();
}

// Constructs of these rules that the frame does not name.
namespace expression_construct {
inline constexpr ConstructId GENERIC_MAP_ASPECT = 44;
inline constexpr ConstructId PORT_MAP_ASPECT = 45;
inline constexpr ConstructId AGGREGATE = 47;
inline constexpr ConstructId SIGNATURE = 48;
inline constexpr ConstructId EXTERNAL_NAME = 49;
}  // namespace expression_construct

// Keeps the further of the current and the saved pending failure; a pending nesting-too-deep failure is
// never replaced.
inline void keep_furthest(Parser& p, const Checkpoint& saved) {
  if (!p.pending_is_nesting_too_deep()) p.merge_pending(saved);
}

// Predefined attribute codes of AttributeName nodes.
namespace attribute {
inline constexpr std::uint8_t BASE = 0;
inline constexpr std::uint8_t SUBTYPE = 14;
inline constexpr std::uint8_t RANGE = 15;
inline constexpr std::uint8_t ELEMENT = 18;
}  // namespace attribute

// The predefined code an attribute name spells, or nothing.
std::optional<std::uint8_t> predefined_attribute(std::string_view text);

// Whether token `i` can name an attribute after a tick: an identifier, or the reserved words `range` and
// `subtype` (read as reserved words when white space separates them from the tick).
bool is_attribute_word(const Parser& p, TokenIndex i);
// The attribute designator of such a token; a user-defined name is copied into the unit.
vhdl_ast::AttributeDesignator read_attribute_designator(Parser& p, TokenIndex i);
// base, subtype or element named at token `i`.
std::optional<vhdl_ast::AttributeDesignator> type_attribute_of_token(const Parser& p, TokenIndex i);

// Whether the bracket opened at `opener` has a partner directly followed by "'".
bool group_followed_by_tick_at(const Parser& p, TokenIndex opener);

// A bracket group whose inside is being parsed.
struct OpenGroup {
  TokenIndex open = 0;
  std::optional<TokenIndex> partner;
  // The group's end limit: its partner, its force-close point or the enclosing end limit.
  TokenIndex end = 0;
  // The partner lies inside the enclosing region and is consumed when the group is closed.
  bool closed = false;
  GroupState saved;
};
// Consumes the opener at the cursor and confines the parse to its group (an empty recovery set inside).
OpenGroup open_group(Parser& p);
// Restores the enclosing region.
void leave_group(Parser& p, const OpenGroup& group);
// After leave_group: a group left open at a line break ends at the cursor; leftover tokens are reported
// once (`closer` expected) and skipped; the closer is consumed. False only under speculation.
bool close_group(Parser& p, const OpenGroup& group, TokenKind closer);

// Whether a name can serve as the type mark of a qualified expression: its prefix chain (selected names,
// 'base, 'subtype, 'element) ends in a simple name.
bool is_type_mark_name(const Builder& builder, NodeId name);

}  // namespace vhdl_parser
