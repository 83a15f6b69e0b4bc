// Reductions of signal properties over the scalar leaves of a composite signal, whose value holds one
// 32-bit signal ID per leaf laid out by the composite's layout.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "memory/segmented_address.h"
#include "runtime/kernel.h"

namespace runtime::signals {

struct EventStamp {
  Time time = NO_TIME;
  std::uint64_t delta = 0;
};

// Each walks the leaves under `layout` (data at `data`, addresses resolved through `bases`) and folds them
// in.
void reduce_has_event(const Kernel& kernel, const memory::SegmentBases& bases,
                      memory::SegmentedAddress layout, const std::byte* data, bool& accumulator);
void reduce_is_active(const Kernel& kernel, const memory::SegmentBases& bases,
                      memory::SegmentedAddress layout, const std::byte* data, bool& accumulator);
void reduce_last_event(const Kernel& kernel, const memory::SegmentBases& bases,
                       memory::SegmentedAddress layout, const std::byte* data, Time& accumulator);
void reduce_last_active(const Kernel& kernel, const memory::SegmentBases& bases,
                        memory::SegmentedAddress layout, const std::byte* data, Time& accumulator);
// The latest (time, delta) of an event among the leaves, for 'LAST_VALUE.
void latest_event(const Kernel& kernel, const memory::SegmentBases& bases, memory::SegmentedAddress layout,
                  const std::byte* data, std::optional<EventStamp>& accumulator);

}  // namespace runtime::signals
