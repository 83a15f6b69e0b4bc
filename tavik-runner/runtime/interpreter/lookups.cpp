// Element lookups, slices and fills of arrays and records.
#include "runtime/interpreter/lookups.h"

#include <cstring>
#include <optional>

#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/layouts.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;

namespace {

std::uint64_t magnitude(std::int64_t stride) {
  return stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride)
                    : static_cast<std::uint64_t>(stride);
}

std::optional<std::uint64_t> offset_in(const layouts::ArrayLayout& array, std::uint64_t index) {
  return range_offset(array.left, array.right, array.ascending(), static_cast<std::int64_t>(index));
}

const std::byte* record_of(const InterpreterContext& context, std::uint64_t layout) {
  return native_pointer(context, layout, "layout pointer should be non-null");
}

}  // namespace

ElementPlace element_lookup(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout,
                            std::uint64_t index) {
  const std::byte* record = record_of(context, layout);
  if (layouts::layout_kind_word(record) == static_cast<std::uint32_t>(layouts::LayoutKind::Array)) {
    layouts::ArrayLayout array = layouts::read_array_layout(record);
    std::optional<std::uint64_t> offset = offset_in(array, index);
    if (!offset) return {false, 0, array.inner_layout};
    return {true, base + *offset * magnitude(array.stride), array.inner_layout};
  }
  if (layouts::layout_kind_word(record) != static_cast<std::uint32_t>(layouts::LayoutKind::Record))
    util::fatal("IndexLookup requires an array or record layout");
  if (index > 0xFFFFFFFFu) util::fatal("field number should be non-negative");
  if (index >= layouts::read_record_layout(record).num_fields) util::fatal("field number out of range");
  layouts::RecordField field = layouts::read_field(record, static_cast<std::uint32_t>(index));
  return {true, base + field.offset, field.layout};
}

Slice slice_lookup(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout,
                   std::uint64_t left_word, std::uint64_t right_word, bool ascending) {
  const std::byte* record = record_of(context, layout);
  if (layouts::layout_kind_word(record) != static_cast<std::uint32_t>(layouts::LayoutKind::Array))
    util::fatal("SliceLookup requires an array layout");
  const layouts::ArrayLayout array = layouts::read_array_layout(record);
  const layouts::ArrayLayout* prefix = &array;
  Slice slice;
  if (ascending != prefix->ascending()) {
    slice.error = SLICE_DIRECTION_ERROR;
    return slice;
  }
  auto left = static_cast<std::int64_t>(left_word);
  auto right = static_cast<std::int64_t>(right_word);
  bool null = ascending ? right < left : left < right;
  std::optional<std::uint64_t> left_offset = offset_in(*prefix, left_word);
  if (!null && (!left_offset || !offset_in(*prefix, right_word))) {
    slice.error = SLICE_BOUND_ERROR;
    return slice;
  }
  auto fits = [](std::int64_t bound) { return bound >= INT32_MIN && bound <= INT32_MAX; };
  if (!fits(left) || !fits(right)) {
    slice.error = ARRAY_BOUND_ERROR;
    return slice;
  }
  std::uint64_t stride = magnitude(prefix->stride);
  std::uint64_t length = range_length(left, right, ascending);
  std::uint64_t size = 0;
  if (__builtin_mul_overflow(length, stride, &size) || size >= std::uint64_t{1} << 63)
    util::fatal("array length or size overflows");
  if (null) {
    slice.address = base;
  } else {
    if (!left_offset) util::fatal("checked slice bound");
    slice.address = base + *left_offset * stride;
  }
  slice.layout.left = static_cast<std::int32_t>(left);
  slice.layout.right = static_cast<std::int32_t>(right);
  slice.layout.stride = ascending ? static_cast<std::int64_t>(stride) : -static_cast<std::int64_t>(stride);
  slice.layout.size_direction = size * 2 + (ascending ? 1 : 0);
  slice.layout.inner_layout = prefix->inner_layout;
  return slice;
}

bool fill_array(InterpreterContext& context, std::uint64_t value, std::uint64_t value_layout,
                std::uint64_t target, std::uint64_t target_layout, std::uint64_t left, std::uint64_t right) {
  const auto header = layouts::read_layout(record_of(context, target_layout));
  const auto* array = std::get_if<layouts::ArrayLayout>(&header);
  if (array == nullptr) util::fatal("Fill requires an array target");
  auto l = static_cast<std::int64_t>(left);
  auto r = static_cast<std::int64_t>(right);
  if (array->ascending() ? l > r : l < r) return true;
  std::optional<std::uint64_t> first = offset_in(*array, left);
  std::optional<std::uint64_t> last = offset_in(*array, right);
  if (!first || !last) return false;
  std::uint64_t stride = magnitude(array->stride);
  std::uint64_t count = *last - *first + 1;
  std::uint64_t start = target + *first * stride;
  if (value == 0) {
    const auto element = layouts::read_layout(record_of(context, array->inner_layout));
    std::uint32_t access = 6;
    if (const auto* discrete = std::get_if<layouts::DiscreteLayout>(&element)) {
      access = static_cast<std::uint32_t>(discrete->access_type);
    } else if (!std::holds_alternative<layouts::FpLayout>(element)) {
      util::fatal("expected a scalar (discrete or floating-point) layout");
    }
    std::byte* at = native_pointer(context, start, "fill target pointer should be non-null");
    fill_discrete(at, count, stride, access, value_layout);
    return true;
  }
  CopyPlan plan = copy_plan(context, value_layout, array->inner_layout);
  for (std::uint64_t k = 0; k < count; ++k) {
    if (plan.same_storage) {
      copy_bytes(context, value, start + k * stride, plan.size);
    } else {
      copy_composite(context, value, value_layout, start + k * stride, array->inner_layout);
    }
  }
  return true;
}

}  // namespace runtime::interpreter
