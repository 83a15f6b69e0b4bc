// The tape builder: activity, driving and effective instructions of a net's elements in dependency order,
// then its kernel-updated implicit signals and the 'DELAYED drivers it schedules.
#include "design/net_tape.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <boost/unordered/unordered_flat_set.hpp>

#include "design/net_order.h"

namespace design::nets {

namespace net = runtime::module::net;
using runtime::module::CompositeSource;

namespace {

constexpr std::uint32_t NO_SCOPE = 0xFFFFFFFFu;
constexpr std::uint32_t UNPLACED = 0xFFFFFFFFu;

std::uint32_t origin_of(SignalId id) { return index_of(id); }

template <class T>
[[gnu::noinline]] const T* look_up(const IdMap<T>& map, std::uint32_t key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}
// Most of the index's maps are empty in most designs: no hashing then, nor a call.
template <class T>
const T* find_in(const IdMap<T>& map, std::uint32_t key) {
  return map.empty() ? nullptr : look_up(map, key);
}

util::Err<TapeError> fail(std::string message) { return util::Err(TapeError{std::move(message), 0}); }

struct TapeBuilder {
  const NetIndex& index;
  const Design& design;
  std::span<const SignalId> elements;
  std::vector<NetInstruction> tape;
  const TapeFilter* filter = nullptr;
  std::uint64_t built = 0;  // instructions emitted, dropped ones included

  const SignalElement& element(SignalId id) const { return design.element(id); }

  // Appends the instruction to the tape, unless the filter drops it.
  void emit(NetInstruction instruction) {
    auto place = static_cast<std::uint32_t>(built++);
    if (filter != nullptr && !filter->keep(filter->context, instruction, place)) return;
    tape.push_back(std::move(instruction));
  }

  // Activity of element e: its own sources, the formals of its side 0 conversion, its joined group.
  void element_activity(SignalId e) {
    net::SetActiveIf instruction{e, {}};
    for (const ResolutionSource& source : element(e).sources)
      instruction.sources.push_back({source.kind == ResolutionSource::Kind::Driver
                                         ? ActivitySource::Kind::Driver
                                         : ActivitySource::Kind::Element,
                                     source.id});
    if (const auto* conversion = find_in(index.formal_side_actuals, e))
      for (SignalId formal : design.port_associations[*conversion].formal_elements)
        instruction.sources.push_back({ActivitySource::Kind::Element, formal});
    if (const auto* group = find_in(index.composite_of_leaf, e))
      instruction.sources.push_back(
          {ActivitySource::Kind::Composite, design.joined_groups[*group].composite});
    emit(std::move(instruction));
  }

  net::CompositeSetActiveIf group_activity(std::uint32_t group) const {
    const JoinedGroup& joined = design.joined_groups[group];
    net::CompositeSetActiveIf instruction{joined.composite, {}};
    for (const SourceGroup& source : joined.sources)
      for (std::uint32_t id : source.ids)
        instruction.sources.push_back({source.kind == SourceGroup::Kind::Drivers
                                           ? ActivitySource::Kind::Driver
                                           : ActivitySource::Kind::Element,
                                       id});
    return instruction;
  }

  // The group from its leaves, and each leaf back from the group.
  void group_round_trip(std::uint32_t group) {
    const JoinedGroup& joined = design.joined_groups[group];
    net::CompositeSetActiveIf whole{joined.composite, {}};
    for (SignalId leaf : joined.leaves) whole.sources.push_back({ActivitySource::Kind::Element, leaf});
    emit(std::move(whole));
    for (SignalId leaf : joined.leaves)
      emit(net::SetActiveIf{leaf, {{ActivitySource::Kind::Composite, joined.composite}}});
  }

  // The activity of a formal from its conversion's actuals or from its actual.
  void formal_activity(SignalId e) {
    const std::uint32_t* conversion = find_in(index.actual_side_formals, e);
    if (conversion == nullptr) conversion = find_in(index.formal_side_formals, e);
    if (conversion != nullptr) {
      net::SetActiveIf instruction{e, {}};
      for (SignalId actual : design.port_associations[*conversion].actual_elements) {
        SignalId source = actual;
        if (element(actual).kind == ELEMENT_ASSOCIATION) {
          std::span<const SignalId> named_by = index.driven_by_port.of(actual);
          if (named_by.size() == 1) source = named_by.front();
        }
        instruction.sources.push_back({ActivitySource::Kind::Element, source});
      }
      emit(std::move(instruction));
      return;
    }
    const SignalElement& formal = element(e);
    if (const PortLink& link = design.port_link(formal); link.state == PORT_ASSOCIATED)
      emit(net::SetActiveIf{e, {{ActivitySource::Kind::Element, link.actual}}});
  }

  // A resolution instruction becomes a DelayedResolution when all its targets have 'DELAYED drivers.
  util::Result<NetInstruction, TapeError> delayed_wrapping(NetInstruction resolution,
                                                           std::span<const SignalId> targets) const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (SignalId target : targets)
      if (const auto* driver = find_in(index.delayed_drivers, target)) pairs.emplace_back(target, *driver);
    if (pairs.empty()) return resolution;
    if (pairs.size() != targets.size())
      return fail("a resolution covers leaves of 'DELAYED and other leaves");
    auto wrapped = std::make_unique<net::DelayedResolution>();
    wrapped->initial = std::move(pairs);
    wrapped->resolution = std::move(resolution);
    return NetInstruction(std::move(wrapped));
  }

  util::Status<TapeError> group_driving(std::uint32_t group) {
    const JoinedGroup& joined = design.joined_groups[group];
    TAVIK_ASSERT(!joined.leaves.empty(), "a joined group has leaves");
    auto instruction = std::make_unique<net::SetDrivingFromCompositeResolution>();
    instruction->target_ids = joined.leaves;
    instruction->scope_id = joined.scope;
    instruction->resolution_id = joined.resolution;
    for (const SourceGroup& source : joined.sources)
      instruction->sources.push_back({source.kind == SourceGroup::Kind::Drivers
                                          ? CompositeSource::Kind::Drivers
                                          : CompositeSource::Kind::Ports,
                                      source.ids});
    instruction->origin = origin_of(joined.leaves.front());
    instruction->keeps_value = joined.keeps_value;
    auto wrapped = delayed_wrapping(std::move(instruction), joined.leaves);
    if (!wrapped) return util::Err(std::move(wrapped).error());
    emit(std::move(*wrapped));
    return util::Unit{};
  }

  util::Status<TapeError> element_driving(SignalId e, boost::unordered_flat_set<SignalId>& handled,
                                          boost::unordered_flat_set<std::uint32_t>& emitted) {
    const SignalElement& target = element(e);
    if (const auto* conversion = find_in(index.formal_side_actuals, e)) {
      if (!target.sources.empty()) return util::Err(TapeError{MULTIPLE_SOURCES, e});
      if (emitted.insert(*conversion).second) {
        const PortConversion& record = design.port_associations[*conversion];
        TAVIK_ASSERT(!record.actual_elements.empty(), "a port conversion has actual elements");
        emit(std::make_unique<net::SetDrivingFromCompositeFormal>(
            net::SetDrivingFromCompositeFormal{record.actual_elements, record.formal_elements, record.scope,
                                               record.function, origin_of(record.actual_elements.front())}));
        handled.insert(record.actual_elements.begin(), record.actual_elements.end());
      }
      return util::Unit{};
    }
    if (const Resolution* resolved = design.resolved_scalars.find(e)) {
      auto instruction = std::make_unique<net::SetDrivingFromResolution>(net::SetDrivingFromResolution{
          e, resolved->scope, resolved->function, {}, origin_of(e), resolved->keeps_value});
      for (const ResolutionSource& source : target.sources) {
        if (source.kind == ResolutionSource::Kind::Port) {
          const PortLink& link = design.port_link(source.id);
          if (link.state != NOT_A_PORT && link.formal_function != 0)
            return fail("converted port source of a resolved signal has no formal-part leaf");
        }
        instruction->sources.push_back(source);
      }
      auto wrapped = delayed_wrapping(std::move(instruction), std::span<const SignalId>(&e, 1));
      if (!wrapped) return util::Err(std::move(wrapped).error());
      emit(std::move(*wrapped));
      return util::Unit{};
    }
    if (target.sources.size() > 1) return util::Err(TapeError{MULTIPLE_SOURCES, e});
    if (target.sources.empty()) {
      emit(net::SetDrivingFromDefault{e, target.initial});
      return util::Unit{};
    }
    const ResolutionSource& source = target.sources.front();
    if (source.kind == ResolutionSource::Kind::Driver) {
      emit(net::SetDrivingFromDriver{e, source.id});
      return util::Unit{};
    }
    const PortLink& link = design.port_link(source.id);
    bool converted = link.state != NOT_A_PORT && link.formal_function != 0;
    emit(net::SetDrivingFromFormal{e, source.id, converted ? link.formal_scope : NO_SCOPE,
                                   converted ? link.formal_function : 0, origin_of(e)});
    return util::Unit{};
  }

  // The effective values of the formals of a side 1 conversion, from its actuals.
  void composite_actual(std::uint32_t conversion) {
    const PortConversion& record = design.port_associations[conversion];
    emit(std::make_unique<net::SetEffectiveFromCompositeActual>(
        net::SetEffectiveFromCompositeActual{record.formal_elements, record.actual_elements, record.scope,
                                             record.function, origin_of(record.formal_elements.front())}));
  }

  util::Status<TapeError> effective(SignalId e) {
    const SignalElement& target = element(e);
    if (target.kind == ELEMENT_ASSOCIATION) return util::Unit{};
    const PortLink& link = design.port_link(target);
    bool reads_actual = link.mode == PortMode::In || link.mode == PortMode::Inout;
    switch (link.state) {
      case NOT_A_PORT:
      case PORT_IMPLICIT:
        break;
      case PORT_ASSOCIATED:
        if (reads_actual) {
          bool converted = link.actual_function != 0;
          emit(net::SetEffectiveFromActual{e, link.actual, converted ? link.actual_scope : NO_SCOPE,
                                           link.actual_function, origin_of(e)});
          return util::Unit{};
        }
        break;
      case PORT_CONVERTED:
        if (reads_actual) return fail("converted formal leaf has no actual-part conversion");
        break;
      case PORT_OPEN:
        if (link.mode == PortMode::In) {
          emit(net::SetEffectiveFromDefault{e, target.initial});
          return util::Unit{};
        }
        break;
      default:
        TAVIK_ASSERT(false, "a port state is 0 to 3 or no port");
    }
    emit(net::SetEffectiveFromDriving{e});
    return util::Unit{};
  }
};

// The tape of a net of one element outside joined groups and without implicit signals: the instructions that
// the steps below give such a net, in their order, without the orderings that one node does not need.
util::Status<TapeError> single_element_tape(const NetIndex& index, TapeBuilder& builder, SignalId e) {
  builder.element_activity(e);
  builder.formal_activity(e);
  boost::unordered_flat_set<SignalId> handled;
  boost::unordered_flat_set<std::uint32_t> emitted;
  if (auto status = builder.element_driving(e, handled, emitted); !status) return status;
  if (const auto* conversion = find_in(index.actual_side_formals, e)) {
    builder.composite_actual(*conversion);
    return util::Unit{};
  }
  return builder.effective(e);
}

// Dense positions of a node list keyed by element id.
IdMap<std::uint32_t> positions_of(std::span<const SignalId> ids) {
  IdMap<std::uint32_t> positions;
  positions.reserve(ids.size());
  for (std::uint32_t k = 0; k < ids.size(); ++k) positions.emplace(ids[k], k);
  return positions;
}

}  // namespace

NetIndex build_net_index(const Design& design, IdMap<std::uint32_t> implicit_index) {
  NetIndex index{design, std::move(implicit_index), {}, {}, {}, {}, {}, {}, {}, {}, {}};
  TAVIK_ASSERT(design.elements.size() < 0xFFFFFFFFu, "assertion failed: index < u32::MAX as usize");
  for (std::uint32_t k = 0; k < design.port_associations.size(); ++k) {
    const PortConversion& conversion = design.port_associations[k];
    if (conversion.side == 0) {
      for (SignalId actual : conversion.actual_elements) index.formal_side_actuals[actual] = k;
      for (SignalId formal : conversion.formal_elements) index.formal_side_formals[formal] = k;
    } else {
      for (SignalId formal : conversion.formal_elements) index.actual_side_formals[formal] = k;
      for (SignalId actual : conversion.actual_elements) index.actual_side_actuals[actual].push_back(k);
    }
  }
  for (const ImplicitSignal& implicit : design.implicit_signals) {
    if (implicit.kind != ImplicitKind::Delayed) continue;
    for (DriverId driver : implicit.drivers)
      index.delayed_drivers[design.module->drivers[index_of(driver)].signal_id] = driver;
  }
  for (std::uint32_t g = 0; g < design.joined_groups.size(); ++g) {
    const JoinedGroup& group = design.joined_groups[g];
    for (SignalId leaf : group.leaves) index.composite_of_leaf[leaf] = g;
    for (const SourceGroup& source : group.sources)
      if (source.kind == SourceGroup::Kind::Ports)
        for (SignalId port : source.ids) index.composites_of_port[port].push_back(g);
  }
  // Each element's entries for both lists: counted first, then placed in element order.
  auto each_entry = [&](auto&& driven_by_port, auto&& fed_formals) {
    for (std::size_t k = 0; k < design.elements.size(); ++k) {
      const SignalElement& element = design.elements[k];
      SignalId id = id_of(k);
      for (const ResolutionSource& source : element.sources)
        if (source.kind == ResolutionSource::Kind::Port) driven_by_port(source.id, id);
      const PortLink& link = design.port_link(element);
      if (link.state == PORT_ASSOCIATED && (link.mode == PortMode::In || link.mode == PortMode::Inout))
        fed_formals(link.actual, id);
    }
  };
  std::size_t count = design.elements.size();
  index.driven_by_port.first.assign(count + 1, 0);
  index.fed_formals.first.assign(count + 1, 0);
  auto counter = [count](ElementLists& lists) {
    return [&lists, count](SignalId key, SignalId) {
      std::size_t i = index_of(key);
      TAVIK_ASSERT(i < count, "a port source or actual is an element of the design");
      ++lists.first[i + 1];
    };
  };
  each_entry(counter(index.driven_by_port), counter(index.fed_formals));
  auto prepare = [count](ElementLists& lists) {
    for (std::size_t i = 0; i < count; ++i) lists.first[i + 1] += lists.first[i];
    lists.items.resize(lists.first[count]);
  };
  prepare(index.driven_by_port);
  prepare(index.fed_formals);
  // Each list's start moves past the items placed in it, ending where the next list starts; one shift puts
  // the starts back, with no second table of positions.
  auto placer = [](ElementLists& lists) {
    return [&lists](SignalId key, SignalId id) { lists.items[lists.first[index_of(key)]++] = id; };
  };
  each_entry(placer(index.driven_by_port), placer(index.fed_formals));
  auto restore = [count](ElementLists& lists) {
    for (std::size_t i = count; i > 0; --i) lists.first[i] = lists.first[i - 1];
    lists.first[0] = 0;
  };
  restore(index.driven_by_port);
  restore(index.fed_formals);
  return index;
}

util::Result<std::span<NetInstruction>, TapeError> build_tape(const NetIndex& index, TapeScratch& scratch,
                                                              std::span<const SignalId> elements,
                                                              std::span<const SignalId> implicit,
                                                              std::span<const std::uint32_t> delayed,
                                                              const TapeFilter* filter) {
  const Design& design = index.design;
  scratch.tape.clear();
  TapeBuilder builder{index, design, elements, std::move(scratch.tape), filter};
  // The tape's storage and count go back to the scratch on every way out.
  struct KeepTape {
    TapeScratch& scratch;
    TapeBuilder& builder;
    ~KeepTape() {
      scratch.tape = std::move(builder.tape);
      scratch.built = builder.built;
    }
  } keep_tape{scratch, builder};
  if (elements.size() == 1 && implicit.empty() && delayed.empty() &&
      find_in(index.composite_of_leaf, elements.front()) == nullptr) {
    builder.tape.reserve(4);
    if (auto status = single_element_tape(index, builder, elements.front()); !status)
      return util::Err(std::move(status).error());
    return std::span<NetInstruction>(builder.tape);
  }

  // Step 1: the formals fed by implicit signals, and the conversions they may not take part in.
  boost::unordered_flat_set<SignalId> fed_by_implicit;
  if (!implicit.empty()) {
    std::vector<SignalId> work(implicit.begin(), implicit.end());
    while (!work.empty()) {
      SignalId next = work.back();
      work.pop_back();
      for (SignalId formal : index.fed_formals.of(next))
        if (fed_by_implicit.insert(formal).second) work.push_back(formal);
    }
    auto in_side_1 = [&](SignalId id) {
      return index.actual_side_formals.contains(id) || index.actual_side_actuals.contains(id);
    };
    if (std::any_of(implicit.begin(), implicit.end(), in_side_1) ||
        std::any_of(fed_by_implicit.begin(), fed_by_implicit.end(), in_side_1))
      return fail("implicit signals as actuals of a conversion with a composite");
  }

  // Step 2: activity order over the elements and their joined groups.
  // Each element's first position in the net, cleared again on every way out.
  std::vector<std::uint32_t>& positions = scratch.positions;
  if (positions.size() < design.elements.size()) positions.resize(design.elements.size(), UNPLACED);
  struct ClearPositions {
    std::vector<std::uint32_t>& positions;
    std::span<const SignalId> elements;
    ~ClearPositions() {
      for (SignalId e : elements) positions[index_of(e)] = UNPLACED;
    }
  } clear_positions{positions, elements};
  for (std::uint32_t k = 0; k < elements.size(); ++k)
    if (positions[index_of(elements[k])] == UNPLACED) positions[index_of(elements[k])] = k;
  auto position_of = [&](SignalId e) -> const std::uint32_t* {
    std::size_t i = index_of(e);
    return i < positions.size() && positions[i] != UNPLACED ? &positions[i] : nullptr;
  };
  std::vector<std::uint32_t> groups;
  for (SignalId e : elements)
    if (const auto* group = find_in(index.composite_of_leaf, e)) groups.push_back(*group);
  std::sort(groups.begin(), groups.end());
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  std::size_t node_count = elements.size() + groups.size();
  // An element mostly takes an activity, a driving and an effective instruction, a formal one more. A filter
  // may drop most of them: its tape grows as it keeps them.
  if (filter == nullptr) builder.tape.reserve(4 * node_count + implicit.size() + delayed.size());
  auto group_node = [&](std::uint32_t group) {
    return static_cast<std::uint32_t>(
        elements.size() + (std::lower_bound(groups.begin(), groups.end(), group) - groups.begin()));
  };
  // The lists of earlier nets keep their storage: only the first node_count of them are this net's. A single
  // node is its own order, whatever its edges: most nets are one element.
  std::vector<std::vector<std::uint32_t>>& successors = scratch.successors;
  if (successors.size() < node_count) successors.resize(node_count);
  for (std::size_t k = 0; k < node_count; ++k) successors[k].clear();
  std::vector<std::uint32_t>& activity_order = scratch.activity_order;
  if (node_count <= 1) activity_order.assign(node_count, 0);
  auto add_element_successor = [&](std::uint32_t from, SignalId to) {
    if (const auto* at = position_of(to)) successors[from].push_back(*at);
  };
  for (std::uint32_t k = 0; node_count > 1 && k < elements.size(); ++k) {
    SignalId e = elements[k];
    for (SignalId other : index.driven_by_port.of(e)) add_element_successor(k, other);
    if (const auto* conversion = find_in(index.formal_side_formals, e))
      for (SignalId actual : design.port_associations[*conversion].actual_elements)
        add_element_successor(k, actual);
    if (const auto* port_groups = find_in(index.composites_of_port, e))
      for (std::uint32_t group : *port_groups)
        if (std::binary_search(groups.begin(), groups.end(), group))
          successors[k].push_back(group_node(group));
  }
  for (std::uint32_t g = 0; g < groups.size(); ++g)
    for (SignalId leaf : design.joined_groups[groups[g]].leaves)
      add_element_successor(static_cast<std::uint32_t>(elements.size() + g), leaf);
  if (node_count > 1 &&
      !topological_order_into(std::span(successors.data(), node_count), scratch.ordering, activity_order)) {
    activity_order.resize(node_count);
    for (std::uint32_t k = 0; k < node_count; ++k) activity_order[k] = k;
  }

  // Step 3: effective order; the formals fed by implicit signals follow their implicit signals later.
  std::vector<std::vector<std::uint32_t>>& feeds = scratch.feeds;
  if (feeds.size() < elements.size()) feeds.resize(elements.size());
  for (std::size_t k = 0; k < elements.size(); ++k) feeds[k].clear();
  for (std::uint32_t k = 0; elements.size() > 1 && k < elements.size(); ++k) {
    SignalId e = elements[k];
    for (SignalId formal : index.fed_formals.of(e))
      if (const auto* at = position_of(formal)) feeds[k].push_back(*at);
    if (const auto* conversions = find_in(index.actual_side_actuals, e))
      for (std::uint32_t conversion : *conversions)
        for (SignalId formal : design.port_associations[conversion].formal_elements)
          if (const auto* at = position_of(formal)) feeds[k].push_back(*at);
  }
  std::vector<SignalId>& effective_list = scratch.effective_list;
  effective_list.resize(elements.size());
  std::size_t effective_count = 0;
  const std::vector<std::uint32_t>& effective_order = scratch.effective_order;
  bool effective_ordered =
      elements.size() > 1 && topological_order_into(std::span(feeds.data(), elements.size()),
                                                    scratch.ordering, scratch.effective_order);
  for (std::uint32_t k = 0; k < elements.size(); ++k) {
    SignalId e = effective_ordered ? elements[effective_order[k]] : elements[k];
    if (fed_by_implicit.empty() || !fed_by_implicit.contains(e)) effective_list[effective_count++] = e;
  }
  effective_list.resize(effective_count);

  // Step 4: the activity section. Each repetition lets activity cross one more joined group (from a leaf
  // to the group and back) and one more formal fed by its actual, so it is repeated as often as the
  // heaviest chain needs: the heaviest path through the components of the activity graph with those
  // edges added, a component weighing its number of groups, plus one; never more than there are groups.
  std::uint64_t rounds = 0;
  if (!groups.empty()) {
    std::vector<std::vector<std::uint32_t>> chains(
        successors.begin(), successors.begin() + static_cast<std::ptrdiff_t>(node_count));
    std::vector<std::uint32_t> weights(node_count, 0);
    auto add_edge = [&](SignalId from, std::uint32_t to) {
      if (const auto* at = position_of(from)) chains[*at].push_back(to);
    };
    for (std::uint32_t g = 0; g < groups.size(); ++g) {
      auto node = static_cast<std::uint32_t>(elements.size() + g);
      weights[node] = 1;
      for (SignalId leaf : design.joined_groups[groups[g]].leaves) add_edge(leaf, node);
    }
    for (std::uint32_t k = 0; k < elements.size(); ++k) {
      SignalId e = elements[k];
      const std::uint32_t* conversion = find_in(index.actual_side_formals, e);
      if (conversion == nullptr) conversion = find_in(index.formal_side_formals, e);
      if (conversion != nullptr) {
        for (SignalId actual : design.port_associations[*conversion].actual_elements) {
          add_edge(actual, k);
          for (SignalId other : index.driven_by_port.of(actual)) add_edge(other, k);
        }
      } else if (design.port_link(e).state == PORT_ASSOCIATED) {
        add_edge(design.port_link(e).actual, k);
      }
    }
    rounds = std::min<std::uint64_t>(groups.size(), heaviest_component_path(chains, weights) + 1);
  }
  auto element_nodes_activity = [&] {
    for (std::uint32_t node : activity_order)
      if (node < elements.size()) builder.element_activity(elements[node]);
  };
  for (std::uint32_t node : activity_order) {
    if (node < elements.size())
      builder.element_activity(elements[node]);
    else
      builder.emit(builder.group_activity(groups[node - elements.size()]));
  }
  for (SignalId e : effective_list) builder.formal_activity(e);
  for (std::uint64_t round = 0; round < rounds; ++round) {
    for (std::uint32_t group : groups) builder.group_round_trip(group);
    element_nodes_activity();
    for (SignalId e : effective_list) builder.formal_activity(e);
  }

  // Step 5: driving values in activity order.
  {
    boost::unordered_flat_set<SignalId> handled;
    boost::unordered_flat_set<std::uint32_t> emitted;
    for (std::uint32_t node : activity_order) {
      if (node >= elements.size()) {
        std::uint32_t group = groups[node - elements.size()];
        if (auto status = builder.group_driving(group); !status) return util::Err(std::move(status).error());
        const auto& leaves = design.joined_groups[group].leaves;
        handled.insert(leaves.begin(), leaves.end());
        continue;
      }
      SignalId e = elements[node];
      // Only groups and conversions hand elements over: no hashing in most nets.
      if (!handled.empty() && handled.contains(e)) continue;
      if (auto status = builder.element_driving(e, handled, emitted); !status)
        return util::Err(std::move(status).error());
    }
  }

  // Step 6: effective values.
  {
    boost::unordered_flat_set<SignalId> handled;
    boost::unordered_flat_set<std::uint32_t> emitted;
    for (SignalId e : effective_list) {
      if (!handled.empty() && handled.contains(e)) continue;
      if (const auto* conversion = find_in(index.actual_side_formals, e)) {
        if (emitted.insert(*conversion).second) {
          builder.composite_actual(*conversion);
          const PortConversion& record = design.port_associations[*conversion];
          handled.insert(record.formal_elements.begin(), record.formal_elements.end());
        }
        continue;
      }
      if (auto status = builder.effective(e); !status) return util::Err(std::move(status).error());
    }
  }

  // Step 7: implicit signals, 'DELAYED drivers and the formals that implicit signals feed.
  if (implicit.empty() && delayed.empty()) return std::span<NetInstruction>(builder.tape);
  std::vector<SignalId> fed(fed_by_implicit.begin(), fed_by_implicit.end());
  std::sort(fed.begin(), fed.end(), std::greater<>());  // increasing element index
  std::size_t implicit_nodes = implicit.size() + delayed.size() + fed.size();
  IdMap<std::uint32_t> implicit_position = positions_of(implicit);
  IdMap<std::uint32_t> fed_position;
  for (std::uint32_t k = 0; k < fed.size(); ++k)
    fed_position.emplace(fed[k], static_cast<std::uint32_t>(implicit.size() + delayed.size() + k));
  std::vector<std::vector<std::uint32_t>> implicit_successors(implicit_nodes);
  auto depend_on = [&](std::uint32_t node, SignalId dependency) {
    if (const auto* at = find_in(implicit_position, dependency))
      implicit_successors[*at].push_back(node);
    else if (const auto* fed_at = find_in(fed_position, dependency))
      implicit_successors[*fed_at].push_back(node);
  };
  auto record_of = [&](SignalId id) -> const ImplicitSignal& {
    const auto* record = find_in(index.implicit_index, id);
    TAVIK_ASSERT(record != nullptr, "no entry found for key");
    return design.implicit_signals[*record];
  };
  for (std::uint32_t k = 0; k < implicit.size(); ++k)
    for (SignalId leaf : record_of(implicit[k]).prefix_leaves) depend_on(k, leaf);
  for (std::uint32_t k = 0; k < delayed.size(); ++k)
    for (SignalId leaf : design.implicit_signals[delayed[k]].prefix_leaves)
      depend_on(static_cast<std::uint32_t>(implicit.size() + k), leaf);
  for (std::uint32_t k = 0; k < fed.size(); ++k) {
    const PortLink& link = design.port_link(fed[k]);
    if (link.state != PORT_ASSOCIATED)
      return fail("a formal fed by an implicit signal is not associated with a signal");
    depend_on(static_cast<std::uint32_t>(implicit.size() + delayed.size() + k), link.actual);
  }
  auto implicit_order = topological_order_dense(implicit_successors);
  if (!implicit_order) return fail("the implicit signals of a net depend on each other in a cycle");
  for (std::uint32_t node : *implicit_order) {
    if (node < implicit.size()) {
      SignalId target = implicit[node];
      const ImplicitSignal& record = record_of(target);
      switch (record.kind) {
        case ImplicitKind::Transaction:
          builder.emit(net::TransactionToggle{target, record.prefix_leaves});
          break;
        case ImplicitKind::Stable:
        case ImplicitKind::Quiet:
          if (record.drivers.size() != 1) return fail("'STABLE or 'QUIET does not have one kernel driver");
          builder.emit(std::make_unique<net::ImplicitTimeout>(
              net::ImplicitTimeout{target, record.prefix_leaves, record.drivers.front(), record.parameter,
                                   record.kind == ImplicitKind::Stable ? runtime::module::Gate::Event
                                                                       : runtime::module::Gate::Active}));
          break;
        case ImplicitKind::Delayed:
        default:
          return fail("'DELAYED is not a kernel-updated implicit signal");
      }
    } else if (node < implicit.size() + delayed.size()) {
      const ImplicitSignal& record = design.implicit_signals[delayed[node - implicit.size()]];
      builder.emit(std::make_unique<net::ScheduleDelayed>(
          net::ScheduleDelayed{record.prefix_leaves, record.drivers, record.parameter}));
    } else {
      SignalId formal = fed[node - implicit.size() - delayed.size()];
      builder.emit(
          net::SetActiveIf{formal, {{ActivitySource::Kind::Element, design.port_link(formal).actual}}});
      if (const auto* group = find_in(index.composite_of_leaf, formal)) builder.group_round_trip(*group);
      if (auto status = builder.effective(formal); !status) return util::Err(std::move(status).error());
    }
  }
  return std::span<NetInstruction>(builder.tape);
}

bool tape_may_fail(const NetIndex& index, std::span<const SignalId> elements,
                   std::span<const SignalId> implicit, std::span<const std::uint32_t> delayed) {
  if (!implicit.empty() || !delayed.empty() || !index.delayed_drivers.empty()) return true;
  const Design& design = index.design;
  for (SignalId e : elements) {
    const SignalElement& element = design.element(e);
    if (design.port_link(element).state == PORT_CONVERTED || element.sources.size() > 1) return true;
    if (element.sources.empty()) continue;
    if (!index.formal_side_actuals.empty() && index.formal_side_actuals.contains(e)) return true;
    const ResolutionSource& source = element.sources.front();
    if (source.kind != ResolutionSource::Kind::Port) continue;
    const PortLink& link = design.port_link(source.id);
    if (link.state != NOT_A_PORT && link.formal_function != 0) return true;
  }
  return false;
}

}  // namespace design::nets
