// Native pointers of segmented addresses as one interpreter context sees them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "memory/segmented_address.h"
#include "runtime/interpreter/context.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter {

// The module's heaps with the context's temp stack and call stack.
inline memory::SegmentBases segment_bases(const InterpreterContext& context) {
  memory::SegmentBases bases = context.module->bases();
  if (context.temp.has_reservation()) bases.temp_stack = context.temp.base();
  bases.call_stack = reinterpret_cast<std::byte*>(context.stack.slots());
  return bases;
}
// The native pointer of `address` as the context resolves it. In line: composite walks resolve a few
// addresses per step. Layout records, most of the addresses resolved, are mostly on the read-only heap,
// which is tested first; values are mostly on the temp stack, tested next, in the frame, in objects of
// allocators or in shared variables, which test benches reach through access values and protected types.
inline std::byte* resolved_pointer(const InterpreterContext& context, std::uint64_t address) {
  std::uint8_t tag = memory::segment_tag(address);
  if (tag == static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap))
    return context.module->read_only_heap.base() + memory::segment_offset(address);
  if (tag == static_cast<std::uint8_t>(memory::Segment::TempStack) && context.temp.has_reservation())
    return context.temp.base() + static_cast<std::uint32_t>(memory::segment_offset(address));
  if (tag == static_cast<std::uint8_t>(memory::Segment::CallStack))
    return reinterpret_cast<std::byte*>(context.stack.slots()) + memory::segment_offset(address);
  if (tag == static_cast<std::uint8_t>(memory::Segment::Allocator))
    return context.module->allocator.base() + memory::segment_offset(address);
  if (tag == static_cast<std::uint8_t>(memory::Segment::ReadWriteHeap))
    return context.module->read_write_heap.base() + memory::segment_offset(address);
  return memory::resolve(segment_bases(context), address);
}
// The native pointer of `address`; a null address is fatal with `what` as the message.
inline std::byte* native_pointer(const InterpreterContext& context, std::uint64_t address, const char* what) {
  if (address == 0) util::fatal(what);
  return resolved_pointer(context, address);
}

}  // namespace runtime::interpreter
