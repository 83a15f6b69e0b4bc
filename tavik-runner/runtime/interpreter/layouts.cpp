// Run-time layouts: index arithmetic, the value cursor of composite walks, and the layout instructions.
#include "runtime/interpreter/layouts.h"

#include <bit>
#include <string>

#include "mir/layouts/queries.h"
#include "runtime/interpreter/addresses.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;

namespace {

constexpr const char* NULL_LAYOUT = "layout pointer should be non-null";

const std::byte* layout_record(const InterpreterContext& context, std::uint64_t layout) {
  return native_pointer(context, layout, NULL_LAYOUT);
}

struct Placed {
  std::byte* pointer;
  std::uint64_t address;
};

// Takes `bytes` for a new layout record where `storage` says.
Placed take(InterpreterContext& context, LayoutStorage storage, std::uint64_t bytes) {
  switch (storage.kind) {
    case 0: {
      auto allocation = context.temp.allocate(bytes);
      if (!allocation) util::fatal(allocation.error().message);
      if (storage.payload != 0) context.tsp_mark = context.temp.top();
      return {allocation->pointer, allocation->address};
    }
    case 1:
      return {native_pointer(context, storage.payload, "layout address should be non-null"), storage.payload};
    case 2: {
      if (storage.payload > 0xFFFFFFFFu) util::fatal("a layout's frame locals are a local index");
      auto first = static_cast<std::uint32_t>(storage.payload);
      std::span<std::uint64_t> locals =
          context.stack.frame_slice(first, static_cast<std::uint32_t>((bytes + 7) / 8));
      return {reinterpret_cast<std::byte*>(locals.data()), context.stack.frame_slot_address(first)};
    }
    default:
      util::fatal("layout storage kind " + std::to_string(storage.kind) +
                  " is one of temp stack, pointer and call stack");
  }
}

ValueCursor cursor_at(const std::byte* layout, std::byte* value) {
  ValueCursor cursor;
  std::memcpy(cursor.header, layout, layouts::LAYOUT_RECORD_BYTES);
  cursor.layout = layout;
  cursor.value = value;
  return cursor;
}

}  // namespace

void range_too_long() { util::fatal("an array range has fewer than 2**32 elements"); }

void unsized_layout(const std::byte* record) {
  if (layouts::layout_kind_word(record) == static_cast<std::uint32_t>(layouts::LayoutKind::Discrete))
    util::fatal("access type " + std::to_string(scalar_access_of(record)) + " is not a storage width");
  util::fatal("a layout record holds a known kind");
}

ValueCursor make_cursor(const InterpreterContext& context, std::uint64_t value, std::uint64_t layout) {
  const std::byte* record = layout_record(context, layout);
  layouts::LayoutKind kind = cursor_at(record, nullptr).kind();
  bool composite = kind == layouts::LayoutKind::Array || kind == layouts::LayoutKind::Record;
  if (composite && layout_size(record) == 0)
    return cursor_at(record, reinterpret_cast<std::byte*>(std::uintptr_t{1}));
  return cursor_at(record, native_pointer(context, value, "value pointer should be non-null"));
}

ValueCursor element_cursor(const InterpreterContext& context, const ValueCursor& array,
                           std::uint64_t offset) {
  if (array.kind() != layouts::LayoutKind::Array) util::fatal("an element cursor steps into an array");
  return cursor_at(layout_record(context, array.inner_layout()),
                   array.value + offset * array.element_stride());
}

ValueCursor field_cursor(const InterpreterContext& context, const ValueCursor& record, std::uint32_t field) {
  if (record.kind() != layouts::LayoutKind::Record) util::fatal("a field cursor steps into a record");
  const layouts::RecordLayoutHeader header = layouts::read_record_layout(record.header);
  if (field >= header.num_fields)
    util::fatal("field " + std::to_string(field) + " is outside a record of " +
                std::to_string(header.num_fields) + " fields");
  layouts::RecordField entry = layouts::read_field(record.layout, field);
  return cursor_at(layout_record(context, entry.layout), record.value + entry.offset);
}

std::uint64_t create_scalar_layout(InterpreterContext& context, std::uint64_t left, std::uint64_t right,
                                   bool ascending, std::uint32_t kind, LayoutStorage storage) {
  layouts::LayoutHeader header;
  if (kind == mir::ScalarLayoutKind::FP_WORD) {
    header = layouts::FpLayout{std::bit_cast<double>(left), std::bit_cast<double>(right), ascending};
  } else {
    if (kind > static_cast<std::uint32_t>(mir::AccessType::U64))
      util::fatal("scalar layout kind " + std::to_string(kind) + " is an access type");
    header = layouts::DiscreteLayout{static_cast<std::int64_t>(left), static_cast<std::int64_t>(right),
                                     ascending, static_cast<mir::AccessType>(kind)};
  }
  Placed placed = take(context, storage, layouts::LAYOUT_RECORD_BYTES);
  layouts::write_layout(placed.pointer, header);
  return placed.address;
}

std::optional<std::uint64_t> create_array_layout(InterpreterContext& context, std::uint64_t element_size,
                                                 std::uint64_t left, std::uint64_t right, bool ascending,
                                                 std::uint64_t inner_layout, LayoutStorage storage) {
  if (inner_layout == 0) util::fatal(NULL_LAYOUT);
  auto fits = [](std::uint64_t word) {
    auto bound = static_cast<std::int64_t>(word);
    return bound >= INT32_MIN && bound <= INT32_MAX;
  };
  if (!fits(left) || !fits(right)) return std::nullopt;
  auto left32 = static_cast<std::int32_t>(left);
  auto right32 = static_cast<std::int32_t>(right);
  std::uint64_t length = 0;
  if (!is_null(left32, right32, ascending)) {
    std::uint64_t distance = span_of(left32, right32, ascending);
    if (distance >= 0xFFFFFFFFu) return std::nullopt;
    length = distance + 1;
  }
  std::uint64_t size = 0;
  if (__builtin_mul_overflow(length, element_size, &size) || size >= std::uint64_t{1} << 63)
    return std::nullopt;
  layouts::ArrayLayout body;
  body.left = left32;
  body.right = right32;
  body.stride =
      ascending ? static_cast<std::int64_t>(element_size) : -static_cast<std::int64_t>(element_size);
  body.size_direction = size * 2 + (ascending ? 1 : 0);
  body.inner_layout = inner_layout;
  return place_array_layout(context, body, storage);
}

std::uint64_t place_array_layout(InterpreterContext& context, const layouts::ArrayLayout& body,
                                 LayoutStorage storage) {
  Placed placed = take(context, storage, layouts::LAYOUT_RECORD_BYTES);
  layouts::write_array_layout(placed.pointer, body);
  return placed.address;
}

std::uint64_t create_record_layout(InterpreterContext& context, std::span<const FieldDescriptor> fields,
                                   LayoutStorage storage) {
  Placed placed =
      take(context, storage, layouts::LAYOUT_RECORD_BYTES + layouts::RECORD_FIELD_BYTES * fields.size());
  std::uint64_t end = 0;
  std::uint32_t largest = 0;
  auto round_up = [](std::uint64_t value, std::uint32_t exponent) {
    if (exponent >= 64) util::fatal("a field alignment is below 2**64");
    std::uint64_t mask = (std::uint64_t{1} << exponent) - 1;
    std::uint64_t rounded = 0;
    if (__builtin_add_overflow(value, mask, &rounded)) util::fatal("record size overflows");
    return rounded & ~mask;
  };
  // The descriptors were read before the placement: the field table is written as it is computed.
  for (std::uint32_t i = 0; i < fields.size(); ++i) {
    const FieldDescriptor& field = fields[i];
    if (field.layout == 0) util::fatal(NULL_LAYOUT);
    std::uint64_t offset = round_up(end, field.alignment);
    layouts::write_field(placed.pointer, i, layouts::RecordField{offset, field.layout});
    if (__builtin_add_overflow(offset, field.size, &end)) util::fatal("record size overflows");
    largest = std::max(largest, field.alignment);
  }
  layouts::write_record_layout(
      placed.pointer,
      layouts::RecordLayoutHeader{static_cast<std::uint32_t>(fields.size()), round_up(end, largest)});
  return placed.address;
}

std::uint64_t array_attribute(const InterpreterContext& context, std::uint64_t layout,
                              mir::ArrayAttributeKind attribute) {
  const std::byte* record = layout_record(context, layout);
  if (layouts::layout_kind_word(record) == static_cast<std::uint32_t>(layouts::LayoutKind::Array))
    return layouts::array_attribute_word(layouts::read_array_layout(record), attribute);
  std::optional<std::uint64_t> value = layouts::attribute_value(layouts::read_layout(record), attribute);
  if (!value)
    util::fatal("ArrayAttribute requires an array or scalar layout, and Length is an array attribute");
  return *value;
}

std::uint64_t layout_size(const InterpreterContext& context, std::uint64_t layout) {
  return layout_size(layout_record(context, layout));
}

std::uint64_t inner_layout(const InterpreterContext& context, std::uint64_t layout, std::uint32_t index) {
  const std::byte* record = layout_record(context, layout);
  layouts::LayoutHeader header = layouts::read_layout(record);
  if (const auto* array = std::get_if<layouts::ArrayLayout>(&header)) return array->inner_layout;
  if (const auto* fields = std::get_if<layouts::RecordLayoutHeader>(&header)) {
    if (index >= fields->num_fields)
      util::fatal("field " + std::to_string(index) + " is outside a record of " +
                  std::to_string(fields->num_fields) + " fields");
    return layouts::read_field(record, index).layout;
  }
  util::fatal("InnerLayout requires an array or record layout");
}

}  // namespace runtime::interpreter
