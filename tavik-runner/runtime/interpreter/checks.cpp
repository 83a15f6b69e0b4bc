// Subtype, bounds and range checks of scalar and composite values, and the structural layout checks.
#include "runtime/interpreter/checks.h"

#include <bit>
#include <cstring>
#include <string>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/layouts.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;

namespace {

const std::byte* record_of(const InterpreterContext& context, std::uint64_t layout) {
  return native_pointer(context, layout, "layout pointer should be non-null");
}

bool is_scalar(const layouts::LayoutHeader& header) {
  return std::holds_alternative<layouts::DiscreteLayout>(header) ||
         std::holds_alternative<layouts::FpLayout>(header);
}

std::uint32_t length_of(const layouts::ArrayLayout& array) {
  return range_length(array.left, array.right, array.ascending());
}

std::uint32_t kind_of(const std::byte* record) { return layouts::layout_kind_word(record); }

constexpr auto ARRAY_KIND = static_cast<std::uint32_t>(layouts::LayoutKind::Array);
constexpr auto DISCRETE_KIND = static_cast<std::uint32_t>(layouts::LayoutKind::Discrete);
constexpr auto RECORD_KIND = static_cast<std::uint32_t>(layouts::LayoutKind::Record);
constexpr auto FP_KIND = static_cast<std::uint32_t>(layouts::LayoutKind::Fp);

// `contained` of a layout in itself, reading one record per level: true unless a scalar range at the top,
// in a record or below a non-empty array is null.
bool admits_values(const InterpreterContext& context, const std::byte* record) {
  if (kind_of(record) == ARRAY_KIND) {
    const layouts::ArrayLayout array = layouts::read_array_layout(record);
    return length_of(array) == 0 || admits_values(context, record_of(context, array.inner_layout));
  }
  if (kind_of(record) == DISCRETE_KIND) {
    layouts::DiscreteLayout d = read_discrete_layout(record);
    return !is_null(d.left, d.right, d.ascending);
  }
  if (kind_of(record) != RECORD_KIND) {
    // A floating range holds its left bound unless it is null or a bound is not a number.
    const auto f = std::get<layouts::FpLayout>(layouts::read_layout(record));
    return within(f.left, f.left, f.right, f.ascending);
  }
  if (layouts::record_admits_values(record)) return true;
  const layouts::RecordLayoutHeader r = layouts::read_record_layout(record);
  for (std::uint32_t i = 0; i < r.num_fields; ++i) {
    if (!admits_values(context, record_of(context, layouts::read_field(record, i).layout))) return false;
  }
  return true;
}

// Every value of layout `value` satisfies the scalar ranges of `subtype`.
bool contained(const InterpreterContext& context, std::uint64_t subtype, std::uint64_t value) {
  // One layout record for both, as for the element layouts of a value and its target: one record to read.
  if (subtype == value) return admits_values(context, record_of(context, subtype));
  const std::byte* s_record = record_of(context, subtype);
  const std::byte* v_record = record_of(context, value);
  // Arrays and discrete ranges, the usual shapes, are read in place.
  if (kind_of(s_record) == ARRAY_KIND && kind_of(v_record) == ARRAY_KIND) {
    const layouts::ArrayLayout b = layouts::read_array_layout(v_record);
    return length_of(b) == 0 ||
           contained(context, layouts::read_array_layout(s_record).inner_layout, b.inner_layout);
  }
  if (kind_of(s_record) == DISCRETE_KIND && kind_of(v_record) == DISCRETE_KIND) {
    layouts::DiscreteLayout d = read_discrete_layout(s_record);
    layouts::DiscreteLayout e = read_discrete_layout(v_record);
    if (is_null(e.left, e.right, e.ascending)) return false;
    return within(e.left, d.left, d.right, d.ascending) && within(e.right, d.left, d.right, d.ascending);
  }
  if (kind_of(s_record) == RECORD_KIND && kind_of(v_record) == RECORD_KIND) {
    const std::uint32_t count = layouts::read_record_layout(s_record).num_fields;
    if (count != layouts::read_record_layout(v_record).num_fields) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t s_field = layouts::read_field(s_record, i).layout;
      const std::uint64_t v_field = layouts::read_field(v_record, i).layout;
      const bool inside = s_field == v_field ? admits_values(context, record_of(context, s_field))
                                             : contained(context, s_field, v_field);
      if (!inside) return false;
    }
    return true;
  }
  // Pairs of arrays, discrete ranges and records are done: what is left is two floating ranges or two kinds.
  layouts::LayoutHeader s = layouts::read_layout(s_record);
  layouts::LayoutHeader v = layouts::read_layout(v_record);
  const auto* f = std::get_if<layouts::FpLayout>(&s);
  const auto* g = std::get_if<layouts::FpLayout>(&v);
  if (f == nullptr || g == nullptr) return false;
  if (g->ascending ? g->right < g->left : g->left < g->right) return false;
  return within(g->left, f->left, f->right, f->ascending) &&
         within(g->right, f->left, f->right, f->ascending);
}

// A word against a scalar subtype's layout record, read in place: as a double when the subtype is floating.
bool word_in_record(std::uint64_t value, const std::byte* subtype) {
  if (kind_of(subtype) == DISCRETE_KIND) {
    const layouts::DiscreteLayout d = read_discrete_layout(subtype);
    return within(static_cast<std::int64_t>(value), d.left, d.right, d.ascending);
  }
  if (kind_of(subtype) == FP_KIND) {
    double left;
    double right;
    std::memcpy(&left, subtype + 8, 8);
    std::memcpy(&right, subtype + 16, 8);
    const bool ascending = (std::to_integer<std::uint8_t>(subtype[24]) & 1) != 0;
    return within(std::bit_cast<double>(value), left, right, ascending);
  }
  util::fatal("subtype membership requires a discrete or floating layout");
}

bool scalar_kind(std::uint32_t kind) { return kind == DISCRETE_KIND || kind == FP_KIND; }

bool member(const InterpreterContext& context, const std::byte* value, std::uint64_t value_layout,
            std::uint64_t subtype) {
  const std::byte* v_record = record_of(context, value_layout);
  const std::byte* s_record = record_of(context, subtype);
  const std::uint32_t v_kind = kind_of(v_record);
  const std::uint32_t s_kind = kind_of(s_record);
  if (v_kind > RECORD_KIND || s_kind > RECORD_KIND) util::fatal("a layout record holds a known kind");
  if (scalar_kind(v_kind) && scalar_kind(s_kind))
    return word_in_record(read_discrete(value, scalar_access_of(v_record)), s_record);
  if (v_kind == ARRAY_KIND) {
    if (s_kind != ARRAY_KIND) util::fatal("CheckCompositeSubtype layout kinds do not match");
    const layouts::ArrayLayout va = layouts::read_array_layout(v_record);
    const layouts::ArrayLayout sa = layouts::read_array_layout(s_record);
    std::uint32_t length = length_of(va);
    if (length != length_of(sa)) return false;
    if (length == 0) return true;
    std::uint64_t stride = va.stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(va.stride)
                                         : static_cast<std::uint64_t>(va.stride);
    const std::byte* v_element = record_of(context, va.inner_layout);
    const std::byte* s_element = record_of(context, sa.inner_layout);
    if (kind_of(v_element) > RECORD_KIND || kind_of(s_element) > RECORD_KIND)
      util::fatal("a layout record holds a known kind");
    if (scalar_kind(kind_of(v_element)) && scalar_kind(kind_of(s_element))) {
      const std::uint32_t access = scalar_access_of(v_element);
      for (std::uint32_t k = 0; k < length; ++k)
        if (!word_in_record(read_discrete(value + k * stride, access), s_element)) return false;
      return true;
    }
    for (std::uint32_t k = 0; k < length; ++k)
      if (!member(context, value + k * stride, va.inner_layout, sa.inner_layout)) return false;
    return true;
  }
  if (v_kind == RECORD_KIND) {
    if (s_kind != RECORD_KIND) util::fatal("CheckCompositeSubtype layout kinds do not match");
    const std::uint32_t count = layouts::read_record_layout(v_record).num_fields;
    const std::uint32_t s_count = layouts::read_record_layout(s_record).num_fields;
    if (count != s_count) {
      util::fatal("CheckCompositeSubtype record layouts do not match: " + std::to_string(count) + " and " +
                  std::to_string(s_count) + " fields");
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      layouts::RecordField field = layouts::read_field(v_record, i);
      if (!member(context, value + field.offset, field.layout, layouts::read_field(s_record, i).layout))
        return false;
    }
    return true;
  }
  util::fatal("CheckCompositeSubtype layout kinds do not match");
}

enum class Compare { Lengths, Bounds };

bool differ(const InterpreterContext& context, std::uint64_t a_layout, std::uint64_t b_layout,
            Compare compare) {
  // One layout describes one shape: the element layouts of a value and its copy are often the same.
  if (a_layout == b_layout && a_layout != 0) return false;
  const std::byte* a_record = record_of(context, a_layout);
  const std::byte* b_record = record_of(context, b_layout);
  auto arrays_differ = [&](const layouts::ArrayLayout& x, const layouts::ArrayLayout& y) {
    std::uint32_t length = length_of(x);
    if (compare == Compare::Bounds) {
      if (x.left != y.left || x.right != y.right || x.ascending() != y.ascending()) return true;
    } else if (length != length_of(y)) {
      return true;
    }
    return length != 0 && x.inner_layout != y.inner_layout &&
           differ(context, x.inner_layout, y.inner_layout, compare);
  };
  if (kind_of(a_record) == ARRAY_KIND && kind_of(b_record) == ARRAY_KIND)
    return arrays_differ(layouts::read_array_layout(a_record), layouts::read_array_layout(b_record));
  if (kind_of(a_record) == RECORD_KIND && kind_of(b_record) == RECORD_KIND) {
    const std::uint32_t count = layouts::read_record_layout(a_record).num_fields;
    if (count != layouts::read_record_layout(b_record).num_fields) return true;
    // Fields of one shared layout, the usual case for the scalar fields of two copies, agree without a call.
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t a_field = layouts::read_field(a_record, i).layout;
      const std::uint64_t b_field = layouts::read_field(b_record, i).layout;
      if ((a_field != b_field || a_field == 0) && differ(context, a_field, b_field, compare)) return true;
    }
    return false;
  }
  layouts::LayoutHeader a = layouts::read_layout(a_record);
  layouts::LayoutHeader b = layouts::read_layout(b_record);
  // Pairs of arrays and of records are done: two scalars agree, any other pair of kinds differs.
  return !(is_scalar(a) && is_scalar(b));
}

}  // namespace

bool scalar_in_other_subtype(std::uint64_t value, const std::byte* subtype_record) {
  return word_in_record(value, subtype_record);
}

bool composite_in_subtype(const InterpreterContext& context, std::uint64_t value, std::uint64_t value_layout,
                          std::uint64_t subtype, bool trusted) {
  if (value_layout == 0 || subtype == 0) util::fatal("layout pointer should be non-null");
  if (trusted && contained(context, subtype, value_layout)) return true;
  ValueCursor cursor = make_cursor(context, value, value_layout);
  return member(context, cursor.value, value_layout, subtype);
}

bool bounds_in_subtype(const InterpreterContext& context, std::uint64_t range, std::uint64_t subtype,
                       bool allow_null) {
  layouts::LayoutHeader r = layouts::read_layout(record_of(context, range));
  layouts::LayoutHeader s = layouts::read_layout(record_of(context, subtype));
  if (const auto* fp = std::get_if<layouts::FpLayout>(&r)) {
    const auto* target = std::get_if<layouts::FpLayout>(&s);
    if (target == nullptr) util::fatal("CheckBounds of a floating range requires a floating subtype");
    if (allow_null && (fp->ascending ? fp->right < fp->left : fp->left < fp->right)) return true;
    return within(fp->left, target->left, target->right, target->ascending) &&
           within(fp->right, target->left, target->right, target->ascending);
  }
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;
  if (const auto* discrete = std::get_if<layouts::DiscreteLayout>(&r)) {
    left = discrete->left;
    right = discrete->right;
    ascending = discrete->ascending;
  } else if (const auto* array = std::get_if<layouts::ArrayLayout>(&r)) {
    left = array->left;
    right = array->right;
    ascending = array->ascending();
  } else {
    util::fatal("CheckBounds requires a discrete or array layout");
  }
  const auto* target = std::get_if<layouts::DiscreteLayout>(&s);
  if (target == nullptr) util::fatal("CheckBounds subtype must be discrete");
  if (allow_null && (ascending ? right < left : left < right)) return true;
  return within(left, target->left, target->right, target->ascending) &&
         within(right, target->left, target->right, target->ascending);
}

bool same_scalar_range(const InterpreterContext& context, std::uint64_t alias, std::uint64_t object) {
  layouts::LayoutHeader a = layouts::read_layout(record_of(context, alias));
  layouts::LayoutHeader b = layouts::read_layout(record_of(context, object));
  const auto* da = std::get_if<layouts::DiscreteLayout>(&a);
  const auto* db = std::get_if<layouts::DiscreteLayout>(&b);
  if (da != nullptr && db != nullptr)
    return da->left == db->left && da->right == db->right && da->ascending == db->ascending;
  const auto* fa = std::get_if<layouts::FpLayout>(&a);
  const auto* fb = std::get_if<layouts::FpLayout>(&b);
  if (fa != nullptr && fb != nullptr)
    return fa->left == fb->left && fa->right == fb->right && fa->ascending == fb->ascending;
  util::fatal("CheckSameScalarRange requires two discrete or two floating layouts");
}

bool element_counts_differ(const InterpreterContext& context, std::uint64_t a, std::uint64_t b) {
  return differ(context, a, b, Compare::Lengths);
}

bool index_ranges_differ(const InterpreterContext& context, std::uint64_t a, std::uint64_t b) {
  return differ(context, a, b, Compare::Bounds);
}

}  // namespace runtime::interpreter
