// Arrays of source values on the temp stack, the arguments of resolution functions: per source a driver's
// current value or a port leaf's driving value.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/kernel.h"
#include "runtime/temp_stack.h"

namespace runtime::signals {

// kind 1: the driving value of signal ~id; any other kind: the current value of driver ~id.
struct SourceRef {
  std::uint32_t kind = 0;
  std::uint32_t id = 0;
};
struct SourceGroup {
  std::uint32_t kind = 0;
  std::vector<std::uint32_t> ids;
};

struct SourceArray {
  memory::SegmentedAddress address = 0;
  std::uint32_t rows = 0;
  std::uint32_t columns = 0;
  std::uint32_t durable_mark = 0;  // the temp stack's top afterwards, the caller's new durable mark
};

// n words, element i from source i while sources last.
util::Result<SourceArray, memory::Exhausted> source_values(temp_stack::TempStack& stack, const Kernel& kernel,
                                                           std::uint32_t n,
                                                           std::span<const SourceRef> sources);
// rows x columns words filled group by group, identifier by identifier, until full or the groups end.
util::Result<SourceArray, memory::Exhausted> source_value_matrix(temp_stack::TempStack& stack,
                                                                 const Kernel& kernel, std::uint32_t rows,
                                                                 std::uint32_t columns,
                                                                 std::span<const SourceGroup> groups);

}  // namespace runtime::signals
