// Composite signals and drivers through their ID views: driver reads, property reductions, and the
// scalar leaves that transactions and forces go to.
#include "runtime/interpreter/composite_signals.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mir/layouts/records.h"
#include "runtime/api/api.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;
using layouts::LayoutKind;

namespace {

constexpr std::string_view PROPERTY_NAMES[] = {"Value",      "LastValue", "LastEvent",
                                               "LastActive", "HasEvent",  "IsActive"};

std::uint32_t entity_at(const ValueCursor& leaf) {
  std::uint32_t id;
  std::memcpy(&id, leaf.value, 4);
  if (id == 0xFFFFFFFFu) util::fatal("entity ID should be valid");
  return id;
}

std::uint32_t array_length_of(const ValueCursor& array) {
  const auto body = std::get<layouts::ArrayLayout>(layouts::read_layout(array.header));
  return range_length(body.left, body.right, body.ascending());
}

std::uint32_t fields_of(const ValueCursor& record) {
  if (record.kind() != LayoutKind::Record) util::fatal("expected a record type layout");
  return std::get<layouts::RecordLayoutHeader>(layouts::read_layout(record.header)).num_fields;
}

// Walks the ID view with an optional second cursor of the same shape, calling `leaf` at every ID leaf.
template <class LeafStep>
bool walk(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor* values,
          LeafStep& leaf) {
  if (ids.is_scalar()) {
    if (values != nullptr && !values->is_scalar()) util::fatal("zipped layout kinds do not match");
    leaf(ids, values);
    return false;
  }
  if (values != nullptr && (values->is_scalar() || values->kind() != ids.kind()))
    util::fatal("zipped layout kinds do not match");
  if (ids.kind() == LayoutKind::Record) {
    std::uint32_t count = fields_of(ids);
    if (values != nullptr && fields_of(*values) != count) {
      util::fatal("zipped record layouts do not match: " + std::to_string(count) + " and " +
                  std::to_string(fields_of(*values)) + " fields");
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      ValueCursor field = field_cursor(context, ids, i);
      if (values == nullptr) {
        if (walk(context, field, nullptr, leaf)) return true;
      } else {
        ValueCursor value = field_cursor(context, *values, i);
        if (walk(context, field, &value, leaf)) return true;
      }
    }
    return false;
  }
  std::uint32_t length = array_length_of(ids);
  if (values != nullptr && array_length_of(*values) != length) return true;
  if (length == 0) return false;
  ValueCursor id_element = element_cursor(context, ids, 0);
  std::uint64_t id_stride = ids.element_stride();
  ValueCursor value_element;
  std::uint64_t value_stride = 0;
  if (values != nullptr) {
    value_element = element_cursor(context, *values, 0);
    value_stride = values->element_stride();
  }
  // The leaves of an array of scalars are visited in place, without a call per element.
  if (id_element.is_scalar() && (values == nullptr || value_element.is_scalar())) {
    for (std::uint32_t k = 0; k < length; ++k) {
      id_element.value = ids.value + k * id_stride;
      if (values != nullptr) value_element.value = values->value + k * value_stride;
      leaf(id_element, values != nullptr ? &value_element : nullptr);
    }
    return false;
  }
  for (std::uint32_t k = 0; k < length; ++k) {
    id_element.value = ids.value + k * id_stride;
    if (values != nullptr) value_element.value = values->value + k * value_stride;
    if (walk(context, id_element, values != nullptr ? &value_element : nullptr, leaf)) return true;
  }
  return false;
}

}  // namespace

bool pair_leaves(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor& values,
                 Leaves& leaves) {
  leaves.clear();
  return append_leaves(context, ids, values, leaves);
}

bool append_leaves(const InterpreterContext& context, const ValueCursor& ids, const ValueCursor& values,
                   Leaves& leaves) {
  auto step = [&](const ValueCursor& id, const ValueCursor* value) {
    leaves.push_back(Leaf{entity_at(id), value->scalar()});
  };
  return walk(context, ids, &values, step);
}

void view_leaves(const InterpreterContext& context, const ValueCursor& ids, Leaves& leaves) {
  leaves.clear();
  auto step = [&](const ValueCursor& id, const ValueCursor*) { leaves.push_back(Leaf{entity_at(id), 0}); };
  walk(context, ids, nullptr, step);
}

std::uint64_t read_driver_values(InterpreterContext& context, std::uint64_t view, std::uint64_t view_layout,
                                 std::uint64_t value_layout) {
  std::uint64_t size = layout_size(context, value_layout);
  if (size > 0xFFFFFFFFu) util::fatal("composite should fit on the temp stack");
  auto allocation = context.temp.allocate(size);
  if (!allocation) util::fatal(allocation.error().message);
  ValueCursor ids = make_cursor(context, view, view_layout);
  ValueCursor values = make_cursor(context, allocation->address, value_layout);
  auto step = [&](const ValueCursor& id, const ValueCursor* value) {
    std::uint64_t word = api::driver_read(~entity_at(id));
    write_discrete(value->value, value->kind() == LayoutKind::Fp ? 6 : value->access(), word);
  };
  walk(context, ids, &values, step);
  return allocation->address;
}

std::uint64_t read_signal_values(InterpreterContext& context, std::uint8_t property, std::uint64_t view,
                                 std::uint64_t view_layout, std::uint64_t value_layout) {
  if (property > 1) {
    util::fatal("composite signal property " +
                std::string(property < std::size(PROPERTY_NAMES) ? PROPERTY_NAMES[property] : "unknown"));
  }
  if (value_layout == 0) util::fatal("layout pointer should be non-null");
  api::CurrentContext& current = api::current();
  if (current.kind != api::ContextKind::Process || current.kernel == nullptr)
    util::fatal("signal operations must be executed in a process context");
  const Kernel& kernel = *current.kernel;
  auto state_of = [&](const ValueCursor& id) -> const SignalState& {
    std::uint32_t index = entity_at(id);
    TAVIK_ASSERT(index < kernel.signals.size(), "a signal index names an entry of the signal table");
    return kernel.signals[index];
  };
  ValueCursor ids = make_cursor(context, view, view_layout);
  // The latest last event among the signals: the stamp of 'LAST_VALUE.
  bool stamped = false;
  Time stamp_time = 0;
  std::uint64_t stamp_delta = 0;
  if (property == 1) {
    auto latest = [&](const ValueCursor& id, const ValueCursor*) {
      const SignalState& s = state_of(id);
      if (s.event_time < 0) return;
      if (!stamped || s.event_time > stamp_time ||
          (s.event_time == stamp_time && s.event_delta > stamp_delta)) {
        stamped = true;
        stamp_time = s.event_time;
        stamp_delta = s.event_delta;
      }
    };
    walk(context, ids, nullptr, latest);
  }
  std::uint64_t size = layout_size(context, value_layout);
  if (size > 0xFFFFFFFFu) util::fatal("composite should fit on the temp stack");
  auto allocation = context.temp.allocate(size);
  if (!allocation) util::fatal(allocation.error().message);
  ValueCursor values = make_cursor(context, allocation->address, value_layout);
  auto step = [&](const ValueCursor& id, const ValueCursor* value) {
    const SignalState& s = state_of(id);
    bool last = stamped && s.event_time == stamp_time && s.event_delta == stamp_delta;
    write_discrete(value->value, value->kind() == LayoutKind::Fp ? 6 : value->access(),
                   last ? s.last_value : s.value);
  };
  walk(context, ids, &values, step);
  return allocation->address;
}

std::uint64_t reduce_signal_property(const InterpreterContext& context, std::uint8_t property,
                                     std::uint64_t view, std::uint64_t view_layout) {
  if (property < 2) util::fatal(std::string(PROPERTY_NAMES[property]) + " is not a scalar reduction");
  if (property > 5) util::fatal("a signal property is 0 to 5");
  bool flag = property >= 4;
  std::uint64_t accumulator = flag ? 0 : 0x7FFFFFFFFFFFFFFFu;
  auto step = [&](const ValueCursor& id, const ValueCursor*) {
    std::uint64_t word = api::signal_property(property, ~entity_at(id));
    accumulator = flag ? (accumulator | word) : std::min(accumulator, word);
  };
  walk(context, make_cursor(context, view, view_layout), nullptr, step);
  return accumulator;
}

}  // namespace runtime::interpreter
