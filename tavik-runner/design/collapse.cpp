// Pinned elements, element classes and the collapsing of plain port associations into shared slots.
#include "design/collapse.h"

#include <array>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "design/element_layouts.h"
#include "design/layouts.h"
#include "mir/optimize/events.h"
#include "util/capacity.h"

namespace design::collapse {

namespace {

void pin_signal(const Design& design, SignalObjectId signal, std::vector<std::uint8_t>& pinned) {
  const SignalInfo& info = design.signal(signal);
  for (std::uint32_t j = 0; j < info.count; ++j) pinned[index_of(info.first) + j] = 1;
}

enum class JoinState : std::uint8_t { Unvisited, InProgress, Joined, Rejected };

// Rejection reasons, in counter order.
enum Reason : std::uint8_t {
  NotPlain,
  RejectedPinned,
  ResolvedComposite,
  Implicit,
  Subtype,
  Sources,
  NeedsResolution,
  Effective
};
constexpr std::array<const char*, 8> REASON_COUNTERS = {"not-plain",  "rejected-pinned", "resolved-composite",
                                                        "implicit",   "subtype",         "sources",
                                                        "resolution", "effective"};

struct Collapse {
  const Design& design;
  const std::vector<std::uint8_t>& pinned;
  boost::unordered_flat_set<SignalId> resolved;     // leaves of resolved composites
  boost::unordered_flat_set<SignalId> implicit;     // elements carrying an implicit signal's value
  boost::unordered_flat_set<SignalId> association;  // elements made for or converted by port associations
  std::vector<std::uint64_t> layouts;
  std::vector<JoinState> state;
  std::uint64_t decided = 0;
  std::uint64_t joined = 0;
  std::array<std::uint64_t, 8> rejected{};

  // The last containment asked: the leaves of one port map mostly ask the same pair of layouts in turn.
  struct Containment {
    std::uint64_t outer = 0;
    std::uint64_t inner = 0;
    bool contains = false;
  };
  mutable Containment last_containment;

  const SignalElement& element(SignalId id) const { return design.element(id); }

  // Most designs leave these sets empty: the test of emptiness stays inline, the look-up does not.
  static bool holds(const boost::unordered_flat_set<SignalId>& set, SignalId id) {
    return !set.empty() && contains(set, id);
  }
  [[gnu::noinline]] static bool contains(const boost::unordered_flat_set<SignalId>& set, SignalId id) {
    return set.contains(id);
  }

  bool layout_contains(std::uint64_t outer, std::uint64_t inner) const {
    if (last_containment.outer != outer || last_containment.inner != inner)
      last_containment = {outer, inner, layouts::layout_contains(*design.module, outer, inner)};
    return last_containment.contains;
  }

  bool subtypes_allow(SignalId a, SignalId d, PortMode mode) const {
    std::uint64_t formal = layouts[index_of(a)];
    if ((formal & COMPOSITE_LEAF) == 0) return true;
    formal &= ~COMPOSITE_LEAF;
    std::uint64_t actual = layouts[index_of(d)] & ~COMPOSITE_LEAF;
    if (formal == 0 || actual == 0) return false;
    switch (mode) {
      case PortMode::In:
        return layout_contains(formal, actual);
      case PortMode::Inout:
        return layout_contains(formal, actual) && layout_contains(actual, formal);
      case PortMode::Out:
      case PortMode::Buffer:
        return layout_contains(actual, formal);
    }
    return false;
  }

  // The outcome of the rules for one formal: joined, rejected with a reason, or waiting on the join of
  // its actual (an inout port whose own effective value decides).
  struct Step {
    enum Kind : std::uint8_t { Join, Reject, Depends } kind = Join;
    Reason reason = NotPlain;
  };

  Step rules(SignalId a) const {
    const SignalElement& formal = element(a);
    const PortLink& link = design.port_link(formal);
    SignalId d = link.actual;
    if (link.state != PORT_ASSOCIATED || d == 0 || formal.kind != ELEMENT_DECLARED ||
        link.formal_function != 0 || link.actual_function != 0 || holds(association, a))
      return {Step::Reject, NotPlain};
    if (pinned[index_of(a)] || pinned[index_of(d)]) return {Step::Reject, RejectedPinned};
    if (holds(resolved, a) || holds(resolved, d)) return {Step::Reject, ResolvedComposite};
    if (holds(implicit, a) || holds(implicit, d)) return {Step::Reject, Implicit};
    if (!subtypes_allow(a, d, link.mode)) return {Step::Reject, Subtype};
    if (link.mode == PortMode::In)
      return formal.sources.empty() ? Step{Step::Join, NotPlain} : Step{Step::Reject, Sources};
    const SignalElement& actual = element(d);
    if (actual.sources.size() != 1 || actual.sources.front().kind != ResolutionSource::Kind::Port ||
        actual.sources.front().id != a)
      return {Step::Reject, Sources};
    if (!design.resolved_port_associations.empty() && design.resolved_port_associations.contains({d, a}))
      return {Step::Reject, NeedsResolution};
    const PortLink& own = design.port_link(actual);
    if (own.state == NOT_A_PORT) return {Step::Join, NotPlain};
    switch (own.mode) {
      case PortMode::In:
        return own.state == PORT_IMPLICIT ? Step{Step::Join, NotPlain} : Step{Step::Reject, Effective};
      case PortMode::Inout:
        if (own.state == PORT_ASSOCIATED) return {Step::Depends, NotPlain};
        if (own.state == PORT_CONVERTED) return {Step::Reject, Effective};
        return {Step::Join, NotPlain};
      case PortMode::Out:
      case PortMode::Buffer:
        return {Step::Join, NotPlain};
    }
    return {Step::Reject, Effective};
  }

  void settle(SignalId a, bool yes, Reason reason) {
    ++decided;
    if (yes) {
      ++joined;
      state[index_of(a)] = JoinState::Joined;
    } else {
      ++rejected[reason];
      state[index_of(a)] = JoinState::Rejected;
    }
  }

  // Decides the join of a formal; a chain of inout ports is followed iteratively, then settled backwards.
  bool decide(SignalId a) {
    std::vector<SignalId> chain;
    bool answer = false;
    while (true) {
      JoinState s = state[index_of(a)];
      if (s != JoinState::Unvisited) {
        answer = s == JoinState::Joined;
        break;
      }
      state[index_of(a)] = JoinState::InProgress;
      Step step = rules(a);
      if (step.kind == Step::Depends) {
        chain.push_back(a);
        a = design.port_link(a).actual;
        continue;
      }
      settle(a, step.kind == Step::Join, step.reason);
      answer = step.kind == Step::Join;
      break;
    }
    while (!chain.empty()) {
      settle(chain.back(), answer, Effective);
      chain.pop_back();
    }
    return answer;
  }
};

}  // namespace

std::vector<std::uint64_t> element_layouts(const Design& design, std::size_t element_count) {
  std::vector<std::uint64_t> layouts(element_count, 0);
  for_each_element_layout(design, [&](std::size_t k, std::uint64_t layout, bool composite_leaf) {
    TAVIK_ASSERT((layout & COMPOSITE_LEAF) == 0, "a layout address leaves its top bit clear");
    layouts[k] = composite_leaf ? layout | COMPOSITE_LEAF : layout;
  });
  return layouts;
}

std::vector<std::uint8_t> pin_elements(const Design& design, const ElaborationReferences& references,
                                       std::size_t element_count) {
  std::vector<std::uint8_t> pinned(element_count, 0);
  std::vector<std::uint8_t> all(element_count, 1);
  if (design.force_any) return all;
  if (design.force_keys.empty() && design.force_types.empty()) return pinned;
  boost::unordered_flat_set<DeclarationKey, PairHash> handled;
  for (const DeclarationKey& key : design.instances.declaration_order) {
    std::array<std::optional<DeclarationKey>, 2> tested{key, std::nullopt};
    if (auto alias = design.activity_aliases.find(key.first); alias != design.activity_aliases.end())
      tested[1] = DeclarationKey{alias->second, 0};
    for (const auto& pair : tested) {
      if (!pair || !design.force_keys.contains(*pair)) continue;
      handled.insert(*pair);
      for (SignalObjectId signal : design.instances.signals_by_declaration.at(key))
        pin_signal(design, signal, pinned);
    }
  }
  boost::unordered_flat_set<std::uint32_t> forced_types(design.force_types.begin(), design.force_types.end());
  for (const DeclarationKey& key : design.force_keys) {
    if (handled.contains(key)) continue;
    std::optional<std::vector<std::uint32_t>> types;
    if (references.declaration_type_keys) types = references.declaration_type_keys(key.first);
    if (!types) {
      optimize::events::emit({optimize::events::Level::Warn,
                              "tavik_runner::opt",
                              "the type of a forced signal is unknown: every signal is treated as forced",
                              {{"declaration", std::to_string(key.first)}}});
      return all;
    }
    forced_types.insert(types->begin(), types->end());
  }
  if (forced_types.empty()) return pinned;
  boost::unordered_flat_map<std::uint32_t, bool> declaration_forced;
  for (std::size_t k = 0; k < design.signal_origins.size(); ++k) {
    std::uint32_t declaration = design.signal_origins[k].declaration;
    auto [entry, inserted] = declaration_forced.try_emplace(declaration, false);
    if (inserted && references.declaration_type_keys) {
      if (auto types = references.declaration_type_keys(declaration))
        for (std::uint32_t type : *types) entry->second = entry->second || forced_types.contains(type);
    }
    if (entry->second) pin_signal(design, id_of(k), pinned);
  }
  return pinned;
}

ElementClasses build_classes(std::vector<SignalId> representatives, std::vector<std::uint8_t> pinned,
                             std::size_t roots) {
  ElementClasses classes;
  std::size_t n = representatives.size();
  classes.slots.assign(n, 0);
  classes.class_representatives.reserve(roots);
  for (std::size_t i = 0; i < n; ++i) {
    if (representatives[i] != id_of(i)) continue;
    classes.slots[i] = id_of(classes.class_representatives.size());
    classes.class_representatives.push_back(id_of(i));
  }
  for (std::size_t i = 0; i < n; ++i) {
    SignalId slot = classes.slots[index_of(representatives[i])];
    TAVIK_ASSERT(slot != 0, "a representative is its own representative");
    classes.slots[i] = slot;
  }
  TAVIK_ASSERT(classes.class_representatives.size() == roots, "the count of roots is the count of classes");
  classes.representatives = std::move(representatives);
  classes.pinned = std::move(pinned);
  return classes;
}

ElementClasses identity_classes(std::vector<std::uint8_t> pinned) {
  // Each element its own class, in element order: the three tables are the same.
  ElementClasses classes;
  classes.representatives.resize(pinned.size());
  for (std::size_t i = 0; i < pinned.size(); ++i) classes.representatives[i] = id_of(i);
  classes.slots = classes.representatives;
  classes.class_representatives = classes.representatives;
  classes.pinned = std::move(pinned);
  return classes;
}

ElementClasses collapse_ports(const Design& design, std::vector<std::uint8_t> pinned, Counters* counters) {
  std::size_t n = design.elements.size();
  Collapse collapse{design, pinned, {}, {}, {}, {}, {}};
  for (const auto& [signal, ranges] : design.resolved_composites) {
    const SignalInfo& info = design.signal(signal);
    for (const ResolvedRange& range : ranges)
      for (std::uint32_t j = 0; j < range.count; ++j)
        collapse.resolved.insert(id_of(index_of(info.first) + range.first + j));
  }
  std::vector<SignalId> work;
  for (const ImplicitSignal& implicit : design.implicit_signals) {
    if (implicit.kind == ImplicitKind::Delayed) continue;
    const SignalInfo& info = design.signal(implicit.signal);
    for (std::uint32_t j = 0; j < info.count; ++j) {
      SignalId e = id_of(index_of(info.first) + j);
      if (collapse.implicit.insert(e).second) work.push_back(e);
    }
  }
  // The in and inout formals of each actual, listed only when implicit values have formals to reach.
  boost::unordered_flat_map<SignalId, std::vector<SignalId>> followers;
  if (!work.empty())
    for (std::size_t i = 0; i < n; ++i) {
      const PortLink& link = design.port_link(design.elements[i]);
      if (link.state == PORT_ASSOCIATED && (link.mode == PortMode::In || link.mode == PortMode::Inout))
        followers[link.actual].push_back(id_of(i));
    }
  while (!work.empty()) {
    SignalId x = work.back();
    work.pop_back();
    if (auto found = followers.find(x); found != followers.end())
      for (SignalId y : found->second)
        if (collapse.implicit.insert(y).second) work.push_back(y);
  }
  for (const auto& list : design.association_elements) collapse.association.insert(list.begin(), list.end());
  // A formal converted as a whole keeps values of its own.
  for (const PortConversion& conversion : design.port_associations)
    collapse.association.insert(conversion.formal_elements.begin(), conversion.formal_elements.end());
  collapse.layouts = element_layouts(design, n);
  collapse.state.assign(n, JoinState::Unvisited);

  // The elements not joined to their actuals are the roots of the classes.
  std::vector<SignalId> parent(n, 0);
  std::size_t roots = n;
  for (std::size_t i = 0; i < n; ++i) {
    const PortLink& link = design.port_link(design.elements[i]);
    if (link.state != PORT_ASSOCIATED || link.actual == 0) continue;
    if (collapse.decide(id_of(i))) {
      parent[i] = link.actual;
      --roots;
    }
  }
  // The per-element tables of the decisions go before those of the classes are made.
  util::release(collapse.layouts);
  util::release(collapse.state);
  // Each parent becomes the representative of its element's class, which a root is of its own.
  std::vector<std::uint32_t> path;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t at = static_cast<std::uint32_t>(i);
    path.clear();
    while (parent[at] != 0 && parent[at] != id_of(at)) {
      TAVIK_ASSERT(path.size() < n, "joined port associations form no cycle");
      path.push_back(at);
      at = index_of(parent[at]);
    }
    for (std::uint32_t k : path) parent[k] = id_of(at);
    parent[at] = id_of(at);
  }
  count(counters, "associations", collapse.decided);
  count(counters, "joined", collapse.joined);
  for (std::size_t r = 0; r < REASON_COUNTERS.size(); ++r)
    count(counters, REASON_COUNTERS[r], collapse.rejected[r]);
  return build_classes(std::move(parent), std::move(pinned), roots);
}

}  // namespace design::collapse
