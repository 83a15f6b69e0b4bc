// Layout queries shared by lowering, the interpreter, the native code and the design passes.
#include "mir/layouts/queries.h"

#include <bit>
#include <cstdlib>

#include "util/fatal.h"

namespace mir::layouts {

const std::byte* layout_bytes(const Memory& memory, std::uint64_t layout) {
  if (region_of(layout) == REGION_NATIVE && offset_of(layout) == 0) [[unlikely]]
    util::fatal("a native pointer is not null");
  return memory.resolve(layout);
}

LayoutHeader read_layout(const Memory& memory, std::uint64_t layout) {
  return read_layout(layout_bytes(memory, layout));
}

LayoutHeader read_only_layout(const Memory& memory, std::uint64_t layout) {
  if (region_of(layout) != REGION_READ_ONLY) [[unlikely]]
    util::fatal("lowering reads only read-only layouts");
  return read_layout(memory, layout);
}

namespace {

std::uint64_t magnitude(std::int64_t stride) {
  return stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride)
                    : static_cast<std::uint64_t>(stride);
}

template <class T>
bool is_null(T left, T right, bool ascending) {
  return ascending ? right < left : left < right;
}

template <class T>
bool range_within(T a_left, T a_right, bool a_ascending, T b_left, T b_right, bool b_ascending) {
  if (is_null(b_left, b_right, b_ascending) || is_null(a_left, a_right, a_ascending)) return false;
  T low = a_ascending ? a_left : a_right;
  T high = a_ascending ? a_right : a_left;
  return low <= b_left && b_left <= high && low <= b_right && b_right <= high;
}

enum class Compare { Bounds, Lengths };

bool differ(const Memory& memory, std::uint64_t a_ref, std::uint64_t b_ref, Compare compare) {
  LayoutHeader a = read_layout(memory, a_ref);
  LayoutHeader b = read_layout(memory, b_ref);
  if (is_scalar(a) && is_scalar(b)) return false;
  if (a.index() != b.index()) return true;
  if (const auto* ra = std::get_if<RecordLayoutHeader>(&a)) {
    const auto& rb = std::get<RecordLayoutHeader>(b);
    if (ra->num_fields != rb.num_fields) return true;
    const std::byte* a_bytes = layout_bytes(memory, a_ref);
    const std::byte* b_bytes = layout_bytes(memory, b_ref);
    for (std::uint32_t i = 0; i < ra->num_fields; ++i)
      if (differ(memory, read_field(a_bytes, i).layout, read_field(b_bytes, i).layout, compare)) return true;
    return false;
  }
  const auto& aa = std::get<ArrayLayout>(a);
  const auto& ab = std::get<ArrayLayout>(b);
  std::uint32_t a_length = array_length(aa);
  std::uint32_t b_length = array_length(ab);
  if (compare == Compare::Bounds) {
    if (aa.left != ab.left || aa.right != ab.right || aa.ascending() != ab.ascending()) return true;
    if (a_length == 0) return false;
  } else {
    if (a_length != b_length) return true;
    if (a_length == 0 && b_length == 0) return false;
  }
  return differ(memory, aa.inner_layout, ab.inner_layout, compare);
}

}  // namespace

std::uint32_t array_length(const ArrayLayout& array) {
  std::int64_t low = array.ascending() ? array.left : array.right;
  std::int64_t high = array.ascending() ? array.right : array.left;
  if (high < low) return 0;
  std::int64_t difference = high - low;
  if (difference >= 0xFFFFFFFF) [[unlikely]]
    util::fatal("an array layout holds at most 2**32-1 elements");
  return static_cast<std::uint32_t>(difference + 1);
}

bool is_scalar(const LayoutHeader& layout) {
  return std::holds_alternative<DiscreteLayout>(layout) || std::holds_alternative<FpLayout>(layout);
}

namespace {

std::optional<std::uint64_t> range_attribute(std::uint64_t left, std::uint64_t right, bool ascending,
                                             std::optional<std::uint64_t> length,
                                             ArrayAttributeKind attribute) {
  switch (attribute) {
    case ArrayAttributeKind::Left:
      return left;
    case ArrayAttributeKind::Right:
      return right;
    case ArrayAttributeKind::High:
      return ascending ? right : left;
    case ArrayAttributeKind::Low:
      return ascending ? left : right;
    case ArrayAttributeKind::Length:
      return length;
    case ArrayAttributeKind::Ascending:
      return ascending ? 1 : 0;
  }
  return std::nullopt;
}

}  // namespace

std::uint64_t array_attribute_word(const ArrayLayout& array, ArrayAttributeKind attribute) {
  if (attribute == ArrayAttributeKind::Length) return array_length(array);
  std::optional<std::uint64_t> value = range_attribute(static_cast<std::uint64_t>(std::int64_t{array.left}),
                                                       static_cast<std::uint64_t>(std::int64_t{array.right}),
                                                       array.ascending(), std::nullopt, attribute);
  TAVIK_ASSERT(value.has_value(), "every array attribute kind has a value for an array");
  return *value;
}

std::optional<std::uint64_t> attribute_value(const LayoutHeader& layout, ArrayAttributeKind attribute) {
  if (const auto* discrete = std::get_if<DiscreteLayout>(&layout))
    return range_attribute(static_cast<std::uint64_t>(discrete->left),
                           static_cast<std::uint64_t>(discrete->right), discrete->ascending, std::nullopt,
                           attribute);
  if (const auto* fp = std::get_if<FpLayout>(&layout))
    return range_attribute(std::bit_cast<std::uint64_t>(fp->left), std::bit_cast<std::uint64_t>(fp->right),
                           fp->ascending, std::nullopt, attribute);
  if (const auto* array = std::get_if<ArrayLayout>(&layout)) return array_attribute_word(*array, attribute);
  return std::nullopt;
}

std::optional<ArrayShape> static_array_shape(const Memory& memory, std::uint64_t layout) {
  if (region_of(layout) != REGION_READ_ONLY) return std::nullopt;
  LayoutHeader header = read_layout(memory, layout);
  const auto* array = std::get_if<ArrayLayout>(&header);
  if (!array) return std::nullopt;
  return ArrayShape{array_length(*array), magnitude(array->stride)};
}

std::optional<ScalarArrayView> scalar_array_view(const Memory& memory, std::uint64_t layout) {
  LayoutHeader header = read_layout(memory, layout);
  const auto* array = std::get_if<ArrayLayout>(&header);
  if (!array) return std::nullopt;
  LayoutHeader element = read_layout(memory, array->inner_layout);
  if (const auto* discrete = std::get_if<DiscreteLayout>(&element))
    return ScalarArrayView{array_length(*array), magnitude(array->stride), discrete->access_type};
  if (std::holds_alternative<FpLayout>(element))
    return ScalarArrayView{array_length(*array), magnitude(array->stride), AccessType::U64};
  return std::nullopt;
}

std::optional<std::span<const std::uint8_t>> byte_string_view(const Memory& memory, const ArrayLayout& array,
                                                              std::uint64_t data) {
  LayoutHeader element = read_layout(memory, array.inner_layout);
  const auto* discrete = std::get_if<DiscreteLayout>(&element);
  if (!discrete || discrete->access_type != AccessType::U8 || magnitude(array.stride) != 1)
    return std::nullopt;
  std::uint32_t length = array_length(array);
  if (length == 0) return std::span<const std::uint8_t>{};
  return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(memory.resolve(data)), length);
}

RecordFields record_fields(const Memory& memory, std::uint64_t layout) {
  LayoutHeader header = read_only_layout(memory, layout);
  const auto* record = std::get_if<RecordLayoutHeader>(&header);
  if (!record) [[unlikely]]
    util::fatal("expected a record type layout");
  return RecordFields(layout_bytes(memory, layout), record->num_fields);
}

bool differ_in_bounds(const Memory& memory, std::uint64_t a, std::uint64_t b) {
  return differ(memory, a, b, Compare::Bounds);
}

bool differ_in_lengths(const Memory& memory, std::uint64_t a, std::uint64_t b) {
  return differ(memory, a, b, Compare::Lengths);
}

bool storage_equal(const Memory& memory, std::uint64_t a_ref, std::uint64_t b_ref) {
  LayoutHeader a = read_layout(memory, a_ref);
  LayoutHeader b = read_layout(memory, b_ref);
  if (a.index() != b.index()) return false;
  if (std::holds_alternative<FpLayout>(a)) return true;
  if (const auto* da = std::get_if<DiscreteLayout>(&a))
    return da->access_type == std::get<DiscreteLayout>(b).access_type;
  if (const auto* aa = std::get_if<ArrayLayout>(&a)) {
    const auto& ab = std::get<ArrayLayout>(b);
    std::uint32_t length = array_length(*aa);
    if (length != array_length(ab) || magnitude(aa->stride) != magnitude(ab.stride)) return false;
    return length == 0 || storage_equal(memory, aa->inner_layout, ab.inner_layout);
  }
  const auto& ra = std::get<RecordLayoutHeader>(a);
  const auto& rb = std::get<RecordLayoutHeader>(b);
  if (ra.num_fields != rb.num_fields || ra.size != rb.size) return false;
  const std::byte* a_bytes = layout_bytes(memory, a_ref);
  const std::byte* b_bytes = layout_bytes(memory, b_ref);
  for (std::uint32_t i = 0; i < ra.num_fields; ++i) {
    RecordField fa = read_field(a_bytes, i);
    RecordField fb = read_field(b_bytes, i);
    if (fa.offset != fb.offset || !storage_equal(memory, fa.layout, fb.layout)) return false;
  }
  return true;
}

bool contains(const Memory& memory, std::uint64_t a_ref, std::uint64_t b_ref) {
  LayoutHeader a = read_layout(memory, a_ref);
  LayoutHeader b = read_layout(memory, b_ref);
  if (a.index() != b.index()) return false;
  if (const auto* da = std::get_if<DiscreteLayout>(&a)) {
    const auto& db = std::get<DiscreteLayout>(b);
    return range_within(da->left, da->right, da->ascending, db.left, db.right, db.ascending);
  }
  if (const auto* fa = std::get_if<FpLayout>(&a)) {
    const auto& fb = std::get<FpLayout>(b);
    return range_within(fa->left, fa->right, fa->ascending, fb.left, fb.right, fb.ascending);
  }
  if (const auto* aa = std::get_if<ArrayLayout>(&a)) {
    const auto& ab = std::get<ArrayLayout>(b);
    if (array_length(ab) == 0) return true;
    return contains(memory, aa->inner_layout, ab.inner_layout);
  }
  const auto& ra = std::get<RecordLayoutHeader>(a);
  const auto& rb = std::get<RecordLayoutHeader>(b);
  if (ra.num_fields != rb.num_fields) return false;
  const std::byte* a_bytes = layout_bytes(memory, a_ref);
  const std::byte* b_bytes = layout_bytes(memory, b_ref);
  for (std::uint32_t i = 0; i < ra.num_fields; ++i)
    if (!contains(memory, read_field(a_bytes, i).layout, read_field(b_bytes, i).layout)) return false;
  return true;
}

IndexCheck check_index(IndexRange range, std::int64_t index) {
  std::int64_t low = range.ascending ? range.left : range.right;
  std::int64_t high = range.ascending ? range.right : range.left;
  std::int64_t offset = 0;
  bool overflow = range.ascending ? __builtin_sub_overflow(index, range.left, &offset)
                                  : __builtin_sub_overflow(range.left, index, &offset);
  std::int64_t span = 0;
  // A span too large for 64 bits exceeds every offset below 2^32.
  bool span_overflow = __builtin_sub_overflow(high, low, &span);
  bool inside = !overflow && offset >= 0 && offset < (std::int64_t{1} << 32) && high >= low &&
                (span_overflow || offset <= span);
  if (inside) return IndexCheck{};
  return IndexCheck{IndexCheck::Kind::OutOfRange, range, index};
}

SliceCheck check_slice(IndexRange range, IndexRange slice) {
  if (is_null(slice.left, slice.right, slice.ascending)) return SliceCheck{};
  if (slice.ascending != range.ascending) return SliceCheck{SliceCheck::Kind::DirectionMismatch, range, 0};
  for (std::int64_t bound : {slice.left, slice.right})
    if (check_index(range, bound).kind != IndexCheck::Kind::Ok)
      return SliceCheck{SliceCheck::Kind::OutOfRange, range, bound};
  return SliceCheck{};
}

}  // namespace mir::layouts
