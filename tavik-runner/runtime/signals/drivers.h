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

// One transaction; reject is the pulse rejection limit in fs, 0 for transport delay. A zero-delay
// assignment of the current value to an elidable driver only drops the pending transactions.
void schedule_transaction(Kernel& kernel, std::uint32_t driver_id, std::uint64_t value, Time time,
                          Time reject);
// A null transaction, scheduled as one transaction is.
void schedule_null(Kernel& kernel, std::uint32_t driver_id, Time time, Time reject);

}  // namespace runtime

namespace runtime::signals {

void add_transaction(ScalarDriver& driver, std::uint64_t value, Time time, Time reject, bool null = false);
// A waveform of at least one transaction with strictly increasing times.
void add_transactions(ScalarDriver& driver, std::span<const ScalarTransaction> transactions, Time reject);
// Drops every pending transaction of the driver.
void clear_pending(ScalarDriver& driver);

// Records a force (with the value) or a release: mode 0 effective, 1 driving, 2 both.
void schedule_force(Kernel& kernel, std::uint32_t signal_id, std::uint8_t mode, bool force,
                    std::uint64_t value);
void apply_driving_force(Kernel& kernel, std::uint32_t signal_index);
void apply_effective_force(Kernel& kernel, std::uint32_t signal_index);

// Matures the drivers due now in wake-list order, then queues the nets of the force list.
void mature_drivers(Kernel& kernel);

// Sets the kernel's next time: now while forces or a forced delta are pending, else the earliest live
// entry of the two wake lists; stale entries are dropped on the way.
void next_time(Kernel& kernel);

// Runs the update programs of the queued nets; false when a called function failed.
bool update_nets(Kernel& kernel, bool initialisation);

}  // namespace runtime::signals
