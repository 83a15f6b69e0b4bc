// Operators and implicit predefined functions with a scalar result: one predefined instruction, a
// short-circuit pattern for the logical operators, an edge test, or a matching ordering with its '-' report.
#pragma once

#include <optional>
#include <span>

#include "lowering/context/function_lowering.h"
#include "lowering/operations/scalar_operations.h"

namespace lowering::expressions {

// Whether a type's base is STD_ULOGIC of IEEE.STD_LOGIC_1164.
bool is_std_ulogic(environment::NodeStore& store, EntityRef type);

// The scalar form of a callee: an implicit subprogram of scalar operands, or NOW; none otherwise.
LoweringResult<std::optional<operations::ScalarDescriptor>> scalar_descriptor(FunctionLowering& lowering,
                                                                              EntityRef callee);

// Whether a callee is a predefined operation: an implicit subprogram (through implicit aliases) or a
// declaration of package STANDARD that carries an intrinsic marker.
bool is_predefined(FunctionLowering& lowering, EntityRef callee);

// The value of a call of `callee` on the operands (node references in parameter order).
LoweringResult<ScalarValue> lower_operator(FunctionLowering& lowering, EntityRef call, EntityRef callee,
                                           std::span<const EntityRef> operands);

// and (0), or (1), nand (2), nor (3) of BOOLEAN or BIT operands, the right one evaluated only when the left
// one does not decide.
LoweringResult<ScalarValue> lower_short_circuit(FunctionLowering& lowering, std::uint8_t operation, bool bit,
                                                EntityRef left, EntityRef right);

// One predefined operation, in its checked form where it can fail.
ScalarValue push_unary(FunctionLowering& lowering, mir::Predefined1sTo1s operation, ScalarValue value);
ScalarValue push_binary(FunctionLowering& lowering, mir::Predefined2sTo1s operation, ScalarValue lhs,
                        ScalarValue rhs);

// RISING_EDGE or FALLING_EDGE of a signal whose ID a local holds: false without an event, else the edge
// test of the value (type 0 BOOLEAN, 1 BIT, 2 STD_ULOGIC).
ScalarValue lower_edge(FunctionLowering& lowering, std::uint8_t type, ScalarValue signal, bool rising);

}  // namespace lowering::expressions
