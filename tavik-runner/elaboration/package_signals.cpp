// Signals of package instances reached through generic packages.
#include "elaboration/package_signals.h"

#include "elaboration/saved_signals.h"
#include "runtime/module/scope_entries.h"

namespace elaboration {

PackageSignalEntries::PackageSignalEntries(Environment& environment, std::uint32_t scope,
                                           const std::vector<PackageSignal>& signals)
    : environment_(environment) {
  auto& instances = environment.module.instance_scopes;
  for (const PackageSignal& signal : signals) {
    auto slot = environment.lowering.signals.find(signal.actual);
    auto object = environment.signal_objects.find(signal.actual);
    TAVIK_ASSERT(slot != environment.lowering.signals.end() && object != environment.signal_objects.end(),
                 "a signal of a package instance given to a generic package is elaborated");
    lowering::SignalSlot bound = slot->second;
    // A signal of the global tables is read there; any other's entry lies in the table of the region that
    // declared the instance.
    if (runtime::module::is_instance_local(bound.scoped_id)) {
      const auto& declaring = instances[runtime::module::index_of(object->second.scope)].signals;
      TAVIK_ASSERT(~bound.scoped_id < declaring.size(),
                   "a signal of a package instance of a design entity has an entry in its region's table");
      runtime::module::IdArrayEntry entry = declaring[~bound.scoped_id];
      auto& table = instances[runtime::module::index_of(scope)].signals;
      bound.scoped_id = ~static_cast<std::uint32_t>(table.size());
      table.push_back(entry);
    }
    SignalObject bound_object = object->second;
    saved_.push_back(save_signal(environment, signal.formal));
    environment.lowering.signals[signal.formal] = bound;
    environment.signal_objects[signal.formal] = bound_object;
  }
}

PackageSignalEntries::~PackageSignalEntries() {
  for (auto entry = saved_.rbegin(); entry != saved_.rend(); ++entry)
    restore_signal(environment_, *entry, true);
}

}  // namespace elaboration
