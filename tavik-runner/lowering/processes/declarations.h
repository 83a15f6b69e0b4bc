// The declarative items of a process or subprogram that live in its frame: scalar variables and constants.
#pragma once

#include <span>

#include "lowering/context/function_lowering.h"

namespace lowering::processes {

// Binds each item in order; items that need no code (types, subtypes, subprograms, use clauses) pass.
LoweringResult<util::Unit> lower_frame_declarations(FunctionLowering& lowering, ast_core::UnitId unit,
                                                    std::span<const ast_core::NodeId> items);

}  // namespace lowering::processes
