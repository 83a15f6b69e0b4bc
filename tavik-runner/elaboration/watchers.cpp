// Static watchers of processes.
#include "elaboration/watchers.h"

#include <algorithm>

#include "elaboration/driven_leaves.h"
#include "lowering/environment/names.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> register_watchers(Environment& environment, std::uint32_t scope,
                                                             std::uint32_t process_id,
                                                             std::uint32_t function) {
  auto waits = environment.lowering.static_waits.find(function);
  if (waits == environment.lowering.static_waits.end()) return util::Unit{};
  environment::NodeStore& store = environment.store;
  std::vector<design::SignalId> watched;
  for (const lowering::StaticWait& wait : waits->second) {
    watched.clear();
    for (EntityRef name : wait.names) {
      EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
      auto object = environment.signal_objects.find(target);
      if (object == environment.signal_objects.end())
        return util::Err{environment.lowering.not_supported(name, scope, "waits on signals of this kind")};
      design::SignalInfo info = environment.design.signal(object->second.object);
      auto leaves = driven_leaves(environment, scope, name, info.count);
      if (!leaves) return util::Err{std::move(leaves).error()};
      for (std::uint32_t j = leaves->first; j < leaves->first + leaves->count && j < info.count; ++j)
        watched.push_back(runtime::module::id_of(runtime::module::index_of(info.first) + j));
    }
    std::sort(watched.begin(), watched.end());
    watched.erase(std::unique(watched.begin(), watched.end()), watched.end());
    for (design::SignalId element : watched)
      environment.design.element(element).watchers.push_back({process_id, wait.site.value, 0});
  }
  return util::Unit{};
}

}  // namespace elaboration
