// Resolved signals.
#include "elaboration/resolution.h"

#include <algorithm>

#include "elaboration/whole_port_sources.h"
#include "lowering/calls/subprograms.h"
#include "lowering/signals/guarded_signals.h"
#include "lowering/signals/resolution_wrappers.h"

namespace elaboration {

namespace {

// The leaves of a composite part resolved as a whole share one group whose sources are the rows of the
// resolution: the k-th source of every leaf belongs to the k-th row, since each process drives all the
// part's leaves and each port joins all of them.
util::Result<util::Unit, ElaborationError> join_whole(Environment& environment, design::SignalObjectId object,
                                                      const WholeResolution& whole, EntityRef declaration,
                                                      std::uint32_t scope, WholePortCheck& ports) {
  design::Design& design = environment.design;
  const design::SignalInfo& info = design.signal(object);
  std::vector<design::SignalId> leaves = design::leaf_ids(whole.first, whole.first + whole.count, info.first);
  if (leaves.empty()) return util::Unit{};
  if (std::optional<std::string_view> fault = ports.fault(design, leaves))
    return util::Err{environment.lowering.error_at(declaration, scope, std::string(*fault))};
  const auto& first = design.element(leaves.front()).sources;
  if (first.empty()) return util::Unit{};
  std::vector<design::SourceGroup> rows;
  for (const design::ResolutionSource& source : first)
    rows.push_back({source.kind == design::ResolutionSource::Kind::Driver ? design::SourceGroup::Kind::Drivers
                                                                          : design::SourceGroup::Kind::Ports,
                    {}});
  for (design::SignalId leaf : leaves) {
    const auto& sources = design.element(leaf).sources;
    bool same = sources.size() == rows.size();
    for (std::size_t k = 0; same && k < sources.size(); ++k)
      same = (sources[k].kind == design::ResolutionSource::Kind::Driver) ==
             (rows[k].kind == design::SourceGroup::Kind::Drivers);
    if (!same)
      return util::Err{environment.lowering.not_supported(
          declaration, scope, "composite signals resolved as a whole whose elements have other sources")};
    for (std::size_t k = 0; k < sources.size(); ++k) rows[k].ids.push_back(sources[k].id);
  }
  lowering::LoweringContext& context = environment.lowering;
  auto wrapper = lowering::signals::build_composite_wrapper(context, whole.resolution, whole.layout,
                                                            whole.count, scope, declaration);
  if (!wrapper) return util::Err{std::move(wrapper).error()};
  if (auto drained = lowering::calls::drain_pending(context, scope); !drained)
    return util::Err{std::move(drained).error()};
  std::uint32_t& slots = design.module->composite_activity_slots;
  TAVIK_ASSERT(slots < 0xFFFFFFFFu, "too many composite signals");
  bool keeps_value = lowering::signals::guarded_kind(environment.store, declaration) ==
                     lowering::signals::GuardedKind::Register;
  design.joined_groups.push_back(
      {std::move(leaves), std::move(rows), *wrapper, scope, design::id_of(slots++), keeps_value});
  design.resolved_composites[object].push_back({whole.first, whole.count});
  return util::Unit{};
}

}  // namespace

util::Result<util::Unit, ElaborationError> resolve_signals(Environment& environment) {
  lowering::LoweringContext& context = environment.lowering;
  struct Wrapper {
    EntityRef function;
    EntityRef subtype;
    std::uint32_t scope = 0;
    std::uint32_t id = 0;
  };
  std::vector<Wrapper> wrappers;
  WholePortCheck ports;
  // Resolved signals mostly share one resolution function: the answer for the last one is kept.
  EntityRef last_resolution;
  bool last_ieee = false;
  auto ieee_resolved = [&](EntityRef function) {
    if (function != last_resolution) {
      last_resolution = function;
      last_ieee = lowering::signals::is_ieee_resolved(environment.store, function);
    }
    return last_ieee;
  };
  for (std::size_t index = 0; index < environment.resolutions.size(); ++index) {
    design::SignalObjectId object = design::id_of(index);
    const SignalResolutions* resolved = environment.resolutions.find(object);
    if (resolved == nullptr) continue;
    const SignalResolutions& resolutions = *resolved;
    const design::SignalOrigin& origin = environment.design.signal_origins[design::index_of(object)];
    EntityRef declaration = environment.declarations[origin.declaration];
    std::uint32_t scope = origin.scope;
    const design::SignalInfo& info = environment.design.signal(object);
    auto sources = [&](std::uint32_t leaf) {
      return environment.design.element(design::id_of(design::index_of(info.first) + leaf)).sources.size();
    };
    for (const WholeResolution& whole : resolutions.wholes)
      if (auto joined = join_whole(environment, object, whole, declaration, scope, ports); !joined)
        return util::Err{std::move(joined).error()};
    for (const ResolvedLeaves& range : resolutions.ranges) {
      // A single value of the IEEE resolution resolves to itself; a guarded signal's drivers disconnect.
      lowering::signals::GuardedKind guarded =
          lowering::signals::guarded_kind(environment.store, declaration);
      bool identity_of_one =
          guarded == lowering::signals::GuardedKind::None && ieee_resolved(range.resolution);
      for (std::uint32_t j = range.first; j < range.first + range.count; ++j) {
        std::size_t count = sources(j);
        if (count == 0 || (count == 1 && identity_of_one)) continue;
        auto values =
            lowering::signals::resolution_index_values(context, range.resolution, declaration, scope);
        if (!values) return util::Err{std::move(values).error()};
        if (*values && **values < count)
          return util::Err{context.error_at(declaration, scope,
                                            "a resolved signal has " + std::to_string(count) +
                                                " sources, more than the " + std::to_string(**values) +
                                                " values of the index subtype of its resolution function's "
                                                "parameter")};
        auto found = std::find_if(wrappers.begin(), wrappers.end(), [&](const Wrapper& w) {
          return w.function == range.resolution && w.subtype == range.subtype && w.scope == scope;
        });
        if (found == wrappers.end()) {
          auto wrapper = lowering::signals::build_scalar_wrapper(context, range.resolution, range.subtype,
                                                                 scope, declaration);
          if (!wrapper) return util::Err{std::move(wrapper).error()};
          if (auto drained = lowering::calls::drain_pending(context, scope); !drained)
            return util::Err{std::move(drained).error()};
          wrappers.push_back({range.resolution, range.subtype, scope, *wrapper});
          found = wrappers.end() - 1;
        }
        environment.design.resolved_scalars.set(
            design::id_of(design::index_of(info.first) + j),
            {found->id, scope, guarded == lowering::signals::GuardedKind::Register});
      }
    }
  }
  return util::Unit{};
}

}  // namespace elaboration
