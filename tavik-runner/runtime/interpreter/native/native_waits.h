// Arming the wait of a native process that names more than its site's static sensitivity.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/interpreter/context.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/kernel.h"

namespace runtime::interpreter::native {

// Arms wait `wait_id` of the process on the kernel signal indexes `signals` (sorted and made unique in
// place) and on the timeout that the record's wait words hold, as the interpreter's wait arms it: Failed,
// with the error raised at the record's wait site, for a negative timeout.
ExecutionStatus arm_native_wait(Kernel& kernel, std::uint32_t process_id, std::uint32_t wait_id,
                                const NativeContext& record, std::uint32_t* signals, std::size_t count);

}  // namespace runtime::interpreter::native
