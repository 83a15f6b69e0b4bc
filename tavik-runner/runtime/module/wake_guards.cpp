// Installation of the wake-guard tables into the module, and the views of them that dumps and the kernel use.
#include "runtime/module/wake_guards.h"

#include <map>
#include <tuple>

namespace runtime::module {
namespace {

using RecordKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;

GuardRecord record_for(const Module& module, std::uint32_t signal_id, std::uint32_t d) {
  std::uint32_t index = index_of(d);
  const std::vector<std::uint32_t>& disjunctions = module.guard_disjunctions;
  TAVIK_ASSERT(index + 1 < disjunctions.size(), "a disjunction ID names a disjunction");
  std::uint32_t first = disjunctions[index];
  std::uint32_t end = disjunctions[index + 1];
  const ListTable<GuardLiteral>& conjunctions = module.guard_literals;
  auto single = [&](std::uint32_t c) -> const GuardLiteral* {
    return conjunctions.end(c) - conjunctions.begin(c) == 1 ? &conjunctions.items[conjunctions.begin(c)]
                                                            : nullptr;
  };
  if (end - first == 1) {
    if (const GuardLiteral* only = single(first); only && only->slot == signal_id)
      return {d, only->table, 0, 0};
  }
  if (end - first == 2) {
    const GuardLiteral* a = single(first);
    const GuardLiteral* b = single(first + 1);
    if (a && b && (a->slot == signal_id) != (b->slot == signal_id)) {
      const GuardLiteral* own = a->slot == signal_id ? a : b;
      const GuardLiteral* other = a->slot == signal_id ? b : a;
      return {d, own->table, other->slot, other->table};
    }
  }
  return {d, 0, d, 0};
}

// The wait guards grouped by process: those of process index p lie from `first[p]` to `first[p + 1]` of
// `guards`, in their order of the installation.
struct GuardsByProcess {
  std::vector<std::uint32_t> first;
  std::vector<ProcessWaitGuard> guards;

  GuardsByProcess(std::size_t processes, const std::vector<ProcessWaitGuard>& waits)
      : first(processes + 1, 0), guards(waits.size()) {
    for (const ProcessWaitGuard& wait : waits) {
      std::uint32_t p = index_of(wait.process);
      TAVIK_ASSERT(p < processes, "a wait guard names a process of the module");
      ++first[p + 1];
    }
    for (std::size_t p = 0; p < processes; ++p) first[p + 1] += first[p];
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (const ProcessWaitGuard& wait : waits) guards[next[index_of(wait.process)]++] = wait;
  }

  // The guard of the process's wait, the last given for it; none when it has none.
  const WaitGuard* find(std::uint32_t process, std::uint32_t wait) const {
    std::uint32_t p = index_of(process);
    if (p >= first.size() - 1) return nullptr;
    for (std::uint32_t k = first[p + 1]; k > first[p]; --k)
      if (guards[k - 1].wait == wait) return &guards[k - 1].guard;
    return nullptr;
  }
};

}  // namespace

void install_wake_guards(Module& module, GuardInstallation input) {
  module.guard_tables = std::move(input.tables);
  module.guard_literals.items = std::move(input.literals);
  module.guard_literals.offsets = std::move(input.conjunction_offsets);
  module.guard_disjunctions = std::move(input.disjunction_offsets);
  GuardsByProcess waits(module.processes.size(), input.waits);
  std::vector<GuardRecord> records;
  std::map<RecordKey, std::uint32_t> known;
  ListTable<WatcherEntry>& watchers = module.static_watchers;
  TAVIK_ASSERT(watchers.size() <= 0xFFFFFFFEu, "assertion failed: index < u32::MAX as usize");
  for (std::uint32_t s = 0; s < watchers.size(); ++s) {
    for (std::uint32_t k = watchers.begin(s); k < watchers.end(s); ++k) {
      WatcherEntry& entry = watchers.items[k];
      entry.guard_id = 0;
      const WaitGuard* found = waits.find(entry.process_id, entry.wait_id);
      if (found == nullptr || found->unguarded || found->disjunction == 0) continue;
      GuardRecord record = record_for(module, id_of(s), found->disjunction);
      // A simple form without a second signal matches on its first two words only.
      RecordKey key{record.disjunction, record.first_table, record.second,
                    record.first_table != 0 && record.second == 0 ? 0 : record.second_table};
      auto [at, inserted] = known.try_emplace(key, static_cast<std::uint32_t>(records.size()));
      if (inserted) {
        TAVIK_ASSERT(records.size() < 0xFFFFFFFFu, "assertion failed: index < u32::MAX as usize");
        records.push_back(record);
      }
      entry.guard_id = id_of(at->second);
    }
  }
  records.shrink_to_fit();
  module.guards = std::move(records);
}

GuardTableView guard_table_view(const Module& module, std::uint32_t disjunction_id) {
  std::uint32_t index = index_of(disjunction_id);
  TAVIK_ASSERT(index + 1 < module.guard_disjunctions.size(), "a disjunction ID names a disjunction");
  return {module.guard_literals.items, module.guard_literals.offsets, module.guard_disjunctions[index],
          module.guard_disjunctions[index + 1]};
}

std::span<const WatcherEntry> static_watchers_of(const Module& module, std::uint32_t signal_id) {
  std::uint32_t index = index_of(signal_id);
  TAVIK_ASSERT(index < module.static_watchers.size(), "a signal ID names a static watcher list");
  const ListTable<WatcherEntry>& table = module.static_watchers;
  return std::span<const WatcherEntry>(table.items)
      .subspan(table.begin(index), table.end(index) - table.begin(index));
}

}  // namespace runtime::module
