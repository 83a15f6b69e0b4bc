#include "vhdl/analyzer/resolve/argument_ties.h"

#include <optional>
#include <vector>

#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/small_list.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::resolve {

using tracer::Tracer;

bool has_unknown_part(const Tracer& root) {
  std::vector<const Tracer*> pending{&root};
  while (!pending.empty()) {
    const Tracer* tracer = pending.back();
    pending.pop_back();
    for (const Interpretation& candidate : tracer->candidates)
      if (candidate.result.tag == InterpretationResult::Tag::Error) return true;
    const tracer::TracerKind& kind = tracer->kind;
    if (kind.application) {
      if (kind.application->prefix) pending.push_back(kind.application->prefix.get());
      for (const auto& argument : kind.application->arguments)
        if (argument) pending.push_back(argument.get());
    }
    if (kind.selection && kind.selection->prefix) pending.push_back(kind.selection->prefix.get());
    if (kind.slice && kind.slice->prefix) pending.push_back(kind.slice->prefix.get());
    if (kind.inner) pending.push_back(kind.inner.get());
  }
  return false;
}

namespace {

// Whether the value's type is known here: not an error, a generic or an incomplete type.
bool known_value_type(const Context& context, const InterpretationResult& result) {
  return result.tag == InterpretationResult::Tag::Value && result.entity.is_set() &&
         base_type(context, result.entity).is_set() &&
         !is_unknown(base_type_definition(context, result.entity).code);
}

}  // namespace

bool report_argument_tie(Context& context, Tracer& argument, const Expectation& expectation) {
  // A tie takes two candidates.
  if (argument.candidates.size() < 2) return false;
  if (expectation.tag != Expectation::Tag::Value || !expectation.type.is_set() ||
      !base_type(context, expectation.type).is_set() ||
      is_unknown(base_type_definition(context, expectation.type).code))
    return false;
  std::optional<std::uint32_t> best;
  SmallList<std::size_t, 4> tied;
  for (std::size_t i = 0; i < argument.candidates.size(); ++i) {
    const Interpretation& candidate = argument.candidates[i];
    int degree = apply::expectation_match(context, expectation, candidate.result);
    if (degree == 0) continue;
    // A meaning of a type not known here matches anything, so it decides nothing.
    if (!known_value_type(context, candidate.result)) return false;
    std::uint32_t cost = candidate.casts + (degree == 1 ? 1 : 0);
    if (best && cost > *best) continue;
    if (!best || cost < *best) tied.clear();
    best = cost;
    tied.push_back(i);
  }
  if (tied.size() < 2 || has_unknown_part(argument)) return false;
  tracer::Candidates kept;
  for (std::size_t i : tied) kept.push_back(argument.candidates[i]);
  argument.candidates = std::move(kept);
  commit(context, argument);
  return true;
}

bool report_inner_ambiguity(Context& context, Tracer& tracer) {
  if (tracer.kind.tag != tracer::TracerKind::Tag::Inner || !tracer.kind.inner) return false;
  Tracer& inner = *tracer.kind.inner;
  tracer::Candidates kept;
  for (const Interpretation& candidate : tracer.candidates) {
    if (candidate.how.tag != Derivation::Tag::Inner || candidate.how.prefix >= inner.candidates.size())
      return false;
    kept.push_back(inner.candidates[candidate.how.prefix]);
  }
  inner.candidates = std::move(kept);
  commit(context, inner);
  write_slot(context, tracer.node, bound_error(context, inner.node));
  return true;
}

}  // namespace vhdl_analyzer::resolve
