// Literal-like expressions typed by their context: string, bit-string, null and physical literals,
// aggregates, qualified expressions, allocators and external names; their candidates and their commit.
#pragma once

#include <optional>
#include <span>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/tracer.h"

namespace vhdl_analyzer::resolve::literals {

// Forms of a context-typed tracer (its category byte).
enum class Form : std::uint8_t {
  String = 2,
  Null = 3,
  Physical = 4,
  Aggregate = 5,
  Qualified = 6,
  Allocator = 7,
  External = 8,
};

// The tracer kind of a literal-like node; none for nodes of other kinds. An external name has the type of
// its subtype indication and the class of its object. A form whose type cannot be
// known for sure (an erroneous type mark, a unit that is no physical unit) is a fixed Error kind.
std::optional<tracer::TracerKind> literal_kind(Context& context, NodeId node);

// The candidates of a context-typed tracer for the expectations.
tracer::Collected literal_candidates(Context& context, const tracer::TracerKind& kind,
                                     std::span<const Expectation> expectations);

// Commits the chosen candidate: records the node's type and resolves its parts against it.
void apply_literal(Context& context, tracer::Tracer& tracer, const Interpretation& candidate);

// Resolves an expression for the expectations; when several candidates remain with the fewest casts,
// keeps the single one of the preferred type's base type, if exactly one is. A node already resolved is
// left alone.
void resolve_preferring(Context& context, NodeId node, std::span<const Expectation> expectations,
                        EntityRef preferred);

// The subtype of the object being declared whose initial value the node is; none for other nodes.
EntityRef initial_value_subtype(Context& context, NodeId node);
// The subtype of the object being declared whose initial value the node is, when it has the type's base type
// (a literal or aggregate takes its bounds from there); the type otherwise.
EntityRef declared_subtype(Context& context, NodeId node, EntityRef type);

// Whether a type is known well enough to decide between candidates: a declared type that is neither
// generic nor incomplete.
bool is_decided(const Context& context, EntityRef type);

// Whether the node's resolution slot is already set.
bool is_resolved(const Context& context, NodeId node);

// Writes a type or Error into the node's resolution slot.
void record_type(Context& context, NodeId node, EntityRef type);

}  // namespace vhdl_analyzer::resolve::literals
