// The maturing of the drivers due in a cycle, in line in the kernel's cycle: most cycles mature one or two
// drivers, where a call's entry and exit would cost as much as the walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/kernel.h"
#include "runtime/processes/wake_up.h"

namespace runtime::signals {

inline void queue_net(Kernel& kernel, std::uint32_t net_id) {
  NetStamp& stamp = kernel.net_stamps[module::index_of(net_id)];
  if (stamp.queued == kernel.cycle) return;
  stamp.queued = kernel.cycle;
  kernel.nets_to_update.push_back(net_id);
}

// The kernel's cycle, time and delta cycle, read once per list of mature_drivers.
struct Now {
  std::uint64_t cycle;
  Time time;
  std::uint64_t delta;
};

// The usual transaction, tested at once: one that is not null, onto a connected driver with no queue.
[[gnu::always_inline]] inline bool takes_plainly(const ScalarDriver& driver) {
  static_assert(offsetof(ScalarDriver, null) == offsetof(ScalarDriver, next_null) + 1);
  std::uint16_t nulls = 0;
  std::memcpy(&nulls, reinterpret_cast<const char*>(&driver) + offsetof(ScalarDriver, next_null),
              sizeof nulls);
  return nulls == 0 && driver.queue == nullptr;
}

// Takes the next transaction of a driver that takes it plainly: true when its value changed.
[[gnu::always_inline]] inline bool take_plain(ScalarDriver& driver, Now now) {
  std::uint64_t old = driver.value;
  std::uint64_t value = driver.next_value;
  driver.value = value;
  driver.next_time = -1;
  driver.quiet = driver.elidable;
  driver.matured = now.cycle;
  return value != old;
}

// Takes the driver's next transaction when it is due now: true when its value or null state changed.
[[gnu::always_inline]] inline bool take_next(ScalarDriver& driver, Now now) {
  if (takes_plainly(driver)) [[likely]]
    return take_plain(driver, now);
  std::uint64_t old = driver.value;
  bool was_null = driver.null;
  // A null transaction keeps the driver's value and takes the driver out of its signal's resolution.
  bool null = driver.next_null;
  std::uint64_t value = null ? old : driver.next_value;
  driver.null = null;
  driver.value = value;
  if (driver.queue != nullptr && !driver.queue->empty()) {
    Transaction next = driver.queue->pop_front();
    driver.next_value = next.value;
    driver.next_time = next.time;
    driver.next_null = next.null;
  } else {
    // The next value and null flag are read only while a transaction is pending.
    driver.next_time = -1;
    driver.quiet = driver.elidable && !null;
  }
  driver.matured = now.cycle;
  return value != old || null != was_null;
}

// How the event of a matured value reaches the processes that watch its signal.
enum class Events : bool {
  // Listed for the wake-up after the update.
  Listed,
  // In a cycle whose due timeouts are woken already: while no event is listed before it, the static watchers
  // of a signal without guards or dynamic watchers wake at once, in the order the wake-up of the list would
  // wake them; any other event is listed. Not with an observer attached, which records the listed events.
  Waking,
};

// The event of a signal whose value changed from `old` in a cycle of Events::Waking.
[[gnu::always_inline]] inline void set_event_waking(Kernel& kernel, std::uint32_t signal_index,
                                                    std::uint64_t old, Now now) {
  SignalState& s = kernel.signals[signal_index];
  s.last_value = old;
  if (s.event_time == now.time && s.event_delta == now.delta) return;
  s.event_time = now.time;
  s.event_delta = now.delta;
#ifndef NDEBUG
  TAVIK_ASSERT(!kernel.attached, "a cycle that wakes as it matures has no observer, which lists every event");
#endif
  const std::uint8_t flags = s.flags;
  // An event that no process watches is not listed.
  if ((flags & SignalState::STATICALLY_WATCHED) == 0 && s.watch == 0) return;
  if ((flags & SignalState::GUARDED_WATCHERS) == 0 && s.watch == 0 && kernel.signals_with_event.empty())
      [[likely]] {
    const StaticWatcher* entries = kernel.static_watchers.data();
    if ((flags & SignalState::READY_WATCHERS) != 0)
      processes::wake_static_ready(kernel.ready, entries + s.watchers_begin, entries + s.watchers_end);
    else
      processes::wake_static(entries + s.watchers_begin, entries + s.watchers_end);
    return;
  }
  kernel.signals_with_event.push_unchecked(::runtime::module::id_of(signal_index));
}

// The matured value of a direct driver into its signal.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void feed_signal(Kernel& kernel, std::uint32_t signal_index, bool observed,
                                               bool changed, std::uint64_t value, Now now) {
  SignalState& signal = kernel.signals[signal_index];
  if (observed) Kernel::set_active(signal, now.time, now.delta);
  if (!changed) return;
  std::uint64_t previous = signal.value;
  signal.value = value;
  if (!signal.changes(previous, value)) return;
  if constexpr (EVENTS == Events::Waking)
    set_event_waking(kernel, signal_index, previous, now);
  else
    kernel.set_event(signal_index, previous, now.time, now.delta);
}

// Matures a driver with TARGET_PLAIN due now into its signal `s`, as feed_signal would in a cycle of
// Events::Waking while no event is listed: its signal's one driver matures once a cycle, so that an event is
// the signal's first in it. The ID of the first process it listed in the kernel's ready list, or 0 for none
// or when its watchers wake into their own lists.
[[gnu::always_inline]] inline std::uint32_t mature_plain(Kernel& kernel, ScalarDriver& driver, SignalState& s,
                                                         Now now) {
  const bool changed = take_plain(driver, now);
  if ((driver.target & ScalarDriver::TARGET_OBSERVED) != 0) Kernel::set_active(s, now.time, now.delta);
  if (!changed) return 0;
  const std::uint64_t value = driver.value;
  const std::uint64_t previous = s.value;
  s.value = value;
  // Not real: any other value is an event.
  if (previous == value) return 0;
  s.last_value = previous;
  s.event_time = now.time;
  s.event_delta = now.delta;
  const StaticWatcher* entries = kernel.static_watchers.data();
#ifndef NDEBUG
  TAVIK_ASSERT(driver.watchers_begin == s.watchers_begin && driver.watchers_end == s.watchers_end,
               "a plain driver keeps its signal's static watcher range");
#endif
  if ((s.flags & SignalState::READY_WATCHERS) != 0)
    return processes::wake_static_ready(kernel.ready, entries + driver.watchers_begin,
                                        entries + driver.watchers_end);
  if ((s.flags & SignalState::STATICALLY_WATCHED) != 0)
    processes::wake_static_some(entries + driver.watchers_begin, entries + driver.watchers_end);
  return 0;
}

// Matures a driver whose next transaction is due now and that has not matured in this cycle.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature_live(Kernel& kernel, ScalarDriver& driver, Now now) {
  const std::uint32_t target = driver.target;
  if constexpr (EVENTS == Events::Waking) {
    if ((target & ScalarDriver::TARGET_PLAIN) != 0 && kernel.signals_with_event.empty()) {
      mature_plain(kernel, driver, kernel.signals[target & ScalarDriver::TARGET_INDEX], now);
      return;
    }
  }
  bool changed = take_next(driver, now);
  std::uint64_t value = driver.value;
  if ((target & ScalarDriver::TARGET_DIRECT) == 0) {
    // A net's index has neither flag.
    queue_net(kernel, module::id_of(target));
    if (changed) kernel.net_stamps[target].changed = now.cycle;
    return;
  }
  feed_signal<EVENTS>(kernel, target & ScalarDriver::TARGET_INDEX,
                      (target & ScalarDriver::TARGET_OBSERVED) != 0, changed, value, now);
}

// Run once per driver due by the loops of mature_drivers and mature_run.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature(Kernel& kernel, std::uint32_t index, Now now) {
  ScalarDriver& driver = kernel.drivers[index];
  if (driver.matured == now.cycle || driver.next_time != now.time) return;
  mature_live<EVENTS>(kernel, driver, now);
}

// A run of the delta list, from its last driver down as if each had its own entry, the events reaching the
// watchers as EVENTS says; out of line, as most cycles mature single drivers. `now` by reference: a copy of
// the caller's, stored field by field, would be read back whole for the call, which waits for the stores.
template <Events EVENTS>
[[gnu::noinline]] void mature_run(Kernel& kernel, std::uint32_t first, std::uint32_t count, const Now& now);
// Queues the nets of the signals in the force list, and empties it.
[[gnu::noinline]] void queue_forced_nets(Kernel& kernel);

// Matures the drivers of the delta list due now, from its last word down, the events reaching the watchers
// as EVENTS says; maturing lists no driver, so the list is emptied once at the end.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature_delta(Kernel& kernel, Now now) {
  WakeList& wakes = kernel.driver_wakes;
  const std::uint32_t* words = wakes.delta.data();
  for (std::uint64_t k = wakes.delta.size(); k != 0;) {
    std::uint32_t word = words[--k];
    if (!WakeList::is_run_count(word)) [[likely]] {
      mature<EVENTS>(kernel, module::index_of(word), now);
      continue;
    }
    std::uint32_t first = module::index_of(words[--k]);
    mature_run<EVENTS>(kernel, first, word, now);
  }
  wakes.delta.clear();
}

// mature_delta in a new cycle whose delta list's first word names `first`, a driver due now: a list of that
// driver alone matures it untested.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature_delta_from_live(Kernel& kernel, ScalarDriver& first, Now now) {
  IdList<std::uint32_t>& delta = kernel.driver_wakes.delta;
  if (delta.size() != 1) {
    mature_delta<EVENTS>(kernel, now);
    return;
  }
  mature_live<EVENTS>(kernel, first, now);
  delta.clear();
}

// The loop of mature_timed over a sorted time list: maturing lists no driver, so it stays sorted.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature_sorted_timed(Kernel& kernel, Now now) {
  WakeList& wakes = kernel.driver_wakes;
  while (!wakes.time.empty() && wakes.time.back().time == now.time) {
    std::uint32_t id = wakes.time.back().id;
    wakes.pop_sorted();
    mature<EVENTS>(kernel, module::index_of(id), now);
  }
}

// Matures the drivers of the time list due now. Only the first cycle at a time has any: an entry for the
// current time goes to the delta list.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature_timed(Kernel& kernel, Now now) {
  kernel.driver_wakes.sort();
  mature_sorted_timed<EVENTS>(kernel, now);
}

// mature_timed in the first cycle at the time of the sorted time list's last entry, whose driver `first` is
// due then: that entry matures without the tests of its time and driver.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature_timed_from_live(Kernel& kernel, ScalarDriver& first, Now now) {
  kernel.driver_wakes.pop_sorted();
  mature_live<EVENTS>(kernel, first, now);
  mature_sorted_timed<EVENTS>(kernel, now);
}

// Matures the drivers due now in wake-list order: the delta list's, then the time list's.
template <Events EVENTS = Events::Listed>
[[gnu::always_inline]] inline void mature_due(Kernel& kernel) {
  const Now now{kernel.cycle, kernel.now, kernel.delta};
  mature_delta<EVENTS>(kernel, now);
  mature_timed<EVENTS>(kernel, now);
}

// mature_due, then the nets of the force list queued.
[[gnu::always_inline]] inline void mature_drivers(Kernel& kernel) {
  mature_due(kernel);
  if ((kernel.rare_work() & Kernel::RARE_FORCES) != 0) [[unlikely]]
    queue_forced_nets(kernel);
}

}  // namespace runtime::signals
