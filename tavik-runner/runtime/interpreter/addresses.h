// Native pointers of segmented addresses as one interpreter context sees them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "memory/segmented_address.h"
#include "runtime/interpreter/context.h"

namespace runtime::interpreter {

// The module's heaps with the context's temp stack and call stack.
memory::SegmentBases segment_bases(const InterpreterContext& context);
// The native pointer of `address`; a null address is fatal with `what` as the message.
std::byte* native_pointer(const InterpreterContext& context, std::uint64_t address, const char* what);

}  // namespace runtime::interpreter
