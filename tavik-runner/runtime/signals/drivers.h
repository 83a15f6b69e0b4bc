// Scalar drivers: scheduling transactions with transport or inertial delay, their maturation, and the
// force and release requests applied at the next net update.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/kernel.h"

namespace runtime {

// A transaction as the interpreter hands it over: the absolute time (no time when the sum overflowed).
struct ScalarTransaction {
  Time delay = NO_TIME;
  std::uint64_t value = 0;
  bool null = false;  // a null transaction: the driver disconnects
};

namespace signals {

void add_transaction(ScalarDriver& driver, std::uint64_t value, Time time, Time reject, bool null = false);
// Drops every pending transaction of the driver.
inline void clear_pending(ScalarDriver& driver) {
  driver.quiet = driver.elidable && !driver.null;
  if (driver.next_time == -1 && driver.queue == nullptr) return;
  driver.next_value = 0;
  driver.next_time = -1;
  driver.next_null = false;
  if (driver.queue != nullptr) driver.queue->clear();
}

// The transaction of schedule_transaction without the wake-list entry of its driver, given whether the
// transaction is at the current time and the driver is elidable: false when it was elided (which sets
// `delta_forced`), so that no entry is due.
inline bool add_scheduled(ScalarDriver& driver, bool now_elidable, bool& delta_forced, std::uint64_t value,
                          Time time, Time reject) {
  if (now_elidable && value == driver.value && !driver.null) {
    clear_pending(driver);
    delta_forced = true;
    return false;
  }
  driver.quiet = false;
  if (driver.next_time == -1 && (driver.queue == nullptr || driver.queue->empty())) {
    // Nothing pending: the transaction becomes the next one.
    driver.next_value = value;
    driver.next_time = time;
    driver.next_null = false;
  } else {
    add_transaction(driver, value, time, reject);
  }
  return true;
}

// Of the driver's pending transactions (its next one, then its queue, in time order), the number before
// the first that is not earlier than `time`, walked from the back: the pending transactions from there on
// are the ones that a new transaction at `time` replaces.
inline std::uint64_t pending_before(const ScalarDriver& driver, std::uint64_t end, Time time) {
  std::uint64_t first = driver.next_time == -1 ? 1 : 0;
  while (end > first && !time_earlier(end == 1 ? driver.next_time : driver.queue->at(end - 2).time, time))
    --end;
  return end;
}
// The end of that walk over all pending transactions.
inline std::uint64_t pending_end(const ScalarDriver& driver) {
  return 1 + (driver.queue != nullptr ? driver.queue->size() : 0);
}
// Whether the driver has a transaction pending at `time`, whose wake entry is then listed already: one entry
// per pending time, however often a process that never suspends assigns at that time.
inline bool pending_at(const ScalarDriver& driver, Time time) {
  if (driver.next_time == time) return true;
  if (driver.queue == nullptr || driver.queue->empty()) return false;
  // The next transaction is not at `time`, so one that the walk stops at is in the queue.
  std::uint64_t end = pending_end(driver);
  std::uint64_t before = pending_before(driver, end, time);
  return before > 0 && before < end && driver.queue->at(before - 1).time == time;
}

}  // namespace signals

namespace signals {
// Drops the entries of the time list of driver wakes that no pending transaction needs (a transaction at
// that time was deleted, or another entry lists the same driver and time), then leaves room for at least
// `count` more entries and for as many as it keeps, so that the next drop comes after as many pushes.
// Every transaction pending must have its entry listed already.
[[gnu::noinline]] void make_wake_room(Kernel& kernel, std::uint64_t count);
// make_wake_room when the time list has room for fewer than `count` entries.
inline void ensure_wake_room(Kernel& kernel, std::uint64_t count) {
  const IdList<TimedId>& time = kernel.driver_wakes.time;
  if (time.capacity() - time.size() < count) [[unlikely]]
    make_wake_room(kernel, count);
}
// The same for the delta list: an entry is needed while its driver's next transaction is at the current
// time; a run while one of its drivers' is.
[[gnu::noinline]] void make_delta_room(Kernel& kernel, std::uint64_t count);
inline void ensure_delta_room(Kernel& kernel, std::uint64_t count) {
  const IdList<std::uint32_t>& delta = kernel.driver_wakes.delta;
  if (delta.capacity() - delta.size() < count) [[unlikely]]
    make_delta_room(kernel, count);
}
}  // namespace signals

// Lists the driver's wake entry for a transaction at `time`, which the driver holds already: in the delta
// list at the current time. A process that never suspends and deletes its own transactions (`s <= transport
// a; s <= transport b after 1 ns;`) pushes an entry each pass; the lists drop the needless ones before
// they grow.
inline void list_wake(Kernel& kernel, std::uint32_t driver_id, Time time) {
  if (time == kernel.now) {
    signals::ensure_delta_room(kernel, 1);
    kernel.driver_wakes.push_delta(driver_id);
    return;
  }
  signals::ensure_wake_room(kernel, 1);
  kernel.driver_wakes.push_time(time, driver_id);
}
// Lists the entries of `count` drivers with consecutive indexes due at the current time, the first with ID
// `first_id`, whose transactions are pending already.
inline void list_delta_run(Kernel& kernel, std::uint32_t first_id, std::uint32_t count) {
  signals::ensure_delta_room(kernel, 2);
  kernel.driver_wakes.push_delta_run(first_id, count);
}

// One transaction; reject is the pulse rejection limit in fs, 0 for transport delay. A zero-delay
// assignment of the current value to an elidable driver only drops the pending transactions. Inline, so
// that the loops over the leaves of composite targets run it without a call per leaf.
inline void schedule_transaction(Kernel& kernel, std::uint32_t driver_id, std::uint64_t value, Time time,
                                 Time reject) {
  std::uint32_t index = module::index_of(driver_id);
  ScalarDriver& driver = kernel.drivers[index];
  // A pending transaction at the same time already has its entry, so that a process assigning again and
  // again without a wait keeps one entry.
  bool listed = signals::pending_at(driver, time);
  if (!signals::add_scheduled(driver, time == kernel.now && driver.elidable, kernel.delta_forced, value, time,
                              reject) ||
      listed)
    return;
  list_wake(kernel, driver_id, time);
}
// A null transaction, scheduled as one transaction is.
void schedule_null(Kernel& kernel, std::uint32_t driver_id, Time time, Time reject);
// A waveform of at least one transaction with strictly increasing times, each with a wake entry unless the
// driver has a transaction pending at its time already.
void schedule_waveform(Kernel& kernel, std::uint32_t driver_id,
                       std::span<const ScalarTransaction> transactions, Time reject);

}  // namespace runtime

namespace runtime::signals {

// A waveform of at least one transaction with strictly increasing times.
void add_transactions(ScalarDriver& driver, std::span<const ScalarTransaction> transactions, Time reject);

// Records a force (with the value) or a release: mode 0 effective, 1 driving, 2 both.
void schedule_force(Kernel& kernel, std::uint32_t signal_id, std::uint8_t mode, bool force,
                    std::uint64_t value);
void apply_driving_force(Kernel& kernel, std::uint32_t signal_index);
void apply_effective_force(Kernel& kernel, std::uint32_t signal_index);

// Sets the kernel's next time: now while forces or a forced delta are pending, else the earliest live
// entry of the two wake lists; stale entries are dropped on the way.
void find_next_time(Kernel& kernel);
// The usual cases of find_next_time, in line: a delta cycle whose first driver in the delta list is due
// now, and an advance of time to the earliest driver entry or to the earliest timeout. False, with `t` left
// as it was, for any other case.
[[gnu::always_inline]] inline bool next_time_in_line(Kernel& kernel, Time& t) {
  const IdList<std::uint32_t>& delta = kernel.driver_wakes.delta;
  if (!delta.empty()) {
    if (kernel.drivers[module::index_of(delta[0])].next_time != kernel.now) return false;
    t = kernel.now;
    return true;
  }
  if ((kernel.rare_work() & (Kernel::RARE_FORCES | Kernel::RARE_DELTA_TIMEOUTS)) != 0 || kernel.delta_forced)
    return false;
  kernel.driver_wakes.sort();
  kernel.process_wakes.sort();
  // Nothing at the current time, and the earliest driver entry is live and no later than any timeout.
  const IdList<TimedId>& transactions = kernel.driver_wakes.time;
  const IdList<TimedId>& timeouts = kernel.process_wakes.time;
  if (!transactions.empty()) {
    const TimedId& first = transactions.back();
    if (kernel.drivers[module::index_of(first.id)].next_time == first.time &&
        (timeouts.empty() || !time_earlier(timeouts.back().time, first.time))) {
      t = first.time;
      return true;
    }
  }
  // Or the earliest timeout is live and earlier than any driver entry, as with a clock that waits.
  if (!timeouts.empty()) {
    const TimedId& first = timeouts.back();
    const ProcessWait& w = kernel.waits[module::index_of(first.id)];
    if (w.timeout_armed != 0 && w.timeout == first.time &&
        (transactions.empty() || time_earlier(first.time, transactions.back().time))) {
      t = first.time;
      return true;
    }
  }
  return false;
}

// find_next_time, with its usual cases in line.
inline void next_time(Kernel& kernel) {
  Time t = NO_TIME;
  if (!next_time_in_line(kernel, t)) {
    find_next_time(kernel);
    return;
  }
  kernel.has_next_time = true;
  kernel.next_time = t;
}

// Runs the update programs of the queued nets and empties the queue; false when a called function failed.
bool update_queued_nets(Kernel& kernel, bool initialisation);
// The initial update: runs the update program of every net in net order, each stamped as queued in the
// current cycle, with no list of them (a net queued meanwhile stays queued); false when a called function
// failed.
bool update_every_net(Kernel& kernel);
// update_queued_nets when a net is queued: the drivers of direct signals queue none, tested in line.
inline bool update_nets(Kernel& kernel, bool initialisation) {
  return kernel.nets_to_update.empty() || update_queued_nets(kernel, initialisation);
}

}  // namespace runtime::signals
