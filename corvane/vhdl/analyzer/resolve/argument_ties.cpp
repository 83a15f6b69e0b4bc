#include "vhdl/analyzer/resolve/argument_ties.h"

#include <algorithm>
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

namespace {

// The tracer of the value that a name indexes, slices, selects from or dereferences; none for other forms.
Tracer* value_prefix(Tracer& tracer) {
  tracer::TracerKind& kind = tracer.kind;
  if (kind.tag == tracer::TracerKind::Tag::Application && kind.application)
    return kind.application->prefix.get();
  if (kind.tag == tracer::TracerKind::Tag::Slice && kind.slice) return kind.slice->prefix.get();
  if (kind.tag == tracer::TracerKind::Tag::Selection && kind.selection) return kind.selection->prefix.get();
  return nullptr;
}

bool reads_prefix_value(Derivation::Tag tag) {
  return tag == Derivation::Tag::Index || tag == Derivation::Tag::Slice || tag == Derivation::Tag::Select ||
         tag == Derivation::Tag::Dereference;
}

}  // namespace

bool report_prefix_ambiguity(Context& context, Tracer& tracer) {
  Tracer* prefix = value_prefix(tracer);
  if (prefix == nullptr) return false;
  SmallList<std::size_t, 4> used;
  for (const Interpretation& candidate : tracer.candidates) {
    if (!reads_prefix_value(candidate.how.tag) || candidate.how.prefix >= prefix->candidates.size())
      return false;
    if (std::find(used.begin(), used.end(), candidate.how.prefix) == used.end())
      used.push_back(candidate.how.prefix);
  }
  if (used.size() < 2) return false;
  // The prefix keeps two meanings or more once narrowed to its fewest casts, so that it is reported.
  std::uint32_t fewest = prefix->candidates[used[0]].casts;
  for (std::size_t i : used) fewest = std::min(fewest, prefix->candidates[i].casts);
  if (std::count_if(used.begin(), used.end(),
                    [&](std::size_t i) { return prefix->candidates[i].casts == fewest; }) < 2)
    return false;
  tracer::Candidates kept;
  for (std::size_t i : used) kept.push_back(prefix->candidates[i]);
  prefix->candidates = std::move(kept);
  commit(context, *prefix);
  EntityRef error = bound_error(context, prefix->node);
  if (!error.is_set()) return false;
  write_slot(context, tracer.node, error);
  return true;
}

}  // namespace vhdl_analyzer::resolve
