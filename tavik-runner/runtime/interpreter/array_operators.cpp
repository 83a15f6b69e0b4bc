// Predefined operators on one-dimensional arrays: logical, shift and rotate, reductions, MINIMUM and MAXIMUM.
#include "runtime/interpreter/array_operators.h"

#include <bit>
#include <string>

#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/array_match.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/layouts.h"
#include "util/fatal.h"

namespace runtime::interpreter::array_ops {

namespace layouts = mir::layouts;

namespace {

std::uint64_t magnitude(std::int64_t stride) {
  return stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride)
                    : static_cast<std::uint64_t>(stride);
}

std::uint32_t length_of(const ArrayValue& array) {
  return range_length(array.body.left, array.body.right, array.body.ascending());
}

// The element layout of a scalar array: its access type (6 for floating) and whether it is floating.
struct ElementKind {
  std::uint32_t access = 6;
  bool floating = false;
  layouts::LayoutHeader header;
};
ElementKind element_kind(const InterpreterContext& context, const ArrayValue& array, const char* message) {
  ElementKind kind;
  kind.header = layouts::read_layout(
      native_pointer(context, array.body.inner_layout, "layout pointer should be non-null"));
  if (const auto* discrete = std::get_if<layouts::DiscreteLayout>(&kind.header)) {
    kind.access = static_cast<std::uint32_t>(discrete->access_type);
  } else if (std::holds_alternative<layouts::FpLayout>(kind.header)) {
    kind.floating = true;
  } else {
    util::fatal(message);
  }
  return kind;
}

// Whether a new array with the layout fields of `like` fits into the destination area or the temp stack.
bool result_fits(const InterpreterContext& context, const ArrayValue& like, std::uint64_t destination,
                 std::uint64_t capacity) {
  std::uint64_t bytes = like.body.size_direction >> 1;
  return (destination != 0 && capacity >= bytes) || fits_temp_stack(context, bytes);
}

// A new array with the layout fields of `like`, in the destination area when it holds it, else on the
// temp stack (checked by `result_fits`); answers the place of its elements and of its layout.
ArrayAnswer new_array(InterpreterContext& context, const ArrayValue& like, std::uint64_t destination,
                      std::uint64_t capacity, std::byte*& elements) {
  std::uint64_t bytes = like.body.size_direction >> 1;
  TAVIK_ASSERT(result_fits(context, like, destination, capacity), "an array result has room");
  ArrayAnswer answer;
  if (destination != 0 && capacity >= bytes) {
    std::byte* record = native_pointer(context, destination, "destination pointer should be non-null");
    layouts::write_layout(record, like.body);
    answer.layout = destination;
    answer.base = destination + layouts::LAYOUT_RECORD_BYTES;
    elements = record + layouts::LAYOUT_RECORD_BYTES;
    return answer;
  }
  auto allocation = context.temp.allocate(bytes);
  if (!allocation) util::fatal(allocation.error().message);
  answer.base = allocation->address;
  elements = allocation->pointer;
  answer.layout = place_array_layout(context, like.body, LayoutStorage{});
  return answer;
}

// Writes `words` as the elements of a new array shaped like `like`.
ArrayAnswer store(InterpreterContext& context, const ArrayValue& like, const ScalarElements& words,
                  std::uint64_t destination, std::uint64_t capacity) {
  std::uint32_t access =
      element_kind(context, like, "expected a scalar (discrete or floating-point) layout").access;
  std::byte* elements = nullptr;
  ArrayAnswer answer = new_array(context, like, destination, capacity, elements);
  std::uint64_t stride = magnitude(like.body.stride);
  for (std::size_t i = 0; i < words.size(); ++i) write_discrete(elements + i * stride, access, words[i]);
  return answer;
}

std::uint64_t logic(std::uint32_t operation, std::uint64_t a, std::uint64_t b) {
  switch (operation) {
    case 0:
      return a & b & 1;
    case 1:
      return (a | b) & 1;
    case 2:
      return ~(a & b) & 1;
    case 3:
      return ~(a | b) & 1;
    case 4:
      return (a ^ b) & 1;
    case 5:
      return ~(a ^ b) & 1;
  }
  util::fatal("a logical operation is one of six");
}

}  // namespace

ArrayValue array_value(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout) {
  if (base == 0) util::fatal("composite base pointer should be non-null");
  const auto header =
      layouts::read_layout(native_pointer(context, layout, "layout pointer should be non-null"));
  const auto* array = std::get_if<layouts::ArrayLayout>(&header);
  if (array == nullptr) util::fatal("expected an array operand");
  return {base, layout, *array};
}

void scalar_elements(const InterpreterContext& context, const ArrayValue& array, ScalarElements& elements) {
  elements.clear();
  ElementKind kind = element_kind(context, array, "expected a scalar (discrete or floating-point) layout");
  std::uint32_t length = length_of(array);
  if (length == 0) return;
  const std::byte* at = native_pointer(context, array.base, "composite base pointer should be non-null");
  std::uint64_t stride = magnitude(array.body.stride);
  for (std::uint32_t i = 0; i < length; ++i) elements.push_back(read_discrete(at + i * stride, kind.access));
}

std::uint64_t reduce_array(const InterpreterContext& context, mir::Predefined1cTo1s operation,
                           const ArrayValue& array) {
  using mir::Predefined1cTo1s;
  ScalarElements elements;
  if (operation == Predefined1cTo1s::VectorMinimum || operation == Predefined1cTo1s::VectorMaximum) {
    bool minimum = operation == Predefined1cTo1s::VectorMinimum;
    ElementKind kind =
        element_kind(context, array, "MINIMUM and MAXIMUM of one array require scalar elements");
    scalar_elements(context, array, elements);
    if (elements.empty()) {
      if (const auto* fp = std::get_if<layouts::FpLayout>(&kind.header)) {
        bool take_right = minimum == fp->ascending;
        return std::bit_cast<std::uint64_t>(take_right ? fp->right : fp->left);
      }
      const auto& discrete = std::get<layouts::DiscreteLayout>(kind.header);
      bool take_right = minimum == discrete.ascending;
      return static_cast<std::uint64_t>(take_right ? discrete.right : discrete.left);
    }
    std::uint64_t current = elements[elements.size() - 1];
    for (std::size_t i = elements.size() - 1; i-- > 0;) {
      std::uint64_t scanned = elements[i];
      bool less = kind.floating ? std::bit_cast<double>(scanned) < std::bit_cast<double>(current)
                                : static_cast<std::int64_t>(scanned) < static_cast<std::int64_t>(current);
      bool greater = kind.floating ? std::bit_cast<double>(current) > std::bit_cast<double>(scanned)
                                   : static_cast<std::int64_t>(current) > static_cast<std::int64_t>(scanned);
      if (minimum ? less : !greater) current = scanned;
    }
    return current;
  }
  scalar_elements(context, array, elements);
  std::uint64_t all = 1;
  std::uint64_t any = 0;
  std::uint64_t odd = 0;
  for (std::uint64_t element : elements) {
    all &= element & 1;
    any |= element & 1;
    odd ^= element & 1;
  }
  switch (operation) {
    case Predefined1cTo1s::ReductionAnd:
      return all;
    case Predefined1cTo1s::ReductionOr:
      return any;
    case Predefined1cTo1s::ReductionXor:
      return odd;
    case Predefined1cTo1s::ReductionNand:
      return all ^ 1;
    case Predefined1cTo1s::ReductionNor:
      return any ^ 1;
    case Predefined1cTo1s::ReductionXnor:
      return odd ^ 1;
    default:
      util::fatal("a reduction is one of eight operations");
  }
}

ArrayAnswer binary_array_operation(InterpreterContext& context, mir::Predefined2cTo1c operation,
                                   const ArrayValue& left, const ArrayValue& right, std::uint64_t destination,
                                   std::uint64_t capacity) {
  using mir::Predefined2cTo1c;
  if (operation == Predefined2cTo1c::ArrayMinimum || operation == Predefined2cTo1c::ArrayMaximum) {
    bool less = array_order(context, left.base, left.layout, right.base, right.layout) == -1;
    bool take_left = operation == Predefined2cTo1c::ArrayMinimum ? less : !less;
    const ArrayValue& chosen = take_left ? left : right;
    return {chosen.base, chosen.layout, {}};
  }
  if (!result_fits(context, left, destination, capacity)) return {0, 0, TEMP_STACK_ERROR};
  ScalarElements a;
  ScalarElements b;
  scalar_elements(context, left, a);
  scalar_elements(context, right, b);
  if (a.size() != b.size()) return {0, 0, LENGTH_ERROR};
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = logic(static_cast<std::uint32_t>(operation), a[i], b[i]);
  return store(context, left, a, destination, capacity);
}

ArrayAnswer array_scalar_operation(InterpreterContext& context, mir::Predefined1c1sTo1c operation,
                                   const ArrayValue& array, std::uint64_t scalar, std::uint64_t destination,
                                   std::uint64_t capacity) {
  using mir::Predefined1c1sTo1c;
  if (!result_fits(context, array, destination, capacity)) return {0, 0, TEMP_STACK_ERROR};
  ScalarElements elements;
  scalar_elements(context, array, elements);
  auto number = static_cast<std::uint32_t>(operation);
  if (number <= static_cast<std::uint32_t>(Predefined1c1sTo1c::ArrayElementXnor)) {
    for (std::uint64_t& element : elements) element = logic(number, element, scalar);
    return store(context, array, elements, destination, capacity);
  }
  auto count = static_cast<std::int64_t>(scalar);
  std::uint64_t n = elements.size();
  bool leftward = operation == Predefined1c1sTo1c::Sll || operation == Predefined1c1sTo1c::Sla ||
                  operation == Predefined1c1sTo1c::Rol;
  if (count < 0) leftward = !leftward;
  std::uint64_t distance =
      count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  if (distance == 0 || n == 0) return store(context, array, elements, destination, capacity);
  ScalarElements shifted;
  bool rotation = operation == Predefined1c1sTo1c::Rol || operation == Predefined1c1sTo1c::Ror;
  if (rotation) {
    std::uint64_t r = distance % n;
    for (std::uint64_t i = 0; i < n; ++i)
      shifted.push_back(elements[leftward ? (i + r) % n : (i + n - r) % n]);
    return store(context, array, shifted, destination, capacity);
  }
  bool arithmetic = operation == Predefined1c1sTo1c::Sla || operation == Predefined1c1sTo1c::Sra;
  std::uint64_t fill = arithmetic ? (leftward ? elements[n - 1] : elements[0]) : 0;
  std::uint64_t k = std::min(distance, n);
  for (std::uint64_t i = 0; i < n; ++i) {
    if (leftward) {
      shifted.push_back(i + k < n ? elements[i + k] : fill);
    } else {
      shifted.push_back(i >= k ? elements[i - k] : fill);
    }
  }
  return store(context, array, shifted, destination, capacity);
}

ArrayAnswer array_not(InterpreterContext& context, const ArrayValue& array, std::uint64_t destination,
                      std::uint64_t capacity) {
  if (!result_fits(context, array, destination, capacity)) return {0, 0, TEMP_STACK_ERROR};
  ScalarElements elements;
  scalar_elements(context, array, elements);
  for (std::uint64_t& element : elements) element ^= 1;
  return store(context, array, elements, destination, capacity);
}

}  // namespace runtime::interpreter::array_ops
