// The "&" operator on one-dimensional arrays: arrays and elements joined under the VHDL-2008 bounds rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "mir/layouts/records.h"
#include "runtime/interpreter/context.h"

namespace runtime::interpreter::array_ops {

// One operand of a concatenation: an array, a composite element, a scalar element, or the ID view of an
// array of scalar signals whose effective values are read in place.
struct ArrayOperand {
  enum class Form : std::uint8_t { Array = 0, Element = 1, Scalar = 2, Signal = 3 };
  Form form = Form::Array;
  std::uint64_t base = 0;           // Array, Element, Signal; the value word of a Scalar
  std::uint64_t layout = 0;         // Array, Element, Signal
  mir::layouts::ArrayLayout array;  // Array, Signal
};
ArrayOperand array_operand(const InterpreterContext& context, std::uint32_t form, std::uint64_t base,
                           std::uint64_t layout);

struct Concatenation {
  std::uint64_t base = 0;
  std::uint64_t layout = 0;
  std::string_view error;  // empty on success
};
// The result goes to `destination` (layout record first, elements 40 bytes on) when it is not 0 and
// `capacity` holds the elements, else to the temp stack.
Concatenation concatenate(InterpreterContext& context, const ArrayOperand& left, const ArrayOperand& right,
                          std::uint64_t index_subtype, std::uint64_t element_layout,
                          std::uint64_t destination, std::uint64_t capacity);

// An operand as the instruction names it: its form (an ArrayOperand::Form), its base, and the layout of an
// array, an element or a signal view.
struct OperandWords {
  std::uint32_t form = 0;
  std::uint64_t base = 0;
  std::uint64_t layout = 0;
};
// `concatenate` of scalars and of arrays of scalars stored alike, the case of strings and vectors, without
// decoding the operands first; none for any other operands, which `concatenate` joins.
std::optional<Concatenation> concatenate_scalars(InterpreterContext& context, const OperandWords& left,
                                                 const OperandWords& right, std::uint64_t index_subtype,
                                                 std::uint64_t element_layout, std::uint64_t destination,
                                                 std::uint64_t capacity);

inline constexpr std::string_view CONCATENATION_BOUND_ERROR =
    "bound of a concatenation does not belong to the index subtype of its type";

}  // namespace runtime::interpreter::array_ops
