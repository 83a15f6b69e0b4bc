// Predefined operators on one-dimensional arrays: logical, shift and rotate, reductions, MINIMUM and MAXIMUM.
#pragma once

#include <cstdint>
#include <string_view>

#include "mir/enums.h"
#include "mir/layouts/records.h"
#include "mir/small_list.h"
#include "runtime/interpreter/context.h"

namespace runtime::interpreter::array_ops {

// An array operand with its layout body.
struct ArrayValue {
  std::uint64_t base = 0;
  std::uint64_t layout = 0;
  mir::layouts::ArrayLayout body;
};
ArrayValue array_value(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout);

// The elements of an array of scalars as words (floating elements as their bits).
using ScalarElements = mir::SmallList<std::uint64_t, 64>;
void scalar_elements(const InterpreterContext& context, const ArrayValue& array, ScalarElements& elements);

// An array result, or the run-time error text.
struct ArrayAnswer {
  std::uint64_t base = 0;
  std::uint64_t layout = 0;
  std::string_view error;
};

std::uint64_t reduce_array(const InterpreterContext& context, mir::Predefined1cTo1s operation,
                           const ArrayValue& array);
ArrayAnswer binary_array_operation(InterpreterContext& context, mir::Predefined2cTo1c operation,
                                   const ArrayValue& left, const ArrayValue& right, std::uint64_t destination,
                                   std::uint64_t capacity);
ArrayAnswer array_scalar_operation(InterpreterContext& context, mir::Predefined1c1sTo1c operation,
                                   const ArrayValue& array, std::uint64_t scalar, std::uint64_t destination,
                                   std::uint64_t capacity);
// NOT of a BIT or BOOLEAN array.
ArrayAnswer array_not(InterpreterContext& context, const ArrayValue& array, std::uint64_t destination,
                      std::uint64_t capacity);

}  // namespace runtime::interpreter::array_ops
