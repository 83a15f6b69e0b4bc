// Attributes with a scalar value: the range attributes of scalar types, 'POS, 'VAL and the stepping
// attributes 'SUCC, 'PRED, 'LEFTOF and 'RIGHTOF.
#pragma once

#include "lowering/context/function_lowering.h"

namespace lowering::expressions {

// The predefined attributes in the front end's order.
enum class PredefinedAttribute : std::uint8_t {
  Base,
  Left,
  Right,
  High,
  Low,
  Ascending,
  Image,
  Value,
  Pos,
  Val,
  Succ,
  Pred,
  Leftof,
  Rightof,
  Subtype,
  Range,
  ReverseRange,
  Length,
  Element,
  Delayed,
  Stable,
  Quiet,
  Transaction,
  Event,
  Active,
  LastEvent,
  LastActive,
  LastValue,
  Driving,
  DrivingValue,
  SimpleName,
  InstanceName,
  PathName,
};

// The array attribute that reads the same bound or property of a layout ('LEFT, 'RIGHT, 'HIGH, 'LOW,
// 'ASCENDING, 'LENGTH); none for the other attributes.
std::optional<mir::ArrayAttributeKind> array_attribute_kind(PredefinedAttribute attribute);

// Whether a name is an attribute whose value is no type (T'IMAGE(x), T'HIGH), though its prefix denotes one:
// arguments applied to it index the value rather than convert.
bool is_value_attribute(environment::NodeStore& store, EntityRef name);

// The subtype that the value of 'SUCC, 'PRED, 'LEFTOF, 'RIGHTOF, 'VAL or 'VALUE with a parameter belongs to:
// its prefix type, which the lowered value is stepped within or checked against; none for other names.
EntityRef value_attribute_subtype(FunctionLowering& lowering, EntityRef attribute);

// The value of an attribute name in a scalar context.
LoweringResult<ScalarValue> lower_scalar_attribute(FunctionLowering& lowering, EntityRef attribute);

// The value of an attribute name without a parameter of its own ('POS, 'VAL, 'VALUE, 'SUCC, ... of a type)
// applied to the parameter, as where the attribute is the actual of a generic function.
LoweringResult<ScalarValue> lower_scalar_attribute_of(FunctionLowering& lowering, EntityRef attribute,
                                                      EntityRef parameter);

}  // namespace lowering::expressions
