// Predefined operations over composite values: relations and reductions with scalar results, and the
// operations with array results (logical operators, NOT, shifts, concatenation, TO_STRING); the array
// attributes 'LEFT, 'RIGHT, 'HIGH, 'LOW, 'LENGTH and 'ASCENDING.
#pragma once

#include <optional>
#include <span>

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// A predefined operation with a composite operand and a scalar result; none when the callee is no such
// operation.
LoweringResult<std::optional<ScalarValue>> lower_predefined_to_scalar(FunctionLowering& lowering,
                                                                      EntityRef call, EntityRef callee,
                                                                      std::span<const EntityRef> operands);

// A predefined operation with an array result.
LoweringResult<mir::CompositeSource> lower_predefined_composite(FunctionLowering& lowering, EntityRef call,
                                                                EntityRef callee,
                                                                std::span<const EntityRef> operands);

// An attribute whose value is composite ('IMAGE).
LoweringResult<mir::CompositeSource> lower_composite_attribute(FunctionLowering& lowering,
                                                               EntityRef attribute);

// `s'LAST_VALUE(i)` or `s'DRIVING_VALUE(i)` of a composite signal `s` whose elements are scalars: the
// parameter `index` of an attribute that takes none indexes the attribute's value.
LoweringResult<ScalarValue> lower_indexed_signal_value(FunctionLowering& lowering, EntityRef attribute,
                                                       EntityRef index);

// The format of TO_STRING's texts of a scalar type, which 'VALUE reads too: an enumeration's character
// literals without their apostrophes.
LoweringResult<mir::FormatId> to_string_format(FunctionLowering& lowering, EntityRef type, EntityRef at);

// TO_STRING of `operand`, an array value of `array_type` whose elements are of a character type.
LoweringResult<mir::CompositeSource> lower_array_to_string(FunctionLowering& lowering, EntityRef operand,
                                                           EntityRef array_type, EntityRef at);

// 'LEFT, 'RIGHT, 'HIGH, 'LOW, 'LENGTH or 'ASCENDING of an array object or value; none when the prefix is
// no array value (a type mark, a scalar).
LoweringResult<std::optional<ScalarValue>> lower_array_attribute(FunctionLowering& lowering,
                                                                 EntityRef attribute);

}  // namespace lowering::composites
