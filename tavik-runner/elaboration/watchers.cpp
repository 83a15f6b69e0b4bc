// Static watchers of processes.
#include "elaboration/watchers.h"

#include <algorithm>

#include "elaboration/driven_leaves.h"
#include "elaboration/external_names.h"
#include "elaboration/implicit_signals.h"
#include "elaboration/user_errors.h"
#include "lowering/environment/names.h"

namespace elaboration {

namespace {

// The entity that a name of a wait denotes through aliases; for an alias of an implicit signal, the
// attribute name, which each scope binds to the signal it elaborates for it.
EntityRef watched_entity(environment::NodeStore& store, EntityRef name) {
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  EntityRef attribute = aliased_implicit_signal(store, target);
  return attribute.is_set() ? attribute : target;
}

// The signal object that a name of a wait denotes; none when it is not bound.
const SignalObject* watched_object(Environment& environment, EntityRef name) {
  EntityRef target = watched_entity(environment.store, name);
  auto object = environment.signal_objects.find(target);
  return object == environment.signal_objects.end() ? nullptr : &object->second;
}

// Appends the leaves of the signal object that a wait on the name watches.
void add_watched(Environment& environment, std::uint32_t scope, EntityRef name, const SignalObject& object,
                 std::vector<design::SignalId>& watched) {
  design::SignalInfo info = environment.design.signal(object.object);
  // A name whose indexes elaboration cannot evaluate (they read a port's bounds, say) waits on the
  // whole signal, its longest prefix that is surely static.
  auto named = driven_leaves(environment, scope, name, info.count);
  LeafSpan leaves = named ? *named : LeafSpan{0, info.count};
  for (std::uint32_t j = leaves.first; j < leaves.first + leaves.count && j < info.count; ++j)
    watched.push_back(runtime::module::id_of(runtime::module::index_of(info.first) + j));
}

}  // namespace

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
      const SignalObject* object = watched_object(environment, name);
      if (object != nullptr) {
        add_watched(environment, scope, name, *object, watched);
        continue;
      }
      EntityRef target = watched_entity(store, name);
      if (!environment.lowering.late_external_signals.contains(target))
        return util::Err{environment.lowering.not_supported(name, scope, "waits on signals of this kind")};
      environment.external_names.late_watches[{scope, target}].push_back({name, process_id, wait.site.value});
    }
    std::sort(watched.begin(), watched.end());
    watched.erase(std::unique(watched.begin(), watched.end()), watched.end());
    for (design::SignalId element : watched)
      environment.design.element(element).watchers.push_back({process_id, wait.site.value, 0});
  }
  return util::Unit{};
}

util::Result<util::Unit, ElaborationError> watch_late(Environment& environment, std::uint32_t scope,
                                                      const LateWatch& watch) {
  const SignalObject* object = watched_object(environment, watch.name);
  if (object == nullptr) return util::Err{internal_error("a bound external name has no signal object")};
  std::vector<design::SignalId> watched;
  add_watched(environment, scope, watch.name, *object, watched);
  design::ElementWatcher watcher{watch.process, watch.site, 0};
  for (design::SignalId element : watched) {
    auto& watchers = environment.design.element(element).watchers;
    // Another name of the same wait may watch the element already.
    if (std::find(watchers.begin(), watchers.end(), watcher) == watchers.end()) watchers.push_back(watcher);
  }
  return util::Unit{};
}

}  // namespace elaboration
