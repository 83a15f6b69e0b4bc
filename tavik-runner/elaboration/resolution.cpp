// Resolved signals.
#include "elaboration/resolution.h"

#include <algorithm>

#include "lowering/calls/subprograms.h"
#include "lowering/signals/resolution_wrappers.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> resolve_scalar_signals(Environment& environment) {
  lowering::LoweringContext& context = environment.lowering;
  struct Wrapper {
    EntityRef function;
    EntityRef subtype;
    std::uint32_t scope = 0;
    std::uint32_t id = 0;
  };
  std::vector<Wrapper> wrappers;
  for (const auto& [object, resolutions] : environment.resolutions) {
    const design::SignalOrigin& origin = environment.design.signal_origins[design::index_of(object)];
    EntityRef declaration = environment.declarations[origin.declaration];
    std::uint32_t scope = origin.scope;
    const design::SignalInfo& info = environment.design.signal(object);
    auto sources = [&](std::uint32_t leaf) {
      return environment.design.element(design::id_of(design::index_of(info.first) + leaf)).sources.size();
    };
    for (const WholeResolution& whole : resolutions.wholes)
      for (std::uint32_t j = whole.first; j < whole.first + whole.count; ++j)
        if (sources(j) > 1)
          return util::Err{context.not_supported(
              declaration, scope, "composite signals resolved as a whole with several sources")};
    for (const ResolvedLeaves& range : resolutions.ranges) {
      // A single value of the IEEE resolution resolves to itself.
      bool identity_of_one = lowering::signals::is_ieee_resolved(environment.store, range.resolution);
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
        environment.design.resolved_scalars[design::id_of(design::index_of(info.first) + j)] = {found->id,
                                                                                                scope};
      }
    }
  }
  return util::Unit{};
}

}  // namespace elaboration
