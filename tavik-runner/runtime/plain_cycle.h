// The usual chained cycle in line and without a call: a delta cycle or a time advance that matures one plain
// direct driver, or a time advance to timeouts alone. Its tests come before any change, so that every other
// cycle is left whole to the general loop, and the loop's entry saves no register for this one.
#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/kernel.h"
#include "runtime/processes/wake_up.h"
#include "runtime/signals/mature.h"

namespace runtime {

// A design whose processes keep waking each other without advancing time would otherwise never end.
inline constexpr std::uint64_t DELTA_LIMIT = 100000;

namespace processes {

enum class PlainCycle : std::uint8_t { Ready, Idle, Other };

// The signal of a due driver whose transaction the plain cycle takes: plainly, into its direct signal (not
// real, with no dynamic watcher), whose event wakes the static watchers of a list without guards at once or,
// with none, lists nothing. Null for any other driver.
[[gnu::always_inline]] inline SignalState* plain_signal(Kernel& kernel, const ScalarDriver& driver) {
  if ((driver.target & ScalarDriver::TARGET_PLAIN) == 0) return nullptr;
  SignalState* s = &kernel.signals[driver.target & ScalarDriver::TARGET_INDEX];
  // An element of the signal table, which the callers' tests of null need not test again.
  if (s == nullptr) __builtin_unreachable();
#ifndef NDEBUG
  TAVIK_ASSERT(driver.plain_state(), "a plain driver has nothing queued and no null transaction");
  TAVIK_ASSERT((driver.target & ScalarDriver::TARGET_DIRECT) != 0, "a plain driver feeds a direct signal");
  TAVIK_ASSERT((s->flags & (SignalState::GUARDED_WATCHERS | SignalState::REAL)) == 0 && s->watch == 0,
               "the signal of a plain driver is not real and has no guarded or dynamic watchers");
#endif
  return s;
}

#ifndef NDEBUG
// The bits of the kernel's rare work that stand for lists: set exactly while their list holds something.
inline void assert_rare_work_marks(const Kernel& kernel) {
  TAVIK_ASSERT(((kernel.rare_work() & Kernel::RARE_REPORTS) != 0) == !kernel.reports.empty(),
               "the kernel's rare work marks the reports to flush");
  TAVIK_ASSERT(
      ((kernel.rare_work() & Kernel::RARE_DELTA_TIMEOUTS) != 0) == !kernel.process_wakes.delta.empty(),
      "the kernel's rare work marks the timeouts due now");
}
#endif

// What ran before a plain cycle: a ready list in full, the same with the kernel's status known clear (the
// native loop tests it after every process), or an idle plain cycle, which ran no process. That left the
// delta lists empty and changed nothing that the first tests look at but the order of the time lists, as a
// delta cycle sorts none: a chain of idle cycles is as long as the transactions pending.
enum class After : std::uint8_t { List, ClearList, Idle };

// The plain cycle that follows a ready list which ran in full, when it is due within the run's bound and the
// step around it has nothing to do before it: Ready or Idle as a process woke or not, or Other, with nothing
// changed (but the time lists sorted in line), for any other cycle. With no rare work, no observer is
// attached; with direct drivers alone, nothing is left to the update or the wake-up of listed events. With
// Ready, `first_ready` is the ID of the first process that the maturing listed in the kernel's ready list, or
// 0 when a timeout woke it or its watchers wake into lists of their own.
template <After AFTER>
[[gnu::always_inline]] inline PlainCycle plain_cycle(Kernel& kernel, std::uint32_t& first_ready) {
  IdList<std::uint32_t>& delta = kernel.driver_wakes.delta;
  WakeList& transactions = kernel.driver_wakes;
  WakeList& timeouts = kernel.process_wakes;
#ifndef NDEBUG
  TAVIK_ASSERT(AFTER != After::Idle || (!kernel.status && delta.empty() &&
                                        kernel.process_wakes.delta.empty() && !kernel.delta_forced),
               "an idle cycle leaves the run going, the delta lists empty and no delta forced");
  TAVIK_ASSERT(AFTER != After::ClearList || !kernel.status, "a clear list ends with no status set");
#endif
  if constexpr (AFTER == After::Idle) {
    if (!transactions.sort_without_call() || !timeouts.sort_without_call()) return PlainCycle::Other;
  } else {
    // The nets to update and the signals with an event, which maturing lists, are empty: the update and the
    // wake-up of the cycle before emptied them. A list can end with a status set (a report at the stop
    // threshold), which ends the run before another cycle. The rare work (with a stop request) is read
    // first, so that the delta list's length is read once, after it.
#ifndef NDEBUG
    assert_rare_work_marks(kernel);
    TAVIK_ASSERT(static_cast<std::uint64_t>(kernel.now) <= kernel.cycle_bound,
                 "a chained cycle starts within the step's bound, and later ones advance only within it");
#endif
    // With no rare work, no timeout is due now either.
    if (kernel.rare_work() != 0 || (AFTER == After::List && kernel.status)) return PlainCycle::Other;
    // A delta list of more than one word, or a time list to sort.
    if (delta.size() > 1 ||
        (delta.empty() && (!transactions.sort_without_call() || !timeouts.sort_without_call())))
      return PlainCycle::Other;
    if (!delta.empty()) {
      // A list of one word names one driver.
      if (kernel.delta + 1 >= DELTA_LIMIT) return PlainCycle::Other;
      ScalarDriver& driver = kernel.drivers[module::index_of(delta[0])];
      SignalState* signal = driver.next_time == kernel.now ? plain_signal(kernel, driver) : nullptr;
      if (signal == nullptr) return PlainCycle::Other;
      ++kernel.delta;
      ++kernel.cycle;
      kernel.delta_forced = false;
      delta.clear();
      first_ready = signals::mature_plain(kernel, driver, *signal, {kernel.cycle, kernel.now, kernel.delta});
      return kernel.ready.empty() ? PlainCycle::Idle : PlainCycle::Ready;
    }
  }
  // An idle cycle leaves no delta forced: a plain delta cycle clears it, and the others run without one.
  if (!kernel.postponed_ready.empty() || (AFTER != After::Idle && kernel.delta_forced))
    return PlainCycle::Other;
  const std::uint64_t count = transactions.time.size();
  if (count != 0 &&
      (timeouts.time.empty() || time_earlier(transactions.time.back().time, timeouts.time.back().time))) {
    // The earliest entry, live and alone at its time, names the one driver to mature.
    const Time t = transactions.time.back().time;
    ScalarDriver& driver = kernel.drivers[module::index_of(transactions.time.back().id)];
    if (driver.next_time != t || !(kernel.now < t) || static_cast<std::uint64_t>(t) > kernel.cycle_bound ||
        (count > 1 ? transactions.time[count - 2].time == t : !transactions.heap.empty()))
      return PlainCycle::Other;
    SignalState* signal = plain_signal(kernel, driver);
    if (signal == nullptr) return PlainCycle::Other;
    kernel.now = t;
    kernel.delta = 0;
    ++kernel.cycle;
    transactions.pop_kept();
    first_ready = signals::mature_plain(kernel, driver, *signal, {kernel.cycle, t, 0});
    return kernel.ready.empty() ? PlainCycle::Idle : PlainCycle::Ready;
  }
  // The earliest timeout, live and earlier than any transaction: the timeouts at its time wake, without a
  // refill, as the heap is empty.
  if (timeouts.time.empty() || !timeouts.heap.empty()) return PlainCycle::Other;
  const Time t = timeouts.time.back().time;
  const ProcessWait& first = kernel.waits[module::index_of(timeouts.time.back().id)];
  if (first.timeout_armed == 0 || first.timeout != t || !(kernel.now < t) ||
      static_cast<std::uint64_t>(t) > kernel.cycle_bound ||
      (count != 0 && !time_earlier(t, transactions.time.back().time)))
    return PlainCycle::Other;
  kernel.now = t;
  kernel.delta = 0;
  ++kernel.cycle;
  first_ready = 0;
  while (!timeouts.time.empty() && timeouts.time.back().time == t) {
    std::uint32_t index = module::index_of(timeouts.time.back().id);
    timeouts.pop_kept();
    ProcessWait& w = kernel.waits[index];
    // An entry whose process woke otherwise, or waits again, is stale.
    if (w.timeout_armed != 0 && w.timeout == t) wake(w, index);
  }
  return kernel.ready.empty() ? PlainCycle::Idle : PlainCycle::Ready;
}

}  // namespace processes
}  // namespace runtime
