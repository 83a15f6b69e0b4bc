// Slices of one-dimensional arrays: prefix(discrete range), with implicit dereference of access prefixes;
// the range is resolved against the array's index subtype when the slice is applied.
#include "util/fatal.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/parser/parser.h"

namespace vhdl_analyzer::resolve {

using tracer::Collected;
using tracer::SliceRecord;
using tracer::Tracer;
using tracer::TracerKind;
using Tag = InterpretationResult::Tag;

TracerKind build_slice(Context& context, NodeId node) {
  const auto& slicing = context.current().node(node).get<vhdl_ast::Slicing>();
  TracerKind kind;
  kind.tag = TracerKind::Tag::Slice;
  kind.slice = std::make_unique<SliceRecord>();
  kind.slice->range = slicing.range;
  kind.slice->prefix = prefix_tracer(context, slicing.prefix);
  return kind;
}

Collected collect_slice(Context& context, SliceRecord& record, std::span<const Expectation> expectations) {
  Collected collected;
  Expectation any = Expectation::of(Expectation::Tag::Any);
  record.prefix->constrain(context, std::span(&any, 1));
  for (std::size_t i = 0; i < record.prefix->candidates.size(); ++i) {
    const InterpretationResult& prefix = record.prefix->candidates[i].result;
    if (prefix.tag == Tag::Error) {
      collected.candidates.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                                    Derivation::make(Derivation::Tag::Erroneous, i, {}), 0});
      continue;
    }
    DefinitionCode code = base_type_definition(context, prefix.entity).code;
    // A generic type seen where it is declared is no array: its values are not sliced.
    if (prefix.tag == Tag::Value && is_own_generic(context, prefix.entity)) continue;
    if (prefix.tag == Tag::Value && (code == DefinitionCode::NotAType || code == DefinitionCode::Generic ||
                                     code == DefinitionCode::Incomplete)) {
      // Nothing is known of the prefix's type: the slice matches every expectation.
      collected.candidates.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                                    Derivation::make(Derivation::Tag::Erroneous, i, {}), 0});
      continue;
    }
    std::optional<ArrayPrefix> array = array_prefix(context, prefix);
    if (!array || base_type_definition(context, array->array).dimensions != 1) continue;
    Derivation how = Derivation::make(Derivation::Tag::Slice, i, array->array);
    how.dereference = array->dereference;
    if (auto candidate = apply::fixed_candidate(context, expectations, how,
                                                InterpretationResult::value(array->array, array->kind)))
      collected.candidates.push_back(std::move(*candidate));
  }
  return collected;
}

void check_name_prefix(Context& context, const Tracer& prefix, std::size_t chosen) {
  if (chosen >= prefix.candidates.size() || prefix.candidates[chosen].how.tag != Derivation::Tag::Conversion)
    return;
  vhdl_diagnostic::Diagnostic diagnostic = context.make_diagnostic(
      context.node_span(prefix.node), VhdlDiagnosticKind::InvalidConstruct, {},
      vhdl_diagnostic::InvalidConstruct{vhdl_parser::construct::NAME, vhdl_ast::NO_CONSTRUCT});
  context.push_relaxable_diagnostic(std::move(diagnostic));
}

void apply_slice(Context& context, Tracer& tracer, const Interpretation& candidate) {
  SliceRecord& record = *tracer.kind.slice;
  Expectation any = Expectation::of(Expectation::Tag::Any);
  record.prefix->constrain(context, std::span(&any, 1));
  const Derivation& how = candidate.how;
  if (how.prefix < record.prefix->candidates.size()) apply_candidate(context, *record.prefix, how.prefix);
  if (how.tag == Derivation::Tag::Slice) check_name_prefix(context, *record.prefix, how.prefix);
  if (how.tag == Derivation::Tag::Erroneous) {
    if (EntityRef error = bound_error(context, record.prefix->node); error.is_set())
      write_slot(context, tracer.node, error);
    return;
  }
  if (how.tag != Derivation::Tag::Slice) return;
  SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, how.entity));
  EntityRef index = indexes.size() == 1 && base_type(context, indexes[0]).is_set() &&
                            base_type_definition(context, indexes[0]).code != DefinitionCode::NotAType
                        ? indexes[0]
                        : EntityRef{};
  resolve_range(context, record.range, index);
  write_slot(context, tracer.node, how.entity);
}

void rewrite_as_slice(Context& context, NodeId apply) {
  const auto& applied = context.current().node(apply).get<vhdl_ast::ApplyArguments>();
  TAVIK_ASSERT(applied.arguments.size == 1, "a slice by a discrete subtype has one argument");
  vhdl_ast::Slicing slicing{};
  slicing.prefix = applied.prefix;
  slicing.range = applied.arguments[0];
  slicing.resolution = applied.resolution;
  context.current().node_mut(apply) = Node::from_payload(context.current().arena(), slicing);
}

void check_slice_type_mark(Context& context, NodeId range, EntityRef index_base) {
  EntityRef mark = base_type(context, name_target(context, context.here(range)));
  DefinitionCode code = base_type_definition(context, mark).code;
  if (mark.is_set() && mark != index_base && code != DefinitionCode::Generic &&
      code != DefinitionCode::NotAType)
    context.report_error(context.node_span(range), VhdlDiagnosticKind::TypeMismatch, {},
                         vhdl_diagnostic::TypeMismatch{index_base, mark});
}

}  // namespace vhdl_analyzer::resolve
