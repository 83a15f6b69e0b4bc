// Overload resolution of one name or expression: the tracer tree is built, constrained with the
// expectations of the context, narrowed to the fewest implicit conversions, committed and applied.
#pragma once

#include <memory>
#include <span>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/tracer.h"

namespace vhdl_analyzer::resolve {

// The tracer of a node with the tracers of its parts, built under the recursion guard.
std::unique_ptr<tracer::Tracer> build_tracer(Context& context, NodeId node);
// The candidates of a tracer's kind for the expectations.
tracer::Collected collect_by_kind(tracer::Tracer& tracer, Context& context,
                                  std::span<const Expectation> expectations);
// Whether collecting the tracer again for `part`, some of the expectations of its last collect, would give
// the candidates it holds: each of them, and each row of callees it came from, fits `part` as well as it
// fitted the whole list, and its parts still hold what they held then.
bool keeps_candidates(const Context& context, const tracer::Tracer& tracer,
                      std::span<const Expectation> part);
// Writes the chosen candidate's meaning into the syntax tree, parts first.
void apply_candidate(Context& context, tracer::Tracer& tracer, std::size_t candidate);

// Resolves an expression for the expectations; reports `ambiguous-name` or `no-matching-overload` at the
// expression when not exactly one meaning fits. The chosen result, or an Error result.
InterpretationResult resolve_expression(Context& context, NodeId node,
                                        std::span<const Expectation> expectations);

// Narrows a constrained tracer to its fewest casts and applies its single candidate; reports
// `ambiguous-name` or `no-matching-overload` at the tracer's node otherwise.
InterpretationResult commit(Context& context, tracer::Tracer& tracer);

// The type of a range (an explicit range, or a range attribute), resolved once; `expected` may be unset.
EntityRef resolve_range(Context& context, NodeId range, EntityRef expected);

// Rewrites an application of one argument that is a discrete subtype (`v(low)`) into the slice it is, so
// that every later reader sees one form of slice.
void rewrite_as_slice(Context& context, NodeId apply);
// Reports `type-mismatch` at a slice's type-mark range whose type is not the array's index type
// `index_base`; an unknown or generic type passes.
void check_slice_type_mark(Context& context, NodeId range, EntityRef index_base);

// The Error node that a name is bound to (its target) or that its resolution slot holds; none otherwise.
// A prefix's error found this way binds the whole name without a second report.
EntityRef bound_error(const Context& context, NodeId node);
// Whether the expression takes its type from its context alone: a string or bit-string literal, an
// aggregate, `null` or an allocator. Such an expression is reported (`invalid-construct`, a name or an
// expression of its own type is expected) where its type must be known without the context: the operand
// of a type conversion, a case selector.
bool reject_context_typed(Context& context, NodeId node);

}  // namespace vhdl_analyzer::resolve
