// The build-nets pass: unions of port-joined elements, 'DELAYED placement, net numbering and the tapes.
#include "design/build_nets.h"

#include <array>
#include <optional>
#include <span>

#include "design/counter_tally.h"
#include "design/net_order.h"
#include "runtime/module/direct_tapes.h"
#include "util/capacity.h"

namespace design::nets {

namespace {

// An unsupported placement of a 'DELAYED signal, located at its declaration when that has a location.
util::Err<ElaborationError> unsupported(const Design& design, const ElaborationReferences& references,
                                        SignalObjectId delayed, std::string message) {
  message = "unsupported VHDL feature: " + std::move(message);
  const SignalOrigin& origin = design.signal_origins[index_of(delayed)];
  if (references.declaration_location)
    if (auto position = references.declaration_location(origin.declaration))
      return util::Err(ElaborationError(runtime::module::LocatedError{
          design.module->location_text(*position), std::move(message), design.scope_path(origin.scope)}));
  return util::Err(ElaborationError(runtime::module::OtherError{std::move(message)}));
}

// The unresolved signal of an element named in an error at its declaration, when it has a name.
ElaborationError multiple_sources_error(const Design& design, const ElaborationReferences& references,
                                        SignalId element) {
  std::size_t wanted = index_of(element);
  for (std::size_t k = 0; k < design.signals.size(); ++k) {
    const SignalInfo& info = design.signals[k];
    std::size_t first = index_of(info.first);
    if (wanted < first || wanted - first >= info.count) continue;
    const SignalOrigin& origin = design.signal_origins[k];
    if (!references.signal_declaration) break;
    std::optional<NamedDeclaration> declaration = references.signal_declaration(origin.declaration);
    if (!declaration) break;
    return runtime::module::LocatedError{
        design.module->location_text(declaration->position),
        "unresolved signal \"" + declaration->name + "\" has more than one source",
        design.scope_path(origin.scope)};
  }
  return runtime::module::IllegalVhdl{"an unresolved signal has more than one source"};
}

ElaborationError tape_error(const Design& design, const ElaborationReferences& references, TapeError error) {
  if (error.multiple_sources != 0) return multiple_sources_error(design, references, error.multiple_sources);
  return runtime::module::OtherError{std::move(error.message)};
}

// Runs of the elements that `net_of` places, from one pass counting them and one placing them; one array
// for all nets, since most nets have one to three elements.
template <class NetOf>
NetRuns net_runs(std::size_t nets, std::span<const SignalId> elements, NetOf net_of) {
  NetRuns runs;
  runs.start.assign(nets + 1, 0);
  for (SignalId e : elements)
    if (std::optional<std::uint32_t> net = net_of(e)) ++runs.start[*net + 1];
  for (std::size_t n = 0; n < nets; ++n) runs.start[n + 1] += runs.start[n];
  runs.ids.resize(runs.start.back());
  std::vector<std::uint32_t> next(runs.start.begin(), runs.start.end() - 1);
  for (SignalId e : elements)
    if (std::optional<std::uint32_t> net = net_of(e)) runs.ids[next[*net]++] = e;
  return runs;
}

}  // namespace

util::Result<std::unique_ptr<NetPlan>, ElaborationError> plan_nets(Design& design,
                                                                   const ElaborationReferences& references) {
  // 1. The element list: the elements of every signal object, then those made for port associations.
  std::vector<SignalId> element_list;
  std::size_t listed = 0;
  for (const SignalInfo& info : design.signals) listed += info.count;
  for (const auto& list : design.association_elements) listed += list.size();
  element_list.reserve(listed);
  for (const SignalInfo& info : design.signals)
    for (std::uint32_t j = 0; j < info.count; ++j) element_list.push_back(id_of(index_of(info.first) + j));
  for (const auto& list : design.association_elements)
    element_list.insert(element_list.end(), list.begin(), list.end());

  // 2. Joins; a set is represented by its element of smallest index.
  Unions unions(design.elements.size());
  auto join = [&](SignalId a, SignalId b) { unions.join(index_of(a), index_of(b)); };
  for (SignalId e : element_list) {
    const SignalElement& element = design.element(e);
    if (const PortLink& link = design.port_link(element); link.state == PORT_ASSOCIATED) join(e, link.actual);
    // A port source associated with `e` as its actual joined `e` at its own link.
    for (const ResolutionSource& source : element.sources)
      if (source.kind == ResolutionSource::Kind::Port)
        if (const PortLink& formal = design.port_link(source.id);
            formal.state != PORT_ASSOCIATED || formal.actual != e)
          join(e, source.id);
  }
  for (const PortConversion& conversion : design.port_associations) {
    SignalId first = !conversion.formal_elements.empty()   ? conversion.formal_elements.front()
                     : !conversion.actual_elements.empty() ? conversion.actual_elements.front()
                                                           : 0;
    if (first == 0) continue;
    for (SignalId formal : conversion.formal_elements) join(formal, first);
    for (SignalId actual : conversion.actual_elements) join(actual, first);
  }
  for (const JoinedGroup& group : design.joined_groups)
    if (group.leaves.size() >= 2)
      for (SignalId leaf : group.leaves) join(leaf, group.leaves.front());
  IdMap<std::uint32_t> implicit_leaf;
  for (std::uint32_t r = 0; r < design.implicit_signals.size(); ++r) {
    const ImplicitSignal& implicit = design.implicit_signals[r];
    if (implicit.kind == ImplicitKind::Delayed) {
      for (SignalId prefix : implicit.prefix_leaves) join(prefix, implicit.prefix_leaves.front());
      continue;
    }
    SignalId first = design.signal(implicit.signal).first;
    for (SignalId prefix : implicit.prefix_leaves) join(first, prefix);
    implicit_leaf[first] = r;
  }
  auto root = [&](SignalId e) { return unions.representative(index_of(e)); };

  // 3. The roots in element-list order.
  std::vector<std::uint32_t> roots;
  roots.reserve(element_list.size());
  {
    std::vector<std::uint8_t> seen(design.elements.size(), 0);
    for (SignalId e : element_list) {
      std::uint32_t r = root(e);
      if (!seen[r]) {
        seen[r] = 1;
        roots.push_back(r);
      }
    }
  }

  // 4. and 5. A 'DELAYED signal's net follows the nets of its prefix.
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> delayed_edges;
  for (const ImplicitSignal& implicit : design.implicit_signals) {
    if (implicit.kind != ImplicitKind::Delayed) continue;
    const SignalInfo& signal = design.signal(implicit.signal);
    std::size_t n = std::min<std::size_t>(implicit.prefix_leaves.size(), signal.count);
    for (std::size_t j = 0; j < n; ++j) {
      std::uint32_t p = root(implicit.prefix_leaves[j]);
      std::uint32_t d = root(id_of(index_of(signal.first) + j));
      if (p == d)
        return unsupported(design, references, implicit.signal,
                           "'DELAYED on the net of its prefix, joined through port associations");
      delayed_edges[p].push_back(d);
    }
  }
  auto ordered = topological_order(roots, delayed_edges);
  if (!ordered) {
    SignalObjectId first_delayed = 0;
    for (const ImplicitSignal& implicit : design.implicit_signals)
      if (implicit.kind == ImplicitKind::Delayed && first_delayed == 0) first_delayed = implicit.signal;
    return unsupported(
        design, references, first_delayed,
        "'DELAYED signals whose nets form a cycle with the nets of their prefixes through port "
        "associations");
  }

  // 6. and 7. One net per root, in that order; every element and driver takes its root's net.
  auto& nets = design.module->nets;
  nets.clear();
  design.module->tapes = runtime::module::TapeStore{};
  std::vector<NetId> root_net(design.elements.size(), 0);
  nets.reserve(ordered->size());
  for (std::uint32_t r : *ordered) {
    runtime::module::check_table_room(nets.size());
    nets.emplace_back();
    root_net[r] = id_of(nets.size() - 1);
  }
  for (SignalId e : element_list) {
    NetId net = root_net[root(e)];
    TAVIK_ASSERT(net != 0, "no entry found for key");
    design.element(e).net = net;
  }
  for (auto& driver : design.module->drivers) driver.net_id = design.element(driver.signal_id).net;
  // The tables of the joins and the net order go before the net index and the runs are built, which would
  // otherwise add to them at a large design's peak.
  unions = Unions(0);
  util::release(roots);
  ordered.reset();
  util::release(root_net);

  // 8. The members of each net, in element-list order.
  auto member = [&](bool implicit) {
    return [&, implicit](SignalId e) -> std::optional<std::uint32_t> {
      // Most designs have no implicit signals: no hashing then.
      bool is_implicit = !implicit_leaf.empty() && implicit_leaf.contains(e);
      if (is_implicit != implicit) return std::nullopt;
      return index_of(design.element(e).net);
    };
  };
  NetRuns ordinary = net_runs(nets.size(), element_list, member(false));
  NetRuns implicit = implicit_leaf.empty() ? NetRuns{} : net_runs(nets.size(), element_list, member(true));
  util::release(element_list);
  IdMap<std::vector<std::uint32_t>> delayed;
  for (std::uint32_t r = 0; r < design.implicit_signals.size(); ++r) {
    const ImplicitSignal& signal = design.implicit_signals[r];
    if (signal.kind == ImplicitKind::Delayed && !signal.prefix_leaves.empty())
      delayed[index_of(design.element(signal.prefix_leaves.front()).net)].push_back(r);
  }
  auto plan =
      std::unique_ptr<NetPlan>(new NetPlan{build_net_index(design, std::move(implicit_leaf)),
                                           std::move(ordinary), std::move(implicit), std::move(delayed)});

  // 9. and 10. The tapes, net by net in net order, so that the first failure is reproducible: checked where
  // they could fail, and stored when they are installed.
  TapeScratch scratch;
  for (std::size_t n = 0; n < nets.size(); ++n) {
    auto net = static_cast<std::uint32_t>(n);
    std::span<const SignalId> ordinary_of = plan->ordinary.of(n);
    std::span<const SignalId> implicit_of = plan->implicit.of(n);
    std::span<const std::uint32_t> delayed_of = plan->delayed_of(net);
    if (!tape_may_fail(plan->index, ordinary_of, implicit_of, delayed_of)) continue;
    auto tape = build_tape(plan->index, scratch, ordinary_of, implicit_of, delayed_of);
    if (!tape) return util::Err(tape_error(design, references, std::move(tape).error()));
  }
  return plan;
}

std::uint64_t install_tapes(Design& design, const NetPlan& plan, const TapeFilter* filter, DirectForm direct,
                            const DirectFormFinder* finder) {
  TAVIK_ASSERT(finder == nullptr || direct == DirectForm::NameDriver,
               "only a net that names its driver can go without a built tape");
  auto& nets = design.module->nets;
  TapeScratch scratch;
  std::uint64_t built_instructions = 0;
  for (std::size_t n = 0; n < nets.size(); ++n) {
    TAVIK_ASSERT(nets[n].count == 0 && nets[n].direct_driver == 0, "a planned net has no tape stored");
    std::span<const SignalId> ordinary = plan.ordinary.of(n);
    std::span<const SignalId> implicit = plan.implicit.of(n);
    std::span<const std::uint32_t> delayed = plan.delayed_of(static_cast<std::uint32_t>(n));
    if (finder != nullptr && implicit.empty() && delayed.empty())
      if (std::uint32_t driver = finder->driver(finder->context, ordinary, built_instructions); driver != 0) {
        nets[n].direct_driver = driver;
        continue;
      }
    auto built = build_tape(plan.index, scratch, ordinary, implicit, delayed, filter);
    TAVIK_ASSERT(built.ok(), "the tape of a planned net builds as it did when it was planned");
    built_instructions += scratch.built;
    if (direct == DirectForm::NameDriver)
      if (std::uint32_t driver = runtime::module::direct_form_driver(*built); driver != 0) {
        nets[n].direct_driver = driver;
        continue;
      }
    design.module->tapes.place(nets[n], *built);
  }
  return built_instructions;
}

util::Status<ElaborationError> assign_nets(Design& design, const ElaborationReferences& references) {
  auto plan = plan_nets(design, references);
  if (!plan) return util::Err(std::move(plan).error());
  install_tapes(design, **plan);
  return util::Unit{};
}

namespace {

// Counts each size under the name of its bucket, the names in the order their first sizes come, as counting
// them one by one would.
template <std::size_t N, class BucketOf>
void count_buckets(Counters* counters, const std::array<std::string_view, N>& names,
                   std::span<const std::uint64_t> sizes, BucketOf bucket_of) {
  CounterTally tally(names);
  for (std::uint64_t size : sizes) tally.add(bucket_of(size), 1);
  tally.flush(counters);
}

}  // namespace

void net_statistics(const Design& design, Counters* counters) {
  if (counters == nullptr) return;
  const auto& nets = design.module->nets;
  count(counters, "elements", design.elements.size());
  count(counters, "drivers", design.module->drivers.size());
  count(counters, "nets", nets.size());
  std::vector<std::uint64_t> elements_of(nets.size(), 0);
  for (const SignalElement& element : design.elements)
    if (element.net != 0 && index_of(element.net) < nets.size()) ++elements_of[index_of(element.net)];
  static constexpr std::array<std::string_view, 5> ELEMENT_BUCKETS = {
      "nets-1-element", "nets-2-elements", "nets-3-to-4-elements", "nets-5-to-8-elements",
      "nets-over-8-elements"};
  count_buckets(counters, ELEMENT_BUCKETS, elements_of, [](std::uint64_t n) -> std::size_t {
    return n <= 1 ? 0 : n == 2 ? 1 : n <= 4 ? 2 : n <= 8 ? 3 : 4;
  });
  std::vector<std::uint64_t> drivers_of(nets.size(), 0);
  for (const auto& driver : design.module->drivers)
    if (driver.net_id != 0 && index_of(driver.net_id) < nets.size()) ++drivers_of[index_of(driver.net_id)];
  static constexpr std::array<std::string_view, 3> DRIVER_BUCKETS = {"nets-0-drivers", "nets-1-driver",
                                                                     "nets-over-1-driver"};
  count_buckets(counters, DRIVER_BUCKETS, drivers_of, [](std::uint64_t n) -> std::size_t {
    return n == 0 ? 0 : n == 1 ? 1 : 2;
  });
  count(counters, "instructions", 0);
  count(counters, "force-keys", design.force_keys.size());
  count(counters, "force-types", design.force_types.size());
  count(counters, "force-any", design.force_any ? 1 : 0);
}

}  // namespace design::nets
