// The operations through which interpreted and native code reach the kernel: STOP and FINISH, run-time
// errors, reports, NOW, drivers, transactions, forces, waits and signal properties.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/api/context.h"
#include "runtime/signals/drivers.h"

namespace runtime::api {

// STOP (finish false) or FINISH with the exit status.
void env_control(bool finish, std::uint32_t status);
// A run-time error of the design: ends the run with exit status 1 (in a process), or function 0.
void raise_error(std::uint32_t code, std::string_view message);
// A report or assertion; answers whether the run must stop.
bool report(bool is_report_statement, std::uint8_t severity, std::string_view message,
            std::uint32_t location);
// which 0: NOW (0 during elaboration); otherwise RESOLUTION_LIMIT, 1 fs.
Time now(std::uint8_t which);
std::uint64_t driver_read(std::uint32_t driver_id);
// 0 while a null transaction keeps the driver disconnected, else 1.
std::uint64_t driver_driving(std::uint32_t driver_id);
void schedule_transaction(std::uint32_t driver_id, std::uint64_t value, Time time, Time reject);
void schedule_null(std::uint32_t driver_id, Time time, Time reject);
// A waveform of at least one element; never elided.
void schedule_waveform(std::uint32_t driver_id, std::span<const ScalarTransaction> transactions, Time reject);
void schedule_force(std::uint32_t signal_id, std::uint8_t mode, bool force, std::uint64_t value);
// Suspends the current process on its wait statement `wait_id` (never 0): dynamic sensitivity to the
// signals and an optional absolute timeout.
void wait(std::uint32_t wait_id, std::span<const std::uint32_t> signals, bool timeout_armed, Time timeout);
// Value, LastValue, LastEvent, LastActive, HasEvent, IsActive (0 to 5) of a scalar signal.
std::uint64_t signal_property(std::uint8_t property, std::uint32_t signal_id);
// The kernel of the current process context; fatal in any other context.
Kernel& process_kernel();

// signal_property on a kernel at hand, in line for the dispatch loops.
inline std::uint64_t signal_property_of(const Kernel& kernel, std::uint8_t property,
                                        std::uint32_t signal_id) {
  const SignalState& s = kernel.signals[module::index_of(signal_id)];
  // The value, by far the most read, before the table of the others.
  if (property == 0) [[likely]]
    return s.value;
  switch (property) {
    case 1:
      return s.last_value;
    case 2:
      return time_valid(s.event_time) ? static_cast<std::uint64_t>(checked_time(kernel.now) - s.event_time)
                                      : static_cast<std::uint64_t>(TIME_HIGH);
    case 3:
      return time_valid(s.active_time) ? static_cast<std::uint64_t>(checked_time(kernel.now) - s.active_time)
                                       : static_cast<std::uint64_t>(TIME_HIGH);
    case 4:
      return kernel.has_event(s) ? 1 : 0;
    case 5:
      return kernel.is_active(s) ? 1 : 0;
    default:
      util::fatal("a scalar signal property is 0 to 5");
  }
}
// A CheckFact failure: the fact's message as a run-time error with code 0.
void fact_check_failed(std::uint32_t fact, std::uint32_t position);
// Text the design writes to the standard output file.
void write_output(std::string_view bytes);

}  // namespace runtime::api

namespace runtime::reports {

// Whether an assertion at the location is dropped: IEEE assertions are off and it lies in a source file
// of the library "ieee".
bool ieee_assertion_suppressed(const module::Module& module, const ReportSettings& settings,
                               std::uint32_t location);

}  // namespace runtime::reports
