// Helpers shared by the declaration rules: arena arrays, token tests and recovery of broken parts.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "vhdl/ast/fields.h"
#include "vhdl/parser/parser.h"

namespace vhdl_parser::declaration_support {

// Whether the current token (below the end limit) has the kind; notes nothing.
inline bool current_is(const Parser& p, TokenKind kind) { return p.is_kind_at(p.cursor(), kind); }

// Requires a token: notes it; consumes it when present, else records a token failure. True: present.
inline bool require(Parser& p, TokenKind kind) {
  if (p.accept(kind)) return true;
  p.note_failure();
  return false;
}

// The position of the pending failure, or the cursor when none is pending.
inline TokenIndex failure_position(const Parser& p) {
  return p.has_pending() ? p.pending_position() : p.cursor();
}

// Reports the pending failure (or the unexpected current token) and skips from `start` past the failure
// to a token of `follow` (not consumed); returns the diagnostic.
DiagnosticIndex report_and_skip(Parser& p, TokenIndex start, TokenSet follow);
// report_and_skip, then an Error node over the skipped tokens.
NodeId skip_to_error(Parser& p, TokenIndex start, TokenSet follow);

// use vunit name { , name } ; repeated: the names of all verification unit bindings (possibly none).
std::optional<vhdl_ast::NodeList> verification_unit_bindings(Parser& p);

// Builds a library unit from its first token to the cursor, records the token of its name and checks the
// simple name after `end`.
template <class P>
NodeId build_library_unit(Parser& p, const P& unit, TokenIndex start, TokenIndex name_token,
                          const std::optional<EndName>& end_name) {
  NodeId node = p.builder().build(unit, start, p.cursor());
  p.builder().set_designator_span(node, name_token);
  p.builder().check_end_name(node, unit.name, end_name);
  return node;
}

}  // namespace vhdl_parser::declaration_support
