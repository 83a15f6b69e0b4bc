// Force and release assignments: `target <= force [in | out] value;` and `target <= release [in | out];`
// schedule a force or a release on the target signal's leaves themselves, not on a driver.
#pragma once

#include "lowering/context/function_lowering.h"
#include "vhdl/ast/node.h"

namespace lowering::signals {

// A force (with `value`) or a release (`value` none) of the target, both in the unit of `at`. Without a
// mode, ports and signal formals of mode out, inout or buffer take their driving value, other signals
// their effective value.
// The mode that a force or release without one takes on the signal or port `declaration`: out for a port of
// mode out, inout or buffer, else in.
mir::ForceMode object_force_mode(environment::NodeStore& store, EntityRef declaration);

LoweringResult<util::Unit> lower_force(FunctionLowering& lowering, EntityRef at, ast_core::NodeId target,
                                       vhdl_ast::ForceMode mode, ast_core::NodeId value);

}  // namespace lowering::signals
