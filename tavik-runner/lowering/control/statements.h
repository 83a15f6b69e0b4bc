// Sequential statements: the dispatch over statement kinds and the statements that need no signal.
#pragma once

#include <span>

#include "lowering/context/function_lowering.h"

namespace lowering::control {

// Lowers the statements in order; stops at the first error.
LoweringResult<util::Unit> lower_statement_list(FunctionLowering& lowering, ast_core::UnitId unit,
                                                std::span<const ast_core::NodeId> statements);

LoweringResult<util::Unit> lower_statement(FunctionLowering& lowering, EntityRef statement);

// `target := expression;`, both in the unit of `at`.
LoweringResult<util::Unit> lower_variable_assignment(FunctionLowering& lowering, EntityRef at,
                                                     ast_core::NodeId target, ast_core::NodeId expression);

// An assertion from its parts, each in the unit of `at` (report and severity may be absent).
LoweringResult<util::Unit> lower_assertion(FunctionLowering& lowering, EntityRef at,
                                           ast_core::NodeId condition, ast_core::NodeId report,
                                           ast_core::NodeId severity);

}  // namespace lowering::control
