#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::resolve {

namespace {

using tracer::Tracer;

struct BoundCandidate {
  EntityRef type;
  std::uint32_t casts = 0;
  bool convertible = false;
};

std::uint32_t saturating_add(std::uint32_t a, std::uint32_t b) {
  std::uint64_t sum = std::uint64_t{a} + b;
  return sum > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(sum);
}

SmallList<BoundCandidate, 4> bound_candidates(const Tracer& tracer) {
  SmallList<BoundCandidate, 4> out;
  for (const Interpretation& candidate : tracer.candidates)
    if (candidate.result.tag == InterpretationResult::Tag::Value)
      out.push_back(BoundCandidate{candidate.result.entity, candidate.casts, candidate.result.convertible});
  return out;
}

EntityRef resolve_without_type(Context& context, NodeId range, NodeId left, NodeId right) {
  std::unique_ptr<Tracer> left_tracer = build_tracer(context, left);
  std::unique_ptr<Tracer> right_tracer = build_tracer(context, right);
  Expectation discrete = Expectation::of_class(TypeClass::Discrete);
  left_tracer->constrain(context, std::span(&discrete, 1));
  right_tracer->constrain(context, std::span(&discrete, 1));
  SmallList<BoundCandidate, 4> lefts = bound_candidates(*left_tracer);
  SmallList<BoundCandidate, 4> rights = bound_candidates(*right_tracer);
  auto code_of = [&](EntityRef type) { return base_type_definition(context, type).code; };
  // An erroneous bound, or one whose meaning other checks establish, decides nothing here.
  bool unknown = false;
  for (const Tracer* bound : {left_tracer.get(), right_tracer.get()})
    for (const Interpretation& candidate : bound->candidates)
      unknown = unknown || candidate.result.tag == InterpretationResult::Tag::Error;
  for (const BoundCandidate& candidate : lefts)
    unknown = unknown || code_of(candidate.type) == DefinitionCode::NotAType;
  for (const BoundCandidate& candidate : rights)
    unknown = unknown || code_of(candidate.type) == DefinitionCode::NotAType;

  struct Pair {
    EntityRef type;
    std::uint32_t cost;
  };
  SmallList<Pair, 4> pairs;
  EntityRef integer = context.standard(StandardSlot::Integer);
  for (const BoundCandidate& l : lefts) {
    for (const BoundCandidate& r : rights) {
      std::uint32_t cost = saturating_add(l.casts, r.casts);
      DefinitionCode lc = code_of(l.type);
      DefinitionCode rc = code_of(r.type);
      if (lc == DefinitionCode::NotAType || rc == DefinitionCode::NotAType) {
        pairs.push_back(Pair{l.type, cost});
      } else if (base_type(context, l.type) == base_type(context, r.type)) {
        bool universal = lc == DefinitionCode::UniversalInteger && integer.unit.is_some();
        pairs.push_back(Pair{universal ? integer : l.type, cost});
      } else {
        cost = saturating_add(cost, 1);
        if (lc == DefinitionCode::Integer && rc == DefinitionCode::UniversalInteger && r.convertible)
          pairs.push_back(Pair{l.type, cost});
        else if (lc == DefinitionCode::UniversalInteger && rc == DefinitionCode::Integer && l.convertible)
          pairs.push_back(Pair{r.type, cost});
      }
    }
  }
  std::optional<std::uint32_t> fewest;
  for (const Pair& pair : pairs)
    if (!fewest || pair.cost < *fewest) fewest = pair.cost;
  SmallList<EntityRef, 2> chosen;
  for (const Pair& pair : pairs) {
    if (pair.cost != *fewest) continue;
    bool present = false;
    for (EntityRef type : chosen)
      present = present || base_type(context, type) == base_type(context, pair.type);
    if (!present) chosen.push_back(pair.type);
  }
  if (chosen.size() == 1 && !unknown) {
    Expectation expectation = Expectation::value(chosen[0]);
    for (Tracer* bound : {left_tracer.get(), right_tracer.get()}) {
      bound->constrain(context, std::span(&expectation, 1));
      commit(context, *bound);
    }
    return chosen[0];
  }
  if (unknown) {
    Expectation any = Expectation::of(Expectation::Tag::Any);
    for (Tracer* bound : {left_tracer.get(), right_tracer.get()}) {
      bound->constrain(context, std::span(&any, 1));
      commit(context, *bound);
    }
    return EntityRef{};
  }
  if (chosen.size() > 1) {
    std::vector<EntityRef> types(chosen.begin(), chosen.end());
    visibility::report_ambiguous(context, context.node_span(range), types);
    return EntityRef{};
  }
  context.report_error(context.node_span(range), VhdlDiagnosticKind::NoMatchingOverload);
  return EntityRef{};
}

}  // namespace

EntityRef resolve_range(Context& context, NodeId range, EntityRef expected) {
  if (!range.is_some()) return EntityRef{};
  auto [entry, inserted] = context.resolved_ranges().emplace(range.value, EntityRef{});
  if (!inserted) return entry->second;
  const auto* explicit_range = context.current().node(range).get_if<vhdl_ast::ExplicitRange>();
  EntityRef type;
  if (context.kind(context.here(range)) == NodeKind::AttributeName) {
    Expectation expectation = Expectation::range(expected);
    InterpretationResult result = resolve_expression(context, range, std::span(&expectation, 1));
    if (result.tag == InterpretationResult::Tag::Range) type = result.entity;
  } else if (explicit_range == nullptr) {
    // Subtype indications and type marks are resolved as the constraints they are.
  } else if (expected.is_set()) {
    NodeId left = explicit_range->left;
    NodeId right = explicit_range->right;
    Expectation expectation = Expectation::value(expected);
    resolve_expression(context, left, std::span(&expectation, 1));
    resolve_expression(context, right, std::span(&expectation, 1));
    type = expected;
  } else {
    type = resolve_without_type(context, range, explicit_range->left, explicit_range->right);
  }
  context.resolved_ranges()[range.value] = type;
  return type;
}

}  // namespace vhdl_analyzer::resolve
