// Process waits and wake-up: timeouts, dynamic sensitivity, static watchers with wake guards, and the
// run of the ready lists.
#pragma once

#include <cstdint>
#include <span>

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
  w.timeout = 0;
  w.wait_id = wait_id;
}
void add_watchers(Kernel& kernel, std::uint32_t process_id, std::span<const std::uint32_t> signals);

// Wakes the processes whose timeout is now.
void expire_timeouts(Kernel& kernel);
// Whether guard `guard_id` lets an event of the triggering signal through.
bool guard_holds(const Kernel& kernel, std::uint32_t guard_id, std::uint32_t signal_id);

// Runs the ready list (or the postponed one) through the executor, in list order. A process that stops
// or fails ends the phase; it and the processes behind it stay in the list.
void run_listed(Kernel& kernel, bool postponed);
// run_listed when the list holds a process: most phases find it empty, tested in line.
inline void run_ready(Kernel& kernel, bool postponed) {
  if (!(postponed ? kernel.postponed_ready : kernel.ready).empty()) run_listed(kernel, postponed);
}

}  // namespace runtime::processes
