// Slot installation: each slot takes its representative's initial value, net and watchers.
#include "design/install_slots.h"

namespace design::collapse {

void static_watchers(Design& design, const ElementClasses& classes, Counters* counters) {
  auto& module = *design.module;
  module.leaves.clear();
  module.leaves.reserve(classes.slot_count());
  module.static_watchers = {};
  module.static_watchers.offsets.reserve(classes.slot_count() + 1);
  std::uint64_t total = 0;
  std::vector<runtime::module::WatcherEntry> entries;
  for (SignalId representative : classes.class_representatives) {
    TAVIK_ASSERT(module.leaves.size() < 0xFFFFFFFFu, "assertion failed: index < u32::MAX as usize");
    const SignalElement& element = design.element(representative);
    module.leaves.push_back({element.initial, element.net, element.real});
    entries.clear();
    for (const ElementWatcher& watcher : element.watchers)
      entries.push_back({watcher.process, watcher.wait, watcher.guard});
    total += entries.size();
    TAVIK_ASSERT(total < (std::uint64_t{1} << 32), "fewer static watchers than 2^32");
    module.static_watchers.push_list(entries);
  }
  module.element_leaves = classes.slots;
  count(counters, "elements", design.elements.size());
  count(counters, "slots", classes.slot_count());
  count(counters, "static-watchers", total);
}

}  // namespace design::collapse
