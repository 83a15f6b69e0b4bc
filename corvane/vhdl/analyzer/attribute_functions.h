// A value attribute of a type (`integer'image`) given as the actual of a generic function: the instance
// declares it under the generic's designator, as a function of one parameter.
#pragma once

#include <optional>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer {

enum class ValueAttribute : std::uint8_t { Image, Value, Pos, Val, Step };

// The value attribute that an attribute designator names ('IMAGE, 'VALUE, 'POS, 'VAL, 'SUCC, 'PRED,
// 'LEFTOF, 'RIGHTOF); none for others.
std::optional<ValueAttribute> value_attribute(std::string_view designator);

struct AttributeFunction {
  EntityRef parameter_type;  // base type
  EntityRef result_type;     // base type
};

// The function of one parameter that an entity stands for when it is a value attribute of a scalar type
// without an argument (an instance declares such an actual of a generic function as that function); none
// for every other entity.
std::optional<AttributeFunction> attribute_function(const Context& context, EntityRef entity);
// The parameter of the generic function that the attribute is the actual of, which gives the function's
// parameter its designator and mode; none when the attribute is no such actual.
EntityRef attribute_function_parameter(const Context& context, EntityRef entity);

}  // namespace vhdl_analyzer
