// The subtype and element-count checks of a vector against a vector of the same element layout, the usual
// form of a vector assignment, read in place in the dispatch loop; other shapes go to the general checks.
#pragma once

#include <cstdint>
#include <cstring>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/checks.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/layouts.h"

namespace runtime::interpreter {

namespace vector_checks {

constexpr auto ARRAY_KIND = static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array);
constexpr auto DISCRETE_KIND = static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete);
// Where an array layout record holds its element layout.
constexpr std::size_t INNER_OFFSET = 32;

// The array layouts of `a` and `b` when both are arrays of one element layout.
struct SameElementArrays {
  bool same = false;
  mir::layouts::ArrayLayout a;
  mir::layouts::ArrayLayout b;
};
inline SameElementArrays same_element_arrays(const InterpreterContext& context, std::uint64_t a,
                                             std::uint64_t b) {
  if (a == 0 || b == 0) return {};
  const std::byte* x = resolved_pointer(context, a);
  const std::byte* y = resolved_pointer(context, b);
  if (mir::layouts::layout_kind_word(x) != ARRAY_KIND || mir::layouts::layout_kind_word(y) != ARRAY_KIND)
    return {};
  SameElementArrays arrays{true, mir::layouts::read_array_layout(x), mir::layouts::read_array_layout(y)};
  if (arrays.a.inner_layout != arrays.b.inner_layout) return {};
  return arrays;
}

inline std::uint32_t array_length(const mir::layouts::ArrayLayout& layout) {
  return range_length(layout.left, layout.right, layout.ascending());
}

}  // namespace vector_checks

// element_counts_differ, with two arrays of one element layout compared by their lengths alone.
inline bool vector_element_counts_differ(const InterpreterContext& context, std::uint64_t a,
                                         std::uint64_t b) {
  vector_checks::SameElementArrays arrays = vector_checks::same_element_arrays(context, a, b);
  if (!arrays.same) return element_counts_differ(context, a, b);
  return vector_checks::array_length(arrays.a) != vector_checks::array_length(arrays.b);
}

// composite_in_subtype. A trusted value of the element layout of its subtype, whose elements are of a
// non-null discrete range, belongs to it without reading its elements; an empty one too. The layouts are
// read in place: a subprogram checks each vector argument and result this way.
inline bool vector_in_subtype(const InterpreterContext& context, std::uint64_t value,
                              std::uint64_t value_layout, std::uint64_t subtype, bool trusted) {
  if (trusted && value_layout != 0 && subtype != 0) {
    const std::byte* x = resolved_pointer(context, value_layout);
    const std::byte* y = subtype == value_layout ? x : resolved_pointer(context, subtype);
    std::uint64_t inner = 0;
    std::uint64_t subtype_inner = 0;
    std::memcpy(&inner, x + vector_checks::INNER_OFFSET, 8);
    std::memcpy(&subtype_inner, y + vector_checks::INNER_OFFSET, 8);
    if (mir::layouts::layout_kind_word(x) == vector_checks::ARRAY_KIND &&
        mir::layouts::layout_kind_word(y) == vector_checks::ARRAY_KIND && inner == subtype_inner) {
      const std::byte* element = inner == 0 ? nullptr : resolved_pointer(context, inner);
      if (element != nullptr && mir::layouts::layout_kind_word(element) == vector_checks::DISCRETE_KIND) {
        mir::layouts::DiscreteLayout range = read_discrete_layout(element);
        if (!is_null(range.left, range.right, range.ascending)) return true;
      }
      if (vector_checks::array_length(mir::layouts::read_array_layout(x)) == 0) return true;
    }
  }
  return composite_in_subtype(context, value, value_layout, subtype, trusted);
}

}  // namespace runtime::interpreter
