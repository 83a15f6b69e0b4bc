// Arming the wait of a native process that names more than its site's static sensitivity.
#include "runtime/interpreter/native/native_waits.h"

#include "runtime/api/api.h"
#include "runtime/processes/waits.h"
#include "runtime/time.h"
#include "util/fatal.h"

namespace runtime::interpreter::native {

ExecutionStatus arm_native_wait(Kernel& kernel, std::uint32_t process_id, std::uint32_t wait_id,
                                const NativeContext& record, std::uint32_t* signals, std::size_t count) {
  const std::uint32_t kind = record.wait_timeout_kind;
  TAVIK_ASSERT(kind <= 2, "a native wait's timeout is none, relative or absolute");
  Time deadline = 0;
  if (kind != 0) {
    const Time value = record.wait_timeout;
    if (kind == 1 ? value < 0 : value < kernel.now) {
      api::raise_error(record.wait_site, "negative timeout");
      return ExecutionStatus::Failed;
    }
    deadline = kind == 1 ? time_add(kernel.now, value) : value;
  }
  const std::size_t unique = processes::sort_unique(signals, count);
  processes::wait(kernel, process_id, wait_id, {signals, unique}, kind != 0, deadline);
  return ExecutionStatus::Suspended;
}

}  // namespace runtime::interpreter::native
