// Process waits and wake-up: timeouts, dynamic sensitivity, static watchers with wake guards, and the
// run of the ready lists.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "runtime/api/context.h"
#include "runtime/kernel.h"

namespace runtime::processes {

void wait(Kernel& kernel, std::uint32_t process_id, std::uint32_t wait_id,
          std::span<const std::uint32_t> signals, bool timeout_armed, Time timeout);
void remove_watchers(Kernel& kernel, std::uint32_t process_id);
// The wait above on a static wait statement: no dynamic sensitivity, no timeout.
inline void wait_static(Kernel& kernel, std::uint32_t process_id, std::uint32_t wait_id) {
  ProcessWait& w = kernel.waits[module::index_of(process_id)];
  if (!w.sensitivity.empty()) [[unlikely]]
    remove_watchers(kernel, process_id);
  w.timeout_armed = 0;
  w.wait_id = wait_id;
}
void add_watchers(Kernel& kernel, std::uint32_t process_id, std::span<const std::uint32_t> signals);

// Sorts the signal IDs of a wait and drops repeats in place, answering how many stay. A list already in
// strictly increasing order (one signal, or signals named in order) is left as it is; a short one is sorted
// by adjacent swaps from its first step down, in line.
inline std::size_t sort_unique(std::uint32_t* ids, std::size_t count) {
  std::size_t i = 1;
  while (i < count && ids[i - 1] < ids[i]) ++i;
  if (i >= count) return count;
  if (count <= 16) {
    for (; i < count; ++i)
      for (std::size_t j = i; j > 0 && ids[j - 1] > ids[j]; --j) std::swap(ids[j - 1], ids[j]);
  } else {
    std::sort(ids, ids + count);
  }
  return static_cast<std::size_t>(std::unique(ids, ids + count) - ids);
}

// Wakes the processes whose timeout is now.
void expire_timeouts(Kernel& kernel);
// Whether guard `guard_id` (not 0) lets an event of the triggering signal through; the signal has an event in
// this cycle, as the wake-up calls it only for the signals listed with one.
bool guard_holds(const Kernel& kernel, std::uint32_t guard_id, std::uint32_t signal_id);
// Fills the kernel's guard runs from the guards of its static watchers (made before).
void list_guard_runs(Kernel& kernel);

// A process that did not suspend: its return is fatal, its failure ends the run.
[[gnu::cold, gnu::noinline]] void not_suspended(Kernel& kernel, ProcessOutcome outcome);

// After the ready list of a cycle ran in full, while the kernel chains its cycles: the kernel's work up to
// the next ready list (next time, maturing, update, wake-up) when that next cycle needs nothing of the step
// around it (no report to flush, no postponed process, no interrupt, deadline or rare work): true when the
// ready list then holds the processes of the cycle that followed. False leaves the step's loop to go on.
bool run_next_cycle(Kernel& kernel);
// The same after a list that ended with the kernel's status clear, as the native loop over ready lists ends
// one: the time and delta of the cycle it went on to, or no time when it did not.
CycleTime run_next_clear_cycle(Kernel& kernel);

// Runs `list` (a ready list of the kernel) in list order, each process through `enter` (its outcome) in the
// process context switched to it, after `ahead` is given the process listed next, if any, to fetch what it
// will read. A process that stops or fails ends the phase; it and the processes behind it stay in the list.
// The kernel's ready list, while the kernel chains its cycles, goes on with the lists of the cycles that
// run_next_cycle runs, each after `next_cycle` (which returns run_next_cycle's result), in one process
// context.
template <class Enter, class Ahead, class NextCycle>
[[gnu::always_inline]] inline void run_list(Kernel& kernel, IdList<std::uint32_t>& list, Enter&& enter,
                                            Ahead&& ahead, NextCycle&& next_cycle) {
  TAVIK_ASSERT(!list.empty(), "a listed process is run");
  const bool chained = kernel.chaining && &list == &kernel.ready;
  api::ProcessContext context(kernel, list[0]);
  for (;;) {
    // Only the wake-up lists processes, so the list runs in place.
    const std::uint64_t count = list.size();
    std::uint64_t k = 0;
    for (; k < count; ++k) {
      std::uint32_t process_id = list[k];
      if (k + 1 < count) ahead(list[k + 1]);
      context.switch_to(process_id);
      ProcessOutcome outcome = enter(process_id);
      if (outcome != ProcessOutcome::Suspended) [[unlikely]] {
        not_suspended(kernel, outcome);
        break;
      }
      if (kernel.status) [[unlikely]] {
        ++k;
        break;
      }
    }
    TAVIK_ASSERT(list.size() == count, "no process is listed while the ready list runs");
    if (k != count) {
      list.drop_front(k);
      return;
    }
    list.clear();
    if (!chained || !next_cycle()) return;
  }
}

// The same with each cycle chained through run_next_cycle alone.
template <class Enter, class Ahead>
[[gnu::always_inline]] inline void run_list(Kernel& kernel, IdList<std::uint32_t>& list, Enter&& enter,
                                            Ahead&& ahead) {
  run_list(kernel, list, enter, ahead, [&] { return run_next_cycle(kernel); });
}

// The same with nothing fetched ahead.
template <class Enter>
[[gnu::always_inline]] inline void run_list(Kernel& kernel, IdList<std::uint32_t>& list, Enter&& enter) {
  run_list(kernel, list, enter, [](std::uint32_t) {});
}

// Runs the ready list (or the postponed one) through the executor's entries one by one, as run_list does.
void run_listed(Kernel& kernel, bool postponed);
// Runs the ready list (or the postponed one) when it holds a process, through the executor's run of a list
// if it has one, else run_listed: most phases find it empty, tested in line.
inline void run_ready(Kernel& kernel, bool postponed) {
  IdList<std::uint32_t>& list = postponed ? kernel.postponed_ready : kernel.ready;
  if (list.empty()) return;
  const Executor& executor = kernel.executor;
  if (executor.run_listed != nullptr)
    executor.run_listed(executor.self, kernel, list);
  else
    run_listed(kernel, postponed);
}

// Runs the processes woken into the list of those that run in the signal update.
void run_update_ready(Kernel& kernel);

}  // namespace runtime::processes
