// Process waits and wake-up: timeouts, dynamic sensitivity, static watchers with wake guards, and the
// run of the ready lists.
#include "runtime/processes/waits.h"

#include "runtime/api/context.h"
#include "runtime/processes/wake_up.h"

namespace runtime::processes {
namespace {

using module::index_of;

void release_list(Kernel& kernel, SignalState& signal) {
  std::uint32_t list = signal.watch - 1;
  kernel.watcher_pool[list].clear();
  ++kernel.watcher_generation[list];
  kernel.watcher_free.push_back(list);
  signal.watch = 0;
  const auto index = static_cast<std::size_t>(&signal - kernel.signals.data());
  if (std::uint32_t driver = kernel.plain_driver[index]; driver != 0)
    kernel.drivers[driver - 1].refresh_plain(kernel.signals.data());
}

// EVENT: the signal is known to have an event in this cycle, which then needs no test.
template <bool EVENT = false>
[[gnu::always_inline]] inline bool literal_holds(const Kernel& kernel, std::uint32_t signal_id,
                                                 std::uint32_t table_id) {
  const SignalState& x = kernel.signals[index_of(signal_id)];
  const module::GuardTable& table = kernel.module->guard_tables[index_of(table_id)];
  std::uint64_t w = table.positions;
  std::uint64_t v = x.value;
  if (v >= w) return true;
  std::uint64_t position = v;
  if (EVENT || kernel.has_event(x)) {
    std::uint64_t l = x.last_value;
    if (l >= w) return true;
    position = v + (l + 1) * w;
  }
  TAVIK_ASSERT(position < 256, "a guard table position is below 256");
  return ((table.bits[position >> 6] >> (position & 63)) & 1) != 0;
}

// Lists the process on the dynamic watcher list of the signal (taking a list for a signal that has none) as
// the watcher of its sensitivity's `slot`; answers the entry of that slot.
Sensed list_watcher(Kernel& kernel, std::uint32_t process_id, std::uint32_t signal_id, std::uint32_t slot) {
  SignalState& signal = kernel.signals[index_of(signal_id)];
  if (signal.watch == 0) {
    // Its event has dynamic watchers to wake, which the plain cycle leaves to the general one.
    if (std::uint32_t driver = kernel.plain_driver[index_of(signal_id)]; driver != 0)
      kernel.drivers[driver - 1].target &= ~ScalarDriver::TARGET_PLAIN;
    if (!kernel.watcher_free.empty()) {
      signal.watch = kernel.watcher_free.back() + 1;
      kernel.watcher_free.pop_back();
    } else {
      kernel.watcher_pool.emplace_back();
      kernel.watcher_generation.push_back(0);
      signal.watch = static_cast<std::uint32_t>(kernel.watcher_pool.size());
    }
  }
  std::uint32_t list = signal.watch - 1;
  std::vector<Watcher>& watchers = kernel.watcher_pool[list];
  Sensed sensed{signal_id, list, kernel.watcher_generation[list],
                static_cast<std::uint32_t>(watchers.size())};
  watchers.push_back({process_id, slot});
  return sensed;
}

// Whether the entry still holds the process in its signal's list: a list released since (an event woke its
// watchers) is of another generation, or no longer the signal's.
bool still_listed(const Kernel& kernel, const Sensed& sensed) {
  const SignalState& signal = kernel.signals[index_of(sensed.signal_id)];
  return signal.watch == sensed.list + 1 && kernel.watcher_generation[sensed.list] == sensed.generation;
}

// A wait on the very signals of the process's last one (a procedure waiting in a loop) keeps the entries
// still listed and lists the process again only where the list was released: false, changing nothing, when
// the signals differ.
bool rearm_watchers(Kernel& kernel, std::uint32_t process_id, std::span<const std::uint32_t> signals) {
  ProcessWait& w = kernel.waits[index_of(process_id)];
  if (w.sensitivity.size() != signals.size()) return false;
  for (std::size_t i = 0; i < signals.size(); ++i)
    if (w.sensitivity[i].signal_id != signals[i]) return false;
  for (std::uint32_t slot = 0; slot < w.sensitivity.size(); ++slot) {
    Sensed& sensed = w.sensitivity[slot];
    if (!still_listed(kernel, sensed)) sensed = list_watcher(kernel, process_id, sensed.signal_id, slot);
  }
  return true;
}

}  // namespace

void add_watchers(Kernel& kernel, std::uint32_t process_id, std::span<const std::uint32_t> signals) {
  ProcessWait& w = kernel.waits[index_of(process_id)];
  for (std::uint32_t signal_id : signals) {
    auto slot = static_cast<std::uint32_t>(w.sensitivity.size());
    w.sensitivity.push_back(list_watcher(kernel, process_id, signal_id, slot));
  }
  w.sensed = static_cast<std::uint32_t>(w.sensitivity.size());
}

// Each sensitivity entry knows its place in the list it joined, so removal costs O(1) per signal: a list
// released since (another generation) no longer holds the process.
void remove_watchers(Kernel& kernel, std::uint32_t process_id) {
  ProcessWait& w = kernel.waits[index_of(process_id)];
  for (const Sensed& sensed : w.sensitivity) {
    SignalState& signal = kernel.signals[index_of(sensed.signal_id)];
    if (signal.watch == 0) continue;
    std::uint32_t list = signal.watch - 1;
    std::vector<Watcher>& watchers = kernel.watcher_pool[list];
    if (watchers.empty()) {
      release_list(kernel, signal);
      continue;
    }
    if (list != sensed.list || kernel.watcher_generation[list] != sensed.generation) continue;
    Watcher moved = watchers.back();
    watchers.pop_back();
    if (sensed.position < watchers.size()) {
      watchers[sensed.position] = moved;
      kernel.waits[index_of(moved.process_id)].sensitivity[moved.slot].position = sensed.position;
    }
    if (watchers.empty()) release_list(kernel, signal);
  }
  w.sensitivity.clear();
  w.sensed = 0;
}

namespace {

// Drops the timeouts of waits that ended otherwise: a wait that ends on an event leaves its timeout listed,
// and one far ahead (a watchdog's `for 1 sec`) would stay there, in every sort, until its time.
[[gnu::noinline]] void prune_timeouts(Kernel& kernel) {
  const ProcessWait* waits = kernel.waits.data();
  kernel.process_wakes.prune([waits](const TimedId& entry) {
    const ProcessWait& w = waits[index_of(entry.id)];
    return w.timeout_armed != 0 && w.timeout == entry.time;
  });
}

}  // namespace

void wait(Kernel& kernel, std::uint32_t process_id, std::uint32_t wait_id,
          std::span<const std::uint32_t> signals, bool timeout_armed, Time timeout) {
  ProcessWait& w = kernel.waits[index_of(process_id)];
  if (w.sensitivity.empty() || !rearm_watchers(kernel, process_id, signals)) {
    if (!w.sensitivity.empty()) remove_watchers(kernel, process_id);
    if (!signals.empty()) add_watchers(kernel, process_id, signals);
  }
  w.timeout_armed = timeout_armed ? 1 : 0;
  w.timeout = timeout;
  w.wait_id = wait_id;
  if (!timeout_armed) return;
  WakeList& timeouts = kernel.process_wakes;
  if (timeout == kernel.now) {
    if (timeouts.delta.empty()) kernel.set_rare(Kernel::RARE_DELTA_TIMEOUTS);
    timeouts.push_delta(process_id);
    return;
  }
  timeouts.push_time(timeout, process_id);
  if (timeouts.needs_prune()) [[unlikely]]
    prune_timeouts(kernel);
}

namespace {

// The guards of one or two literals, the usual ones (an edge of the triggering signal), in line.
[[gnu::always_inline]] inline bool simple_guard_holds(const Kernel& kernel, const module::GuardRecord& guard,
                                                      std::uint32_t signal_id) {
  if (literal_holds<true>(kernel, signal_id, guard.first_table)) return true;
  return guard.second != 0 && literal_holds(kernel, guard.second, guard.second_table);
}

}  // namespace

// Out of line, so that the loop of the static watchers keeps its registers.
[[gnu::noinline]] bool guard_holds(const Kernel& kernel, std::uint32_t guard_id, std::uint32_t signal_id) {
  const module::Module& m = *kernel.module;
  const module::GuardRecord& guard = m.guards[index_of(guard_id)];
  if (guard.first_table != 0) return simple_guard_holds(kernel, guard, signal_id);
  std::uint32_t disjunction = index_of(guard.second);
  for (std::uint32_t c = m.guard_disjunctions[disjunction]; c < m.guard_disjunctions[disjunction + 1]; ++c) {
    bool all = true;
    for (std::uint32_t l = m.guard_literals.begin(c); all && l < m.guard_literals.end(c); ++l) {
      const module::GuardLiteral& literal = m.guard_literals.items[l];
      all = literal_holds(kernel, literal.slot, literal.table);
    }
    if (all) return true;
  }
  return false;
}

void list_guard_runs(Kernel& kernel) {
  const std::vector<module::WatcherEntry>& entries = kernel.module->static_watchers.items;
  kernel.guard_runs.assign(entries.size(), {});
  for (const SignalState& s : kernel.signals) {
    if ((s.flags & SignalState::GUARDED_WATCHERS) == 0) continue;
    for (std::uint32_t k = s.watchers_begin; k < s.watchers_end;) {
      const std::uint32_t guard = entries[k].guard_id;
      std::uint32_t end = k;
      bool ready = true;
      for (; end < s.watchers_end && entries[end].guard_id == guard; ++end)
        ready = ready && kernel.static_watchers[end].wait->ready_list == &kernel.ready;
      kernel.guard_runs[k] = {guard, end, ready};
      k = end;
    }
  }
}

void expire_timeouts(Kernel& kernel) {
  WakeList& timeouts = kernel.process_wakes;
  auto expire = [&](std::uint32_t process_id) {
    std::uint32_t index = index_of(process_id);
    ProcessWait& w = kernel.waits[index];
    if (w.timeout_armed != 0 && w.timeout == kernel.now) wake(w, index);
  };
  if (!timeouts.delta.empty()) {
    do {
      std::uint32_t id = timeouts.delta.back();
      timeouts.delta.pop_back();
      expire(id);
    } while (!timeouts.delta.empty());
    kernel.clear_rare(Kernel::RARE_DELTA_TIMEOUTS);
  }
  timeouts.sort();
  while (!timeouts.time.empty() && timeouts.time.back().time == kernel.now) {
    std::uint32_t id = timeouts.time.back().id;
    timeouts.pop_time();
    expire(id);
  }
}

// A list that held watchers stays the signal's, emptied under a new generation: the processes it woke mostly
// wait on the signal again (a procedure waiting for each clock edge). An empty one, whose processes did not,
// is released.
void wake_dynamic(Kernel& kernel, SignalState& signal) {
  const std::uint32_t list = signal.watch - 1;
  std::vector<Watcher>& watchers = kernel.watcher_pool[list];
  if (watchers.empty()) {
    release_list(kernel, signal);
    return;
  }
  for (const Watcher& watcher : watchers) {
    std::uint32_t process_index = index_of(watcher.process_id);
    ProcessWait& w = kernel.waits[process_index];
    if (w.wait_id != 0) wake(w, process_index);
  }
  watchers.clear();
  ++kernel.watcher_generation[list];
}

void not_suspended(Kernel& kernel, ProcessOutcome outcome) {
  if (outcome == ProcessOutcome::Returned)
    util::fatal("in the current implementation, a process function never returns");
  if (outcome == ProcessOutcome::Failed && !kernel.status) kernel.end(RunStatus::Finished, 1);
}

void run_update_ready(Kernel& kernel) {
  IdList<std::uint32_t>& list = kernel.update_ready;
  if (list.empty()) return;
  const Executor& executor = kernel.executor;
  if (executor.run_listed != nullptr) {
    executor.run_listed(executor.self, kernel, list);
    return;
  }
  run_list(kernel, list, [&](std::uint32_t process_id) {
    return executor.enter_process(executor.self, kernel, process_id);
  });
}

void run_listed(Kernel& kernel, bool postponed) {
  IdList<std::uint32_t>& list = postponed ? kernel.postponed_ready : kernel.ready;
  const Executor& executor = kernel.executor;
  run_list(kernel, list, [&](std::uint32_t process_id) {
    return executor.enter_process(executor.self, kernel, process_id);
  });
}

}  // namespace runtime::processes
