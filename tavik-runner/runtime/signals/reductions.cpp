// Reductions of signal properties over the scalar leaves of a composite signal, whose value holds one
// 32-bit signal ID per leaf laid out by the composite's layout.
#include "runtime/signals/reductions.h"

#include <algorithm>
#include <cstring>

#include "mir/layouts/records.h"

namespace runtime::signals {
namespace {

const SignalState& leaf_state(const Kernel& kernel, const std::byte* data) {
  std::uint32_t id;
  std::memcpy(&id, data, 4);
  TAVIK_ASSERT(id != 0xFFFFFFFFu, "entity ID should be valid");
  return kernel.signals[module::index_of(id)];
}

bool is_leaf(const mir::layouts::LayoutHeader& node) {
  return std::holds_alternative<mir::layouts::DiscreteLayout>(node) ||
         std::holds_alternative<mir::layouts::FpLayout>(node);
}

template <class Fold>
void walk(const memory::SegmentBases& bases, memory::SegmentedAddress layout, const std::byte* data,
          Fold& fold) {
  const std::byte* node_bytes = memory::resolve(bases, layout);
  mir::layouts::LayoutHeader node = mir::layouts::read_layout(node_bytes);
  if (is_leaf(node)) {
    fold(data);
    return;
  }
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&node)) {
    bool ascending = array->ascending();
    if (ascending ? array->right < array->left : array->left < array->right) return;
    std::uint64_t n = static_cast<std::uint64_t>(std::abs(std::int64_t{array->right} - array->left)) + 1;
    std::uint64_t step = static_cast<std::uint64_t>(std::abs(array->stride));
    bool leaves = is_leaf(mir::layouts::read_layout(memory::resolve(bases, array->inner_layout)));
    for (std::uint64_t k = 0; k < n; ++k) {
      if (leaves)
        fold(data + k * step);
      else
        walk(bases, array->inner_layout, data + k * step, fold);
    }
    return;
  }
  const auto* record = std::get_if<mir::layouts::RecordLayoutHeader>(&node);
  TAVIK_ASSERT(record != nullptr, "expected a record type layout");
  for (std::uint32_t i = 0; i < record->num_fields; ++i) {
    mir::layouts::RecordField field = mir::layouts::read_field(node_bytes, i);
    walk(bases, field.layout, data + field.offset, fold);
  }
}

template <class Fold>
void walk_all(const memory::SegmentBases& bases, memory::SegmentedAddress layout, const std::byte* data,
              Fold fold) {
  walk(bases, layout, data, fold);
}

}  // namespace

void reduce_has_event(const Kernel& kernel, const memory::SegmentBases& bases,
                      memory::SegmentedAddress layout, const std::byte* data, bool& accumulator) {
  walk_all(bases, layout, data,
           [&](const std::byte* leaf) { accumulator |= kernel.has_event(leaf_state(kernel, leaf)); });
}

void reduce_is_active(const Kernel& kernel, const memory::SegmentBases& bases,
                      memory::SegmentedAddress layout, const std::byte* data, bool& accumulator) {
  walk_all(bases, layout, data,
           [&](const std::byte* leaf) { accumulator |= kernel.is_active(leaf_state(kernel, leaf)); });
}

void reduce_last_event(const Kernel& kernel, const memory::SegmentBases& bases,
                       memory::SegmentedAddress layout, const std::byte* data, Time& accumulator) {
  walk_all(bases, layout, data, [&](const std::byte* leaf) {
    Time t = leaf_state(kernel, leaf).event_time;
    if (t >= 0) accumulator = std::min(accumulator, checked_time(kernel.now) - t);
  });
}

void reduce_last_active(const Kernel& kernel, const memory::SegmentBases& bases,
                        memory::SegmentedAddress layout, const std::byte* data, Time& accumulator) {
  walk_all(bases, layout, data, [&](const std::byte* leaf) {
    Time t = leaf_state(kernel, leaf).active_time;
    if (t >= 0) accumulator = std::min(accumulator, checked_time(kernel.now) - t);
  });
}

void latest_event(const Kernel& kernel, const memory::SegmentBases& bases, memory::SegmentedAddress layout,
                  const std::byte* data, std::optional<EventStamp>& accumulator) {
  walk_all(bases, layout, data, [&](const std::byte* leaf) {
    const SignalState& s = leaf_state(kernel, leaf);
    if (s.event_time < 0) return;
    if (!accumulator || accumulator->time < s.event_time ||
        (accumulator->time == s.event_time && accumulator->delta < s.event_delta))
      accumulator = EventStamp{s.event_time, s.event_delta};
  });
}

}  // namespace runtime::signals
