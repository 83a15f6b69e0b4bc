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
#include "runtime/module/module.h"

namespace runtime::interpreter {

namespace vector_checks {

constexpr auto ARRAY_KIND = static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array);
constexpr auto DISCRETE_KIND = static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete);
// Where an array layout record holds its element layout.
constexpr std::size_t INNER_OFFSET = 32;

// The element layout of an array layout record, and its length, read in place.
inline std::uint64_t inner_of(const std::byte* record) {
  std::uint64_t inner = 0;
  std::memcpy(&inner, record + INNER_OFFSET, 8);
  return inner;
}
inline std::uint32_t length_of(const std::byte* record) {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::memcpy(&left, record + 8, 4);
  std::memcpy(&right, record + 12, 4);
  return range_length(left, right, (std::to_integer<std::uint8_t>(record[24]) & 1) != 0);
}

// Whether `inner` is the module's STD_ULOGIC, BIT or CHARACTER layout, whose ranges are not null: the
// elements of most vectors and strings.
inline bool builtin_element(const InterpreterContext& context, std::uint64_t inner) {
  auto builtin = [&](module::BuiltinLayout which) {
    return inner ==
           memory::make_address(memory::Segment::ReadOnlyHeap, context.module->builtin_layout(which));
  };
  return builtin(module::BuiltinLayout::StdUlogic) || builtin(module::BuiltinLayout::Bit) ||
         builtin(module::BuiltinLayout::Character);
}

// The records of the layouts `a` and `b` when both are arrays of one element layout; null else.
struct SameElementArrays {
  const std::byte* a = nullptr;
  const std::byte* b = nullptr;
};
inline SameElementArrays same_element_arrays(const InterpreterContext& context, std::uint64_t a,
                                             std::uint64_t b) {
  if (a == 0 || b == 0) return {};
  const std::byte* x = resolved_pointer(context, a);
  const std::byte* y = a == b ? x : resolved_pointer(context, b);
  if (mir::layouts::layout_kind_word(x) != ARRAY_KIND || mir::layouts::layout_kind_word(y) != ARRAY_KIND ||
      inner_of(x) != inner_of(y))
    return {};
  return {x, y};
}

}  // namespace vector_checks

// element_counts_differ, with two arrays of one element layout compared by their lengths alone.
inline bool vector_element_counts_differ(const InterpreterContext& context, std::uint64_t a,
                                         std::uint64_t b) {
  vector_checks::SameElementArrays arrays = vector_checks::same_element_arrays(context, a, b);
  if (arrays.a == nullptr) return element_counts_differ(context, a, b);
  return arrays.a != arrays.b && vector_checks::length_of(arrays.a) != vector_checks::length_of(arrays.b);
}

// composite_in_subtype. A trusted value of the element layout of its subtype, whose elements are of a
// non-null discrete range, belongs to it without reading its elements; an empty one too. The layouts are
// read in place: a subprogram checks each vector argument and result this way.
inline bool vector_in_subtype(const InterpreterContext& context, std::uint64_t value,
                              std::uint64_t value_layout, std::uint64_t subtype, bool trusted) {
  if (trusted) {
    vector_checks::SameElementArrays arrays =
        vector_checks::same_element_arrays(context, value_layout, subtype);
    if (arrays.a != nullptr) {
      const std::uint64_t inner = vector_checks::inner_of(arrays.a);
      if (vector_checks::builtin_element(context, inner)) return true;
      const std::byte* element = inner == 0 ? nullptr : resolved_pointer(context, inner);
      if (element != nullptr && mir::layouts::layout_kind_word(element) == vector_checks::DISCRETE_KIND) {
        mir::layouts::DiscreteLayout range = read_discrete_layout(element);
        if (!is_null(range.left, range.right, range.ascending)) return true;
      }
      if (vector_checks::length_of(arrays.a) == 0) return true;
    }
  }
  return composite_in_subtype(context, value, value_layout, subtype, trusted);
}

}  // namespace runtime::interpreter
