// The subtype and element-count checks of a vector against a vector of the same element layout, the usual
// form of a vector assignment, read in place in the dispatch loop; other shapes go to the general checks.
#pragma once

#include <cstdint>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/checks.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/layouts.h"

namespace runtime::interpreter {

namespace vector_checks {

constexpr auto ARRAY_KIND = static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array);
constexpr auto DISCRETE_KIND = static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete);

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
// non-null discrete range, belongs to it without reading its elements; an empty one too.
inline bool vector_in_subtype(const InterpreterContext& context, std::uint64_t value,
                              std::uint64_t value_layout, std::uint64_t subtype, bool trusted) {
  if (trusted) {
    vector_checks::SameElementArrays arrays =
        vector_checks::same_element_arrays(context, value_layout, subtype);
    if (arrays.same) {
      if (vector_checks::array_length(arrays.a) == 0) return true;
      const std::uint64_t inner = arrays.a.inner_layout;
      const std::byte* element = inner == 0 ? nullptr : resolved_pointer(context, inner);
      if (element != nullptr && mir::layouts::layout_kind_word(element) == vector_checks::DISCRETE_KIND) {
        mir::layouts::DiscreteLayout range = read_discrete_layout(element);
        if (!is_null(range.left, range.right, range.ascending)) return true;
      }
    }
  }
  return composite_in_subtype(context, value, value_layout, subtype, trusted);
}

}  // namespace runtime::interpreter
