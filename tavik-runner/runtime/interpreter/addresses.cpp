// Native pointers of segmented addresses as one interpreter context sees them.
#include "runtime/interpreter/addresses.h"

#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter {

memory::SegmentBases segment_bases(const InterpreterContext& context) {
  memory::SegmentBases bases = context.module->bases();
  if (context.temp.has_reservation()) bases.temp_stack = context.temp.base();
  bases.call_stack = reinterpret_cast<std::byte*>(context.stack.slots());
  return bases;
}

std::byte* native_pointer(const InterpreterContext& context, std::uint64_t address, const char* what) {
  if (address == 0) util::fatal(what);
  return memory::resolve(segment_bases(context), address);
}

}  // namespace runtime::interpreter
