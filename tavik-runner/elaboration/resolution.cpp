// Resolved scalar signals.
#include "elaboration/resolution.h"

#include <algorithm>

#include "lowering/calls/subprograms.h"
#include "lowering/signals/resolution_wrappers.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> resolve_scalar_signals(Environment& environment) {
  // Every signal object of a resolved declaration, in each instance that elaborated it: the bindings by
  // declaration hold only the last one.
  std::vector<std::pair<design::SignalObjectId, EntityRef>> resolved;
  for (std::size_t k = 0; k < environment.design.signal_origins.size(); ++k) {
    EntityRef declaration = environment.declarations[environment.design.signal_origins[k].declaration];
    auto signal = environment.signal_objects.find(declaration);
    if (signal != environment.signal_objects.end() && signal->second.resolution.is_set())
      resolved.emplace_back(design::id_of(k), declaration);
  }
  std::sort(resolved.begin(), resolved.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  lowering::LoweringContext& context = environment.lowering;
  struct Wrapper {
    EntityRef function;
    EntityRef subtype;
    std::uint32_t scope = 0;
    std::uint32_t id = 0;
  };
  std::vector<Wrapper> wrappers;
  for (const auto& [object, declaration] : resolved) {
    SignalObject signal = environment.signal_objects.at(declaration);
    signal.scope = environment.design.signal_origins[design::index_of(object)].scope;
    const design::SignalInfo& info = environment.design.signal(object);
    // A single value of the IEEE resolution resolves to itself.
    bool identity_of_one = lowering::signals::is_ieee_resolved(environment.store, signal.resolution);
    for (std::uint32_t j = 0; j < info.count; ++j) {
      design::SignalId element = design::id_of(design::index_of(info.first) + j);
      std::size_t sources = environment.design.element(element).sources.size();
      if (sources == 0 || (sources == 1 && identity_of_one)) continue;
      auto values =
          lowering::signals::resolution_index_values(context, signal.resolution, declaration, signal.scope);
      if (!values) return util::Err{std::move(values).error()};
      if (*values && **values < sources)
        return util::Err{context.error_at(declaration, signal.scope,
                                          "a resolved signal has " + std::to_string(sources) +
                                              " sources, more than the " + std::to_string(**values) +
                                              " values of the index subtype of its resolution function's "
                                              "parameter")};
      auto found = std::find_if(wrappers.begin(), wrappers.end(), [&](const Wrapper& w) {
        return w.function == signal.resolution && w.subtype == signal.subtype && w.scope == signal.scope;
      });
      if (found == wrappers.end()) {
        auto wrapper = lowering::signals::build_scalar_wrapper(context, signal.resolution, signal.subtype,
                                                               signal.scope, declaration);
        if (!wrapper) return util::Err{std::move(wrapper).error()};
        if (auto drained = lowering::calls::drain_pending(context, signal.scope); !drained)
          return util::Err{std::move(drained).error()};
        wrappers.push_back({signal.resolution, signal.subtype, signal.scope, *wrapper});
        found = wrappers.end() - 1;
      }
      environment.design.resolved_scalars[element] = {found->id, signal.scope};
    }
  }
  return util::Unit{};
}

}  // namespace elaboration
