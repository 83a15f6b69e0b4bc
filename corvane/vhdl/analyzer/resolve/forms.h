// The build, collect and apply steps of the resolver's forms that live outside the dispatch files:
// selected names, attribute names and slices, with the meanings of declared names that they share.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/tracer.h"
#include "vhdl/ast/construct.h"

namespace vhdl_analyzer::resolve {

// The meanings of the declarations of a name, with room in place for those of a few declarations.
using Meanings = boost::container::small_vector<std::pair<Derivation, InterpretationResult>, 4>;
// The meanings of one declaration: what the name denotes and, for a subprogram whose formals all have
// defaults, its call without arguments.
void declaration_meanings(Context& context, EntityRef declaration, Meanings& out);
// The tracer of a prefix: a name already bound to a declaration gives that declaration's meanings again,
// anything else is built as usual.
std::unique_ptr<tracer::Tracer> prefix_tracer(Context& context, NodeId prefix);

// Selected names: prefix.suffix and prefix.all.
tracer::TracerKind build_selection(Context& context, NodeId node);
tracer::Collected collect_selection(Context& context, tracer::SelectionRecord& record,
                                    std::span<const Expectation> expectations);
void apply_selection(Context& context, tracer::Tracer& tracer, const Interpretation& candidate);
// The diagnostic of a selected name without candidates; the Error node.
EntityRef diagnose_selection(Context& context, tracer::Tracer& tracer);
// Why the declarations of a construct cannot be selected where the name occurs: `outside-generate` for a
// generate statement outside its bodies, `not-selectable` for a process, block or loop statement outside
// itself, for the label of a statement that declares nothing (an instance) and for a component; none when
// they can.
std::optional<VhdlDiagnosticKind> selection_refused(Context& context, EntityRef construct);

// Attribute names: the prefix is resolved and the attribute decided when the name is built.
tracer::TracerKind build_attribute(Context& context, NodeId node);
tracer::Collected collect_attribute(Context& context, const tracer::AttributeRecord& record,
                                    std::span<const Expectation> expectations);
void apply_attribute(Context& context, tracer::Tracer& tracer, const Interpretation& candidate);

// Slices: prefix(discrete range).
tracer::TracerKind build_slice(Context& context, NodeId node);
tracer::Collected collect_slice(Context& context, tracer::SliceRecord& record,
                                std::span<const Expectation> expectations);
void apply_slice(Context& context, tracer::Tracer& tracer, const Interpretation& candidate);
// A prefix indexed, sliced or selected must be a name or a function call: a type conversion chosen as
// candidate `chosen` of the prefix is reported (a warning under relaxed rules).
void check_name_prefix(Context& context, const tracer::Tracer& prefix, std::size_t chosen);

// Call-like names without interpretation: the subprograms the prefix denotes (none when it denotes
// something else), the subprograms that "candidate" notes name, and the first argument that is only a
// type mark.
std::optional<std::vector<EntityRef>> call_subprograms(Context& context, tracer::ApplicationRecord& record);
std::vector<EntityRef> call_candidates(Context& context, tracer::ApplicationRecord& record);
tracer::Tracer* type_mark_argument(Context& context, tracer::ApplicationRecord& record);
// A name that means, in every interpretation, a statement through its label, a design unit or a
// component (none of them a value) is reported as `named-not-a-value` at the name, or at the first such
// argument; the Error node, or none when the name (or no argument) is such a name.
EntityRef report_named_non_value(Context& context, tracer::Tracer& tracer);
EntityRef report_named_non_value_argument(Context& context, tracer::ApplicationRecord& record);

// The array behind a prefix value: an access value designating an array is dereferenced implicitly.
struct ArrayPrefix {
  EntityRef array;
  ValueKind kind = ValueKind::Value;
  bool dereference = false;
};
std::optional<ArrayPrefix> array_prefix(const Context& context, const InterpretationResult& prefix);

// Records the type of a resolved node in its resolution slot.
void write_slot(Context& context, NodeId node, EntityRef target);

}  // namespace vhdl_analyzer::resolve
