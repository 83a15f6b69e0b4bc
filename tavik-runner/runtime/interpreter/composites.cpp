// Composite values as wholes: byte and element-wise copies, conversion with subtype checks, equality and
// order, and the predefined relations of arrays and records.
#include "runtime/interpreter/composites.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/scalar_built_ins.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;
using layouts::LayoutKind;

namespace {

struct ArrayView {
  std::uint32_t length = 0;
  std::uint64_t stride = 0;  // magnitude
  std::uint64_t inner = 0;
};

ArrayView array_view(const std::byte* header) {
  if (layouts::layout_kind_word(header) != static_cast<std::uint32_t>(LayoutKind::Array))
    util::fatal("expected an array type layout");
  const layouts::ArrayLayout array = layouts::read_array_layout(header);
  std::uint64_t stride = array.stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(array.stride)
                                          : static_cast<std::uint64_t>(array.stride);
  return {range_length(array.left, array.right, array.ascending()), stride, array.inner_layout};
}

std::uint32_t field_count(const ValueCursor& record) {
  if (record.kind() != LayoutKind::Record) util::fatal("expected a record type layout");
  return layouts::read_record_layout(record.header).num_fields;
}

void same_record_shape(const ValueCursor& a, const ValueCursor& b) {
  std::uint32_t a_fields = field_count(a);
  std::uint32_t b_fields = field_count(b);
  if (a_fields != b_fields) {
    util::fatal("zipped record layouts do not match: " + std::to_string(a_fields) + " and " +
                std::to_string(b_fields) + " fields");
  }
}

[[noreturn]] void kinds_differ() { util::fatal("zipped layout kinds do not match"); }

// Walks element k of both arrays for k = 0, 1, ..., calling `step` on the two element cursors until it
// answers true; answers whether it did.
template <class Step>
bool zip_elements(const InterpreterContext& context, const ValueCursor& a, const ValueCursor& b,
                  std::uint32_t length, Step step) {
  if (length == 0) return false;
  ArrayView a_view = array_view(a.header);
  ArrayView b_view = array_view(b.header);
  ValueCursor a_element = element_cursor(context, a, 0);
  ValueCursor b_element = element_cursor(context, b, 0);
  for (std::uint32_t k = 0; k < length; ++k) {
    a_element.value = a.value + k * a_view.stride;
    b_element.value = b.value + k * b_view.stride;
    if (step(a_element, b_element)) return true;
  }
  return false;
}

template <class Step>
bool zip_fields(const InterpreterContext& context, const ValueCursor& a, const ValueCursor& b, Step step) {
  same_record_shape(a, b);
  std::uint32_t count = field_count(a);
  for (std::uint32_t i = 0; i < count; ++i)
    if (step(field_cursor(context, a, i), field_cursor(context, b, i))) return true;
  return false;
}

void transfer(const ValueCursor& source, const ValueCursor& target) {
  if (source.kind() != target.kind()) util::fatal("Copy source and target layout kinds do not match");
  if (source.kind() == LayoutKind::Fp) {
    std::memcpy(target.value, source.value, 8);
  } else {
    write_discrete(target.value, target.access(), read_discrete(source.value, source.access()));
  }
}

// Converts one leaf; true when the value is outside the target's range (nothing is stored then).
bool convert_leaf(const ValueCursor& source, const ValueCursor& target) {
  if (!target.is_scalar()) util::fatal("subtype membership requires a discrete or floating layout");
  if (!source.is_scalar()) kinds_differ();
  std::uint64_t word = source.scalar();
  bool source_fp = source.kind() == LayoutKind::Fp;
  bool target_fp = target.kind() == LayoutKind::Fp;
  if (!source_fp && target_fp) word = built_in::unary(mir::Predefined1sTo1s::IntegerToFloating, word);
  if (source_fp && !target_fp) word = built_in::unary(mir::Predefined1sTo1s::FloatingToInteger, word);
  layouts::LayoutHeader range = layouts::read_layout(target.header);
  if (target_fp) {
    const auto& fp = std::get<layouts::FpLayout>(range);
    double low = fp.ascending ? fp.left : fp.right;
    double high = fp.ascending ? fp.right : fp.left;
    double value = std::bit_cast<double>(word);
    if (!(low <= high && low <= value && value <= high)) return true;
    std::memcpy(target.value, &word, 8);
    return false;
  }
  const auto& discrete = std::get<layouts::DiscreteLayout>(range);
  std::int64_t low = discrete.ascending ? discrete.left : discrete.right;
  std::int64_t high = discrete.ascending ? discrete.right : discrete.left;
  auto value = static_cast<std::int64_t>(word);
  if (high < low || value < low || value > high) return true;
  write_discrete(target.value, target.access(), word);
  return false;
}

const std::byte* layout_record(const InterpreterContext& context, std::uint64_t layout) {
  return native_pointer(context, layout, "layout pointer should be non-null");
}

constexpr auto DISCRETE = static_cast<std::uint32_t>(LayoutKind::Discrete);
constexpr auto FP = static_cast<std::uint32_t>(LayoutKind::Fp);
constexpr auto ARRAY = static_cast<std::uint32_t>(LayoutKind::Array);
constexpr auto RECORD = static_cast<std::uint32_t>(LayoutKind::Record);

bool scalar_kind(std::uint32_t kind) { return kind == DISCRETE || kind == FP; }

std::uint32_t array_length(const std::byte* record) {
  const layouts::ArrayLayout array = layouts::read_array_layout(record);
  return range_length(array.left, array.right, array.ascending());
}

// The magnitude of an array layout's stride: element k lies k strides from the value.
std::int64_t array_stride(const std::byte* record) {
  std::int64_t stride;
  std::memcpy(&stride, record + 16, 8);
  return stride < 0 ? -stride : stride;
}

// True when two discrete elements of each array, `length` of them with access ACCESS, differ.
template <std::uint32_t ACCESS>
bool discrete_elements_differ(const std::byte* a, std::int64_t a_stride, const std::byte* b,
                              std::int64_t b_stride, std::uint32_t length) {
  for (std::uint32_t k = 0; k < length; ++k, a += a_stride, b += b_stride)
    if (read_discrete(a, ACCESS) != read_discrete(b, ACCESS)) return true;
  return false;
}

// True when the two values, their layout records read in place, differ: scalars as words (floating ones as
// doubles), arrays by length and elements, records field by field. Elements of one discrete access laid out
// at their width are compared as bytes, which for one access is comparing their words.
bool differ_at(const InterpreterContext& context, const std::byte* a_layout, const std::byte* a,
               const std::byte* b_layout, const std::byte* b) {
  const std::uint32_t kind = layouts::layout_kind_word(a_layout);
  const std::uint32_t b_kind = layouts::layout_kind_word(b_layout);
  if (scalar_kind(kind) && scalar_kind(b_kind)) {
    if (kind != b_kind) util::fatal("compared layout kinds do not match");
    if (kind == FP) {
      double x;
      double y;
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      return !(x == y);
    }
    return read_discrete(a, scalar_access_of(a_layout)) != read_discrete(b, scalar_access_of(b_layout));
  }
  if (kind != b_kind || scalar_kind(kind) || scalar_kind(b_kind)) kinds_differ();
  if (kind == RECORD && a_layout == b_layout) {
    // Two records of one layout: each field's layout and offset read once.
    const std::uint32_t count = layouts::read_record_layout(a_layout).num_fields;
    for (std::uint32_t i = 0; i < count; ++i) {
      const layouts::RecordField f = layouts::read_field(a_layout, i);
      const std::byte* f_layout = layout_record(context, f.layout);
      if (layouts::layout_kind_word(f_layout) == DISCRETE) {
        const std::uint32_t access = scalar_access_of(f_layout);
        if (read_discrete(a + f.offset, access) != read_discrete(b + f.offset, access)) return true;
      } else if (differ_at(context, f_layout, a + f.offset, f_layout, b + f.offset)) {
        return true;
      }
    }
    return false;
  }
  if (kind == RECORD) {
    const std::uint32_t count = layouts::read_record_layout(a_layout).num_fields;
    const std::uint32_t b_count = layouts::read_record_layout(b_layout).num_fields;
    if (count != b_count) {
      util::fatal("zipped record layouts do not match: " + std::to_string(count) + " and " +
                  std::to_string(b_count) + " fields");
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      const layouts::RecordField f = layouts::read_field(a_layout, i);
      const layouts::RecordField g = layouts::read_field(b_layout, i);
      const std::byte* f_layout = layout_record(context, f.layout);
      // A discrete field of one layout on both sides, the common case of records of one type, is compared
      // in place.
      if (f.layout == g.layout && layouts::layout_kind_word(f_layout) == DISCRETE) {
        const std::uint32_t access = scalar_access_of(f_layout);
        if (read_discrete(a + f.offset, access) != read_discrete(b + g.offset, access)) return true;
        continue;
      }
      if (differ_at(context, f_layout, a + f.offset, layout_record(context, g.layout), b + g.offset))
        return true;
    }
    return false;
  }
  const std::uint32_t length = array_length(a_layout);
  if (length != array_length(b_layout)) return true;
  if (length == 0) return false;
  const std::byte* a_inner = layout_record(context, layouts::read_array_layout(a_layout).inner_layout);
  const std::byte* b_inner = layout_record(context, layouts::read_array_layout(b_layout).inner_layout);
  const std::int64_t a_stride = array_stride(a_layout);
  const std::int64_t b_stride = array_stride(b_layout);
  if (layouts::layout_kind_word(a_inner) == DISCRETE && layouts::layout_kind_word(b_inner) == DISCRETE) {
    const std::uint32_t access = scalar_access_of(a_inner);
    if (access == scalar_access_of(b_inner)) {
      static constexpr std::int64_t WIDTH[] = {1, 1, 2, 2, 4, 4, 8};
      const std::int64_t width = access < std::size(WIDTH) ? WIDTH[access] : 8;
      if (a_stride == width && b_stride == width)
        return std::memcmp(a, b, static_cast<std::size_t>(length) * static_cast<std::size_t>(width)) != 0;
      switch (access) {
        case 0:
        case 1:
          return discrete_elements_differ<0>(a, a_stride, b, b_stride, length);
        case 2:
        case 3:
          return discrete_elements_differ<2>(a, a_stride, b, b_stride, length);
        case 4:
        case 5:
          return discrete_elements_differ<4>(a, a_stride, b, b_stride, length);
        default:
          return discrete_elements_differ<6>(a, a_stride, b, b_stride, length);
      }
    }
  }
  for (std::uint32_t k = 0; k < length; ++k, a += a_stride, b += b_stride)
    if (differ_at(context, a_inner, a, b_inner, b)) return true;
  return false;
}

// Whether the array layout holds U8 elements one byte apart (or no elements).
bool packed_bytes(const InterpreterContext& context, const std::byte* header, ArrayView& view) {
  view = array_view(header);
  if (view.length == 0) return true;
  if (view.stride != 1) return false;
  const std::byte* inner = native_pointer(context, view.inner, "layout pointer should be non-null");
  const layouts::LayoutHeader element = layouts::read_layout(inner);
  const auto* discrete = std::get_if<layouts::DiscreteLayout>(&element);
  return discrete != nullptr && discrete->access_type == mir::AccessType::U8;
}

LayoutKind kind_of(const std::byte* record) {
  std::uint32_t word;
  std::memcpy(&word, record, 4);
  return static_cast<LayoutKind>(word);
}

int order_of(std::uint32_t a, std::uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// Copies arrays of equal length whose elements are scalars of one kind in one loop, a contiguous run of one
// access type at once: false, with nothing copied, for other elements.
bool copy_scalar_elements(const InterpreterContext& context, const ValueCursor& source,
                          const ValueCursor& target, std::uint32_t length) {
  ValueCursor s = element_cursor(context, source, 0);
  ValueCursor t = element_cursor(context, target, 0);
  if (!s.is_scalar() || !t.is_scalar() || s.kind() != t.kind()) return false;
  std::uint64_t s_stride = source.element_stride();
  std::uint64_t t_stride = target.element_stride();
  if (s.kind() == LayoutKind::Fp) {
    for (std::uint32_t k = 0; k < length; ++k) std::memcpy(t.value + k * t_stride, s.value + k * s_stride, 8);
    return true;
  }
  static constexpr std::uint64_t WIDTHS[] = {1, 1, 2, 2, 4, 4, 8};
  std::uint32_t s_access = s.access();
  std::uint32_t t_access = t.access();
  if (s_access == t_access && s_stride == t_stride && s_access < 7 && s_stride == WIDTHS[s_access]) {
    std::memmove(t.value, s.value, length * s_stride);
    return true;
  }
  for (std::uint32_t k = 0; k < length; ++k)
    write_discrete(t.value + k * t_stride, t_access, read_discrete(s.value + k * s_stride, s_access));
  return true;
}

}  // namespace

bool copy_walk(const InterpreterContext& context, const ValueCursor& source, const ValueCursor& target) {
  if (source.is_scalar() && target.is_scalar()) {
    transfer(source, target);
    return false;
  }
  if (source.kind() != target.kind() || source.is_scalar() || target.is_scalar()) kinds_differ();
  auto step = [&](const ValueCursor& s, const ValueCursor& t) { return copy_walk(context, s, t); };
  if (source.kind() == LayoutKind::Record) return zip_fields(context, source, target, step);
  std::uint32_t length = array_view(source.header).length;
  if (length != array_view(target.header).length) return true;
  if (length != 0 && copy_scalar_elements(context, source, target, length)) return false;
  return zip_elements(context, source, target, length, step);
}

bool layouts_same_storage(const InterpreterContext& context, std::uint64_t a, std::uint64_t b) {
  if (a == b) return true;
  const std::byte* a_record = layout_record(context, a);
  const std::byte* b_record = layout_record(context, b);
  LayoutKind kind = kind_of(a_record);
  if (kind != kind_of(b_record)) return false;
  switch (kind) {
    case LayoutKind::Fp:
      return true;
    case LayoutKind::Discrete:
      return scalar_access_of(a_record) == scalar_access_of(b_record);
    case LayoutKind::Array: {
      ArrayView p = array_view(a_record);
      ArrayView q = array_view(b_record);
      if (p.length != q.length || p.stride != q.stride) return false;
      return p.length == 0 || layouts_same_storage(context, p.inner, q.inner);
    }
    case LayoutKind::Record: {
      const layouts::RecordLayoutHeader p = layouts::read_record_layout(a_record);
      const layouts::RecordLayoutHeader q = layouts::read_record_layout(b_record);
      if (p.num_fields != q.num_fields || p.size != q.size) return false;
      for (std::uint32_t i = 0; i < p.num_fields; ++i) {
        layouts::RecordField f = layouts::read_field(a_record, i);
        layouts::RecordField g = layouts::read_field(b_record, i);
        if (f.offset != g.offset || !layouts_same_storage(context, f.layout, g.layout)) return false;
      }
      return true;
    }
  }
  util::fatal("a layout has one of four kinds");
}

void copy_bytes(const InterpreterContext& context, std::uint64_t source, std::uint64_t target,
                std::uint64_t length) {
  if (length == 0) return;
  std::byte* from = native_pointer(context, source, "source address pointer should be non-null");
  std::byte* to = native_pointer(context, target, "target address pointer should be non-null");
  std::memmove(to, from, length);
}

namespace {

std::uint64_t magnitude(std::int64_t stride) {
  return stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride)
                    : static_cast<std::uint64_t>(stride);
}

// Two array records of one size and stride magnitude whose elements are of one layout, or of one discrete
// access type: the usual copy of a vector into a variable, read in place without walking the layouts.
bool arrays_stored_alike(const InterpreterContext& context, const std::byte* a, const std::byte* b) {
  if (layouts::layout_kind_word(a) != ARRAY || layouts::layout_kind_word(b) != ARRAY) return false;
  const layouts::ArrayLayout p = layouts::read_array_layout(a);
  const layouts::ArrayLayout q = layouts::read_array_layout(b);
  std::uint64_t stride = magnitude(p.stride);
  if (stride == 0 || stride != magnitude(q.stride) || ((p.size_direction ^ q.size_direction) >> 1) != 0)
    return false;
  if (p.inner_layout == q.inner_layout) return true;
  if (p.inner_layout == 0 || q.inner_layout == 0) return false;
  const std::byte* x = resolved_pointer(context, p.inner_layout);
  const std::byte* y = resolved_pointer(context, q.inner_layout);
  return layouts::layout_kind_word(x) == DISCRETE && layouts::layout_kind_word(y) == DISCRETE &&
         scalar_access_of(x) == scalar_access_of(y);
}

}  // namespace

CopyPlan copy_plan(const InterpreterContext& context, std::uint64_t source_layout,
                   std::uint64_t target_layout) {
  const std::byte* from = layout_record(context, source_layout);
  std::uint64_t size = layout_size(from);
  if (target_layout == source_layout) return {true, size};
  if (target_layout == 0) util::fatal("layout pointer should be non-null");
  if (arrays_stored_alike(context, from, resolved_pointer(context, target_layout))) return {true, size};
  return {layouts_same_storage(context, source_layout, target_layout), size};
}

bool copy_composite(InterpreterContext& context, std::uint64_t source, std::uint64_t source_layout,
                    std::uint64_t target, std::uint64_t target_layout) {
  std::uint64_t source_size = layout_size(context, source_layout);
  std::uint64_t target_size = layout_size(context, target_layout);
  std::uint64_t s = memory::segment_offset(source);
  std::uint64_t t = memory::segment_offset(target);
  bool overlap = memory::segment_tag(source) == memory::segment_tag(target) && source_size != 0 &&
                 target_size != 0 && s < t + target_size && t < s + source_size;
  if (!overlap) {
    return copy_walk(context, make_cursor(context, source, source_layout),
                     make_cursor(context, target, target_layout));
  }
  if (source_size > 0xFFFFFFFFu) util::fatal("composite should fit on the temp stack");
  std::uint32_t mark = context.temp.top();
  auto snapshot = context.temp.allocate(source_size);
  if (!snapshot) util::fatal(snapshot.error().message);
  copy_walk(context, make_cursor(context, source, source_layout),
            make_cursor(context, snapshot->address, source_layout));
  bool mismatch = copy_walk(context, make_cursor(context, snapshot->address, source_layout),
                            make_cursor(context, target, target_layout));
  context.temp.reset_to(mark);
  return mismatch;
}

namespace {

// Moves `size` bytes, WIDTH <= size <= 2 * WIDTH, as a head and a tail of WIDTH bytes, both loaded before
// either is stored.
template <std::size_t WIDTH>
void move_ends(const std::byte* in, std::byte* out, std::uint64_t size) {
  std::array<std::byte, WIDTH> head;
  std::array<std::byte, WIDTH> tail;
  std::memcpy(head.data(), in, WIDTH);
  std::memcpy(tail.data(), in + size - WIDTH, WIDTH);
  std::memcpy(out, head.data(), WIDTH);
  std::memcpy(out + size - WIDTH, tail.data(), WIDTH);
}

}  // namespace

void copy_value(InterpreterContext& context, std::uint64_t source, std::uint64_t source_layout,
                std::uint64_t target, std::uint64_t target_layout) {
  // Values of one layout and arrays stored alike first, as most copies are: their bytes moved in line, a
  // short run by loads that all precede the stores, so that overlapping values move as memmove moves them.
  const std::byte* from = layout_record(context, source_layout);
  if (target_layout == source_layout ||
      (target_layout != 0 && layouts::layout_kind_word(from) == ARRAY &&
       arrays_stored_alike(context, from, resolved_pointer(context, target_layout)))) {
    std::uint64_t size = layout_size(from);
    if (size == 0) return;
    std::byte* in = native_pointer(context, source, "source address pointer should be non-null");
    std::byte* out = native_pointer(context, target, "target address pointer should be non-null");
    if (size >= 8 && size <= 16) {
      move_ends<8>(in, out, size);
    } else if (size > 16 && size <= 32) {
      move_ends<16>(in, out, size);
    } else if (size > 32 && size <= 64) {
      move_ends<32>(in, out, size);
    } else {
      std::memmove(out, in, size);
    }
    return;
  }
  CopyPlan plan = copy_plan(context, source_layout, target_layout);
  if (plan.same_storage) {
    copy_bytes(context, source, target, plan.size);
  } else {
    copy_composite(context, source, source_layout, target, target_layout);
  }
}

bool convert_composite(const InterpreterContext& context, const ValueCursor& source,
                       const ValueCursor& target) {
  if (source.is_scalar() || target.is_scalar()) return convert_leaf(source, target);
  if (source.kind() != target.kind()) kinds_differ();
  auto step = [&](const ValueCursor& s, const ValueCursor& t) { return convert_composite(context, s, t); };
  if (source.kind() == LayoutKind::Record) return zip_fields(context, source, target, step);
  std::uint32_t length = array_view(source.header).length;
  if (length != array_view(target.header).length) return true;
  return zip_elements(context, source, target, length, step);
}

namespace {

// The value at `address` of the layout record at `record`; an empty composite reads nothing, so its address
// may be null.
const std::byte* value_at(const InterpreterContext& context, const std::byte* record, std::uint64_t address) {
  const std::uint32_t kind = layouts::layout_kind_word(record);
  if ((kind == ARRAY || kind == RECORD) && layout_size(record) == 0)
    return reinterpret_cast<const std::byte*>(std::uintptr_t{1});
  return native_pointer(context, address, "value pointer should be non-null");
}

}  // namespace

bool composite_equal(const InterpreterContext& context, std::uint64_t left, std::uint64_t left_layout,
                     std::uint64_t right, std::uint64_t right_layout) {
  const std::byte* a = layout_record(context, left_layout);
  const std::byte* b = layout_record(context, right_layout);
  ArrayView p;
  ArrayView q;
  if (kind_of(a) == LayoutKind::Array && kind_of(b) == LayoutKind::Array && packed_bytes(context, a, p) &&
      packed_bytes(context, b, q)) {
    if (p.length != q.length) return false;
    if (p.length == 0) return true;
    return std::memcmp(native_pointer(context, left, "value pointer should be non-null"),
                       native_pointer(context, right, "value pointer should be non-null"), p.length) == 0;
  }
  return !differ_at(context, a, value_at(context, a, left), b, value_at(context, b, right));
}

int array_order(const InterpreterContext& context, std::uint64_t left, std::uint64_t left_layout,
                std::uint64_t right, std::uint64_t right_layout) {
  ValueCursor a = make_cursor(context, left, left_layout);
  ValueCursor b = make_cursor(context, right, right_layout);
  if (a.kind() != LayoutKind::Array || b.kind() != LayoutKind::Array)
    util::fatal("ordering requires array operands");
  ArrayView p;
  ArrayView q;
  std::uint32_t common = 0;
  if (packed_bytes(context, a.header, p) && packed_bytes(context, b.header, q)) {
    common = std::min(p.length, q.length);
    if (common != 0) {
      int byte_order = std::memcmp(a.value, b.value, common);
      if (byte_order != 0) return byte_order < 0 ? -1 : 1;
    }
    return order_of(p.length, q.length);
  }
  p = array_view(a.header);
  q = array_view(b.header);
  common = std::min(p.length, q.length);
  int order = 0;
  zip_elements(context, a, b, common, [&](const ValueCursor& x, const ValueCursor& y) {
    if (!x.is_scalar() || !y.is_scalar())
      util::fatal("expected a scalar (discrete or floating-point) layout");
    auto u = static_cast<std::int64_t>(x.scalar());
    auto v = static_cast<std::int64_t>(y.scalar());
    order = u < v ? -1 : u > v ? 1 : 0;
    return order != 0;
  });
  return order != 0 ? order : order_of(p.length, q.length);
}

bool predefined_composite_relation(const InterpreterContext& context, mir::Predefined2cTo1s relation,
                                   std::uint64_t left, std::uint64_t left_layout, std::uint64_t right,
                                   std::uint64_t right_layout) {
  using mir::Predefined2cTo1s;
  switch (relation) {
    case Predefined2cTo1s::ArrayEquality:
    case Predefined2cTo1s::RecordEquality:
      return composite_equal(context, left, left_layout, right, right_layout);
    case Predefined2cTo1s::ArrayInequality:
    case Predefined2cTo1s::RecordInequality:
      return !composite_equal(context, left, left_layout, right, right_layout);
    case Predefined2cTo1s::ArrayLess:
      return array_order(context, left, left_layout, right, right_layout) == -1;
    case Predefined2cTo1s::ArrayLessEqual:
      return array_order(context, left, left_layout, right, right_layout) != 1;
    case Predefined2cTo1s::ArrayGreater:
      return array_order(context, left, left_layout, right, right_layout) == 1;
    case Predefined2cTo1s::ArrayGreaterEqual:
      return array_order(context, left, left_layout, right, right_layout) != -1;
    default:
      util::fatal("matching relations of arrays are answered before the composite relations");
  }
}

}  // namespace runtime::interpreter
