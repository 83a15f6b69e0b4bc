// The kernel step: the phases of the simulation cycle as a resumable state machine.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "runtime/api/context.h"
#include "runtime/kernel.h"
#include "runtime/observer/observer.h"
#include "runtime/plain_cycle.h"
#include "runtime/processes/wake_up.h"
#include "runtime/signals/drivers.h"
#include "runtime/signals/mature.h"

namespace runtime {
namespace {

void flush_reports(Kernel& kernel) {
  if (kernel.reports.empty()) return;
  reports::flush(kernel.reports, *kernel.module, kernel.now, kernel.delta,
                 kernel.attached ? kernel.attached->forwarding_sink() : nullptr);
}

// Whether some listed entry for t is live: a driver whose next transaction or a process whose armed
// timeout is at t.
bool validate(const Kernel& kernel, Time t) {
  auto driver_due = [&](std::uint32_t id) { return kernel.drivers[module::index_of(id)].next_time == t; };
  auto process_due = [&](std::uint32_t id) {
    const ProcessWait& w = kernel.waits[module::index_of(id)];
    return w.timeout_armed != 0 && w.timeout == t;
  };
  if (t == kernel.now) {
    const IdList<std::uint32_t>& delta = kernel.driver_wakes.delta;
    for (std::uint64_t k = 0; k < delta.size(); ++k) {
      if (!WakeList::is_run_count(delta[k])) {
        if (driver_due(delta[k])) return true;
        continue;
      }
      // The drivers of a run after its first, which the previous word names.
      std::uint32_t first = module::index_of(delta[k - 1]);
      for (std::uint32_t i = 1; i < delta[k]; ++i)
        if (driver_due(module::id_of(first + i))) return true;
    }
  }
  for (auto entry = kernel.driver_wakes.time.rbegin();
       entry != kernel.driver_wakes.time.rend() && entry->time == t; ++entry)
    if (driver_due(entry->id)) return true;
  if (t == kernel.now) {
    for (std::uint32_t id : kernel.process_wakes.delta)
      if (process_due(id)) return true;
  }
  for (auto entry = kernel.process_wakes.time.rbegin();
       entry != kernel.process_wakes.time.rend() && entry->time == t; ++entry)
    if (process_due(entry->id)) return true;
  return false;
}

void drop_stale(Kernel& kernel, Time t) {
  kernel.driver_wakes.delta.clear();
  if (!kernel.process_wakes.delta.empty()) {
    kernel.process_wakes.delta.clear();
    kernel.clear_rare(Kernel::RARE_DELTA_TIMEOUTS);
  }
  while (!kernel.driver_wakes.time.empty() && kernel.driver_wakes.time.back().time == t)
    kernel.driver_wakes.pop_time();
  while (!kernel.process_wakes.time.empty() && kernel.process_wakes.time.back().time == t)
    kernel.process_wakes.pop_time();
}

}  // namespace

namespace signals {

void find_next_time(Kernel& kernel) {
  if (!kernel.force_list.empty() || kernel.delta_forced) {
    kernel.driver_wakes.sort();
    kernel.process_wakes.sort();
    kernel.has_next_time = true;
    kernel.next_time = kernel.now;
    return;
  }
  for (;;) {
    kernel.driver_wakes.sort();
    kernel.process_wakes.sort();
    Time driver_time = NO_TIME;
    Time process_time = NO_TIME;
    bool has_driver = kernel.driver_wakes.candidate(kernel.now, driver_time);
    bool has_process = kernel.process_wakes.candidate(kernel.now, process_time);
    if (!has_driver && !has_process) {
      kernel.has_next_time = false;
      kernel.next_time = NO_TIME;
      return;
    }
    Time t = !has_driver                               ? process_time
             : !has_process                            ? driver_time
             : time_earlier(process_time, driver_time) ? process_time
                                                       : driver_time;
    if (validate(kernel, t)) {
      kernel.has_next_time = true;
      kernel.next_time = t;
      return;
    }
    drop_stale(kernel, t);
  }
}

}  // namespace signals

namespace {

// At initialisation the processes of implicit GUARD signals run before the others, and each GUARD starts
// with the value of its guard expression.
void initial_guards(Kernel& kernel) {
  if (kernel.update_ready.empty()) return;
  processes::run_update_ready(kernel);
  if (kernel.status) return;
  // A cycle of its own, as the initial update queued every net in the one before.
  ++kernel.cycle;
  signals::mature_drivers(kernel);
  if (!signals::update_nets(kernel, true) || kernel.status) {
    kernel.end(RunStatus::Finished, kernel.status ? kernel.exit_status : 1);
    return;
  }
  kernel.signals_with_event.clear();
  for (SignalState& s : kernel.signals) {
    s.last_value = s.value;
    s.event_time = s.active_time = NO_TIME;
    s.event_delta = s.active_delta = 0;
  }
}

// Runs the net update after the drivers matured: false, with the run ended, when a called function failed
// or stopped the run (which cannot take effect in the middle of a net update).
bool update(Kernel& kernel) {
  // Nothing before the update in a cycle ends the run: with no net queued, the run goes on.
  if (kernel.nets_to_update.empty() || (signals::update_queued_nets(kernel, false) && !kernel.status))
    return true;
  kernel.end(RunStatus::Finished, kernel.status ? kernel.exit_status : 1);
  return false;
}

void record_events(Kernel& kernel) {
  if (kernel.attached && kernel.attached->records_events())
    kernel.attached->record_events({kernel.signals_with_event.data(), kernel.signals_with_event.size()},
                                   kernel.now, kernel.delta, kernel.signals);
}

// The update and wake-up of a cycle with forces, an observer or processes that run in the update: false
// when the run ended or stopped.
[[gnu::noinline]] bool update_with_rare_work(Kernel& kernel) {
  signals::mature_drivers(kernel);
  if (!update(kernel)) return false;
  record_events(kernel);
  processes::wake_up(kernel);
  // The processes of implicit GUARD signals run within the update, so that each GUARD changes in the cycle
  // in which the signals of its guard expression do; each round is stamped as a cycle of its own, so that
  // their drivers mature even when a GUARD around theirs wakes them again.
  while (!kernel.update_ready.empty()) {
    bool forced = kernel.delta_forced;
    processes::run_update_ready(kernel);
    kernel.delta_forced = forced;
    if (kernel.status) return false;
    ++kernel.cycle;
    signals::mature_drivers(kernel);
    if (!update(kernel)) return false;
    record_events(kernel);
    processes::wake_up(kernel);
  }
  return true;
}

// Ends the run before the processes woken in the last allowed delta cycle run, at the statement of the first
// of them, or naming its instance when it has no location.
void end_without_settling(Kernel& kernel) {
  std::string message = "time does not advance: the design has run " + std::to_string(DELTA_LIMIT) +
                        " delta cycles at this time";
  std::uint32_t location = 0;
  if (!kernel.ready.empty()) {
    const module::Module& module = *kernel.module;
    const module::ProcessRecord& process = module.processes[module::index_of(kernel.ready[0])];
    location = process.location;
    const auto* path = module.instance_path(process.scope);
    if (location != 0)
      message += "; the last one woke this process";
    else if (path != nullptr && *path != nullptr)
      message += "; the last one woke a process of " + **path;
  }
  reports::push_error(kernel.reports, {std::move(message), location});
  kernel.end(RunStatus::Finished, 1);
}

// The deadline of a step as a bound on the next time taken as unsigned, so that one comparison also sends
// no time (negative) past a valid deadline: all ones when the step has none.
std::uint64_t deadline_bound(const std::optional<Time>& deadline) {
  return deadline && time_valid(*deadline) ? static_cast<std::uint64_t>(*deadline) : UINT64_MAX;
}

// The bound of a cycle that runs: no later than the deadline bound, nor than the latest valid time, so that
// a next time above it taken as unsigned is past the deadline or not valid, and no next time (which is then
// no time) is above it too.
std::uint64_t run_bound(std::uint64_t bound) { return std::min<std::uint64_t>(bound, INT64_MAX); }

bool interrupted(const Kernel& kernel, bool first_phase) {
  const std::uint8_t rare = kernel.rare_work();
  return !first_phase && ((rare & Kernel::RARE_STOP) != 0 ||
                          ((rare & Kernel::RARE_OBSERVER) != 0 && kernel.attached->wants_attention()));
}

// A next time above the run bound: the run ends with no next time or with only invalid ones left, or stops
// at an interrupt or the deadline, tested in this order. False, as no cycle runs.
[[gnu::noinline]] bool stop_before(Kernel& kernel, bool first_phase, std::uint64_t bound) {
  if (!kernel.has_next_time) {
    kernel.end(RunStatus::Finished, 0);
    return false;
  }
  Time t = kernel.next_time;
  if (interrupted(kernel, first_phase)) {
    kernel.status = RunStatus::Interrupted;
    return false;
  }
  if (static_cast<std::uint64_t>(t) > bound) {
    kernel.reached = static_cast<Time>(bound);
    kernel.status = RunStatus::Deadline;
    return false;
  }
  // Only transactions or timeouts at no time (past TIME'HIGH) are left: nothing can happen any more.
  TAVIK_ASSERT(!time_valid(t), "a next time above the run bound is past the deadline or not valid");
  kernel.end(RunStatus::Finished, 0);
  return false;
}

// The cycle at `t`, the next time: the time or delta cycle advanced to, then the maturing, the update and the
// wake-up with `update` (the update that runs for a queued net); false when the run ended. RARE: the cycle
// may have rare work, which the caller tested otherwise.
template <bool RARE, class Update>
[[gnu::always_inline]] inline bool run_cycle_at(Kernel& kernel, Time t, Update&& update) {
  // The current time is always valid: it only ever takes valid times.
  const bool advances = kernel.now < t;
  if (advances) {
    kernel.now = t;
    kernel.delta = 0;
  } else {
    ++kernel.delta;
  }
  ++kernel.cycle;
  kernel.delta_forced = false;
  if (RARE && (kernel.rare_work() & Kernel::RARE_CYCLE_WORK) != 0) [[unlikely]] {
    if (!update_with_rare_work(kernel)) return false;
  } else {
    // The timeouts wake first, as the wake-up after the update would: maturing and the update change no
    // wait, and the static watchers of most events then wake as their signals change. Time advances only
    // past empty delta lists, and a time's entries in the time lists all come due in its first cycle.
    const signals::Now now{kernel.cycle, kernel.now, kernel.delta};
    if (advances) {
      TAVIK_ASSERT(kernel.driver_wakes.delta.empty() && kernel.process_wakes.delta.empty(),
                   "time advances only when nothing is due in the delta lists");
      processes::wake_timed_timeouts(kernel);
      signals::mature_timed<signals::Events::Waking>(kernel, now);
    } else {
      processes::wake_delta_timeouts(kernel);
      signals::mature_delta<signals::Events::Waking>(kernel, now);
    }
    if (!update(kernel)) return false;
    processes::wake_listed(kernel);
  }
  if (kernel.delta >= DELTA_LIMIT) {
    end_without_settling(kernel);
    return false;
  }
  return true;
}

// Phase 1: one simulation cycle, unless the run ends, the observer interrupts or the deadline comes first:
// true when the cycle ran, and phase 2 follows. The reports of the processes run before are flushed; the
// update and the wake-up empty the cycle's lists.
[[gnu::always_inline]] inline bool advance(Kernel& kernel, bool first_phase, std::uint64_t bound,
                                           std::uint64_t cycle_bound) {
  Time t = kernel.next_time;
  if (static_cast<std::uint64_t>(t) > cycle_bound) [[unlikely]]
    return stop_before(kernel, first_phase, bound);
  if (interrupted(kernel, first_phase)) {
    kernel.status = RunStatus::Interrupted;
    return false;
  }
  return run_cycle_at<true>(kernel, t, update);
}

// The update of a chained cycle, which runs within the process context of the loop over the ready list:
// the conversion and resolution functions that it calls run in none, as outside that loop.
[[gnu::noinline]] bool update_outside_processes(Kernel& kernel) {
  api::CurrentContext& current = api::current();
  const api::CurrentContext processes = current;
  current = api::CurrentContext{};
  bool ok = update(kernel);
  current = processes;
  return ok;
}

}  // namespace

namespace processes {
namespace {

// The usual delta cycle: the first driver of the (not empty) delta list is due now (no timeout is, as the
// caller found no rare work, and a chained cycle starts within the run's bound). That driver, or null for any
// other case.
[[gnu::always_inline]] inline ScalarDriver* delta_drivers_only(Kernel& kernel) {
  ScalarDriver& first = kernel.drivers[module::index_of(kernel.driver_wakes.delta[0])];
  return first.next_time == kernel.now ? &first : nullptr;
}

// The usual cycle that advances time: the delta lists are empty, and the earliest driver entry is live, later
// than now and earlier than any timeout, so that no timeout wakes and only the time list's drivers at its
// time mature. Its driver, or null for any other case or when the cycle is past the run's bound.
[[gnu::always_inline]] inline ScalarDriver* timed_drivers_only(Kernel& kernel) {
  if (kernel.delta_forced) return nullptr;
  kernel.driver_wakes.sort();
  kernel.process_wakes.sort();
  const IdList<TimedId>& transactions = kernel.driver_wakes.time;
  const IdList<TimedId>& timeouts = kernel.process_wakes.time;
  if (transactions.empty()) return nullptr;
  const Time t = transactions.back().time;
  ScalarDriver& first = kernel.drivers[module::index_of(transactions.back().id)];
  if (first.next_time != t || !(kernel.now < t) || static_cast<std::uint64_t>(t) > kernel.cycle_bound ||
      (!timeouts.empty() && !time_earlier(t, timeouts.back().time)))
    return nullptr;
  return &first;
}

// The usual cycle that advances time to a timeout, as with a clock that waits: the delta lists are empty,
// and the earliest timeout is live, later than now and earlier than any driver entry, so that only the
// timeouts at its time wake and no driver matures. Its time, or no time for any other case or when the cycle
// is past the run's bound.
[[gnu::always_inline]] inline Time timed_timeouts_only(Kernel& kernel) {
  if (kernel.delta_forced) return NO_TIME;
  kernel.driver_wakes.sort();
  kernel.process_wakes.sort();
  const IdList<TimedId>& transactions = kernel.driver_wakes.time;
  const IdList<TimedId>& timeouts = kernel.process_wakes.time;
  if (timeouts.empty()) return NO_TIME;
  const Time t = timeouts.back().time;
  const ProcessWait& w = kernel.waits[module::index_of(timeouts.back().id)];
  if (w.timeout_armed == 0 || w.timeout != t || !(kernel.now < t) ||
      static_cast<std::uint64_t>(t) > kernel.cycle_bound ||
      (!transactions.empty() && !time_earlier(t, transactions.back().time)))
    return NO_TIME;
  return t;
}

enum class Chained { Stop, Ready, Idle };

// A chained cycle of any other kind, out of line so that the usual ones keep the loop small: Stop when the
// loop ends before the cycle is due or as the run ends, else whether a process woke.
[[gnu::noinline]] Chained run_any_cycle(Kernel& kernel) {
  // The loop after the ready list finds the next time again, so that the kernel's is set only when the
  // general search runs.
  Time t = NO_TIME;
  if (!signals::next_time_in_line(kernel, t)) {
    signals::find_next_time(kernel);
    t = kernel.next_time;
  }
  if ((!kernel.postponed_ready.empty() && t != kernel.now) ||
      static_cast<std::uint64_t>(t) > kernel.cycle_bound)
    return Chained::Stop;
  // No rare work: it was tested above, and finding the next time makes none.
  if (!run_cycle_at<false>(kernel, t,
                           [](Kernel& k) { return k.nets_to_update.empty() || update_outside_processes(k); }))
    return Chained::Stop;
  return kernel.ready.empty() ? Chained::Idle : Chained::Ready;
}

// The phase-2 loop of run_cycle from the test of the status after the ready list ran, up to the next ready
// list: any work that the loop does around a cycle beside the next time (flushing reports, the postponed
// processes, an interrupt, the deadline, the rare work) ends the chain before it is due, and the loop does
// it.
[[gnu::noinline]] bool run_general_cycles(Kernel& kernel) {
  for (;;) {
#ifndef NDEBUG
    processes::assert_rare_work_marks(kernel);
    TAVIK_ASSERT(static_cast<std::uint64_t>(kernel.now) <= kernel.cycle_bound,
                 "a chained cycle starts within the step's bound");
#endif
    if (kernel.status || kernel.rare_work() != 0) return false;
    if (!kernel.driver_wakes.delta.empty()) {
      if (ScalarDriver* first = delta_drivers_only(kernel)) {
        // The delta cycle of run_cycle_at, with no timeout to wake and no postponed process to run first.
        ++kernel.delta;
        ++kernel.cycle;
        kernel.delta_forced = false;
        signals::mature_delta_from_live<signals::Events::Waking>(kernel, *first,
                                                                 {kernel.cycle, kernel.now, kernel.delta});
        if (!kernel.nets_to_update.empty() && !update_outside_processes(kernel)) return false;
        processes::wake_listed(kernel);
        if (kernel.delta >= DELTA_LIMIT) {
          end_without_settling(kernel);
          return false;
        }
        if (!kernel.ready.empty()) return true;
        continue;
      }
    } else if (ScalarDriver* first = kernel.postponed_ready.empty() ? timed_drivers_only(kernel) : nullptr) {
      // No rare work (tested above), so no forces: the cycle of run_cycle_at with the checks that the
      // test above made left out, and no delta limit, as the delta count starts again.
      const Time t = first->next_time;
      kernel.now = t;
      kernel.delta = 0;
      ++kernel.cycle;
      signals::mature_timed_from_live<signals::Events::Waking>(kernel, *first, {kernel.cycle, t, 0});
      if (!kernel.nets_to_update.empty() && !update_outside_processes(kernel)) return false;
      processes::wake_listed(kernel);
      if (!kernel.ready.empty()) return true;
      continue;
    } else if (kernel.postponed_ready.empty()) {
      if (const Time t = timed_timeouts_only(kernel); t != NO_TIME) {
        // The same for a cycle in which only timeouts wake: maturing alone queues nets and lists events.
        kernel.now = t;
        kernel.delta = 0;
        ++kernel.cycle;
        processes::wake_timed_timeouts(kernel);
        if (!kernel.ready.empty()) return true;
        continue;
      }
    }
    switch (run_any_cycle(kernel)) {
      case Chained::Stop:
        return false;
      case Chained::Ready:
        return true;
      case Chained::Idle:
        break;
    }
  }
}

}  // namespace

// The plain cycles in line, and the first of any other kind on in the general loop.
bool run_next_cycle(Kernel& kernel) {
  std::uint32_t first = 0;
  PlainCycle cycle = plain_cycle<After::List>(kernel, first);
  while (cycle == PlainCycle::Idle) cycle = plain_cycle<After::Idle>(kernel, first);
  return cycle == PlainCycle::Ready || run_general_cycles(kernel);
}

namespace {

// The general loop's cycles for run_next_clear_cycle: a call in its tail, so that the plain cycles keep no
// register for it.
[[gnu::noinline]] CycleTime run_general_clear_cycles(Kernel& kernel) {
  if (!run_general_cycles(kernel)) return {};
  return {kernel.now, static_cast<std::uint32_t>(kernel.delta), kernel.ready[0]};
}

static_assert(DELTA_LIMIT <= UINT32_MAX, "a delta count below the limit fits in 32 bits");

}  // namespace

// The ready list starts empty: the loop cleared it, and an idle cycle lists nothing. The first process that
// the plain cycle listed is thus the list's first, which goes back in a register rather than through the
// list's memory.
CycleTime run_next_clear_cycle(Kernel& kernel) {
  std::uint32_t first = 0;
  PlainCycle cycle = plain_cycle<After::ClearList>(kernel, first);
  while (cycle == PlainCycle::Idle) cycle = plain_cycle<After::Idle>(kernel, first);
  if (cycle != PlainCycle::Ready) return run_general_clear_cycles(kernel);
  if (first == 0) first = kernel.ready[0];
#ifndef NDEBUG
  TAVIK_ASSERT(first == kernel.ready[0], "the plain cycle's first listed process is the ready list's first");
#endif
  return {kernel.now, static_cast<std::uint32_t>(kernel.delta), first};
}

}  // namespace processes

StepResult run_cycle(Kernel& kernel, std::optional<Time> deadline) {
  if (kernel.status == RunStatus::Finished) {
    flush_reports(kernel);
    return {RunStatus::Finished, kernel.exit_status};
  }
  kernel.status.reset();
  // Reports raised between steps keep the time at which they were raised.
  flush_reports(kernel);
  const std::uint64_t bound = deadline_bound(deadline);
  const std::uint64_t cycle_bound = run_bound(bound);
  kernel.cycle_bound = cycle_bound;
  bool first_phase = true;
  while (!kernel.status) {
    switch (kernel.phase) {
      case 0:
        initial_guards(kernel);
        if (kernel.status) break;
        processes::run_ready(kernel, false);
        if (!kernel.status) processes::run_ready(kernel, true);
        if (kernel.status) break;
        flush_reports(kernel);
        signals::next_time(kernel);
        kernel.phase = 1;
        break;
      case 1:
        if (advance(kernel, first_phase, bound, cycle_bound)) kernel.phase = 2;
        break;
      case 2:
        // Phases 2 and 1 in turn, without the switch between them, until the run stops or a postponed
        // process runs.
        for (;;) {
          // A step may start here with a bound below the current time (a deadline asked for the past):
          // then no cycle follows a process in line, so that every chained cycle starts within the bound.
          kernel.chaining = static_cast<std::uint64_t>(kernel.now) <= cycle_bound;
          processes::run_ready(kernel, false);
          kernel.chaining = false;
          if (kernel.status) break;
          signals::next_time(kernel);
          // Before time advances (or the run ends), the postponed processes run in phase 3 when one is
          // ready; otherwise the next cycle follows at once.
          if (!kernel.postponed_ready.empty() && kernel.next_time != kernel.now) {
            kernel.phase = 3;
            break;
          }
          flush_reports(kernel);
          if (!advance(kernel, false, bound, cycle_bound)) {
            kernel.phase = 1;
            break;
          }
        }
        break;
      case 3:
        processes::run_ready(kernel, true);
        if (kernel.status) break;
        flush_reports(kernel);
        signals::next_time(kernel);
        if (kernel.next_time == kernel.now) {
          reports::push_error(kernel.reports, {"postponed process execution triggered a delta cycle", 0});
          kernel.end(RunStatus::Finished, 1);
        } else {
          kernel.phase = 1;
        }
        break;
      default:
        util::fatal("the kernel's phase is 0 to 3");
    }
    first_phase = false;
  }
  flush_reports(kernel);
  return {*kernel.status, kernel.exit_status};
}

}  // namespace runtime
