// The wake-up of a cycle, in line in the kernel's cycle: the timeouts due now, then the static and dynamic
// watchers of the signals with an event.
#pragma once

#include <cstdint>

#include "runtime/kernel.h"
#include "runtime/processes/waits.h"

namespace runtime::processes {

// A process is listed at most once, and only while it is not waiting: the ready lists, which the kernel
// makes with room for every process, always have room.
[[gnu::always_inline]] inline void wake(ProcessWait& w, std::uint32_t process_index) {
  w.wait_id = 0;
  w.timeout_armed = 0;
  w.ready_list->push_unchecked(module::id_of(process_index));
}

// The static watchers of a signal with an event whose wait they are at, on a list without guards. No entry's
// wait is 0, which a process that waits for nothing holds.
[[gnu::always_inline]] inline void wake_static(const StaticWatcher* entry, const StaticWatcher* end) {
  for (; entry != end; ++entry) {
    ProcessWait& w = *entry->wait;
    if (w.wait_id != entry->wait_id) continue;
    w.wait_id = 0;
    w.timeout_armed = 0;
    w.ready_list->push_unchecked(entry->process_id);
  }
}

// wake_static over the entries of a signal flagged as statically watched, which are never none.
[[gnu::always_inline]] inline void wake_static_some(const StaticWatcher* entry, const StaticWatcher* end) {
  if (entry == end) __builtin_unreachable();
  wake_static(entry, end);
}

// wake_static over the entries of a signal flagged with READY_WATCHERS into `ready`, the kernel's ready list:
// one list, whose words the walk keeps in registers. The ID of the first process it listed, 0 for none (no
// process ID is 0), so that a caller that found the list empty has its first entry in a register.
[[gnu::always_inline]] inline std::uint32_t wake_static_ready(IdList<std::uint32_t>& ready,
                                                              const StaticWatcher* entry,
                                                              const StaticWatcher* end) {
  if (entry == end) __builtin_unreachable();
  std::uint32_t* listed = ready.data();
  std::uint64_t count = ready.size();
  std::uint32_t first = 0;
  for (; entry != end; ++entry) {
    ProcessWait& w = *entry->wait;
    if (w.wait_id != entry->wait_id) continue;
    w.wait_id = 0;
    w.timeout_armed = 0;
    const std::uint32_t id = entry->process_id;
    first = first == 0 ? id : first;
    listed[count++] = id;
  }
  ready.set_length(count);
  return first;
}

// The same on a list with guards, `runs` holding its runs of entries with one guard (0 always holds). A run's
// guard is read once, as no value changes during the wake-up, and only when some process of the run is at
// the run's wait (a process with several waits on the signal has an entry for each): the processes from the
// first such one on wake when it holds, and none of the run when it fails.
[[gnu::always_inline]] inline void wake_guarded(Kernel& kernel, const StaticWatcher* watchers,
                                                const GuardRun* runs, std::uint32_t begin, std::uint32_t end,
                                                std::uint32_t signal_id) {
  for (std::uint32_t k = begin; k != end;) {
    const GuardRun run = runs[k];
    const StaticWatcher* entry = watchers + k;
    const StaticWatcher* run_end = watchers + run.end;
    k = run.end;
    while (entry != run_end && entry->wait->wait_id != entry->wait_id) ++entry;
    if (entry == run_end || (run.guard_id != 0 && !guard_holds(kernel, run.guard_id, signal_id))) continue;
    if (run.ready)
      wake_static_ready(kernel.ready, entry, run_end);
    else
      wake_static(entry, run_end);
  }
}

// The processes in the dynamic watcher list of a signal with an event, which is emptied; out of line, as
// most watchers are static.
[[gnu::noinline]] void wake_dynamic(Kernel& kernel, SignalState& signal);

// Wakes the watchers of each signal with an event and empties the list of those signals.
[[gnu::always_inline]] inline void wake_watchers(Kernel& kernel) {
  const StaticWatcher* static_watchers = kernel.static_watchers.data();
  // Neither the guards nor the dynamic wake resize these tables.
  const GuardRun* guard_runs = kernel.guard_runs.data();
  SignalState* signals = kernel.signals.data();
  for (std::uint32_t signal_id : kernel.signals_with_event) {
    std::uint32_t signal_index = module::index_of(signal_id);
    SignalState& signal = signals[signal_index];
    // An empty range for a signal that no process has in a static watcher list.
    if ((signal.flags & SignalState::GUARDED_WATCHERS) != 0) [[unlikely]]
      wake_guarded(kernel, static_watchers, guard_runs, signal.watchers_begin, signal.watchers_end,
                   signal_id);
    else
      wake_static(static_watchers + signal.watchers_begin, static_watchers + signal.watchers_end);
    if (signal.watch != 0) [[unlikely]]
      wake_dynamic(kernel, signal);
  }
  kernel.signals_with_event.clear();
}

// The processes whose timeout is now, when one may be: most cycles have none due.
[[gnu::always_inline]] inline void wake_timeouts(Kernel& kernel) {
  const WakeList& timeouts = kernel.process_wakes;
  if (!timeouts.delta.empty() ||
      (!timeouts.time.empty() && (timeouts.dirty || timeouts.time.back().time == kernel.now)))
    expire_timeouts(kernel);
}
// The same in a cycle that advances time, whose delta list is empty: in line, as the time of a clock that
// waits comes from its timeout.
[[gnu::always_inline]] inline void wake_timed_timeouts(Kernel& kernel) {
  WakeList& timeouts = kernel.process_wakes;
  if (timeouts.time.empty()) return;
  timeouts.sort();
  const Time now = kernel.now;
  while (!timeouts.time.empty() && timeouts.time.back().time == now) {
    std::uint32_t index = module::index_of(timeouts.time.back().id);
    timeouts.pop_sorted();
    ProcessWait& w = kernel.waits[index];
    // An entry whose process woke otherwise, or waits again, is stale.
    if (w.timeout_armed != 0 && w.timeout == now) wake(w, index);
  }
}
// The same in a delta cycle, when no time-list entry is at the current time (a timeout at the current time
// goes to the delta list, and those at a time all expire in its first cycle).
[[gnu::always_inline]] inline void wake_delta_timeouts(Kernel& kernel) {
  if (!kernel.process_wakes.delta.empty()) expire_timeouts(kernel);
}

// The watchers of the signals with an event listed, when one is: those of unwatched signals list none.
[[gnu::always_inline]] inline void wake_listed(Kernel& kernel) {
  if (!kernel.signals_with_event.empty()) wake_watchers(kernel);
}

// The timeouts, then the watchers.
[[gnu::always_inline]] inline void wake_up(Kernel& kernel) {
  wake_timeouts(kernel);
  wake_listed(kernel);
}

}  // namespace runtime::processes
