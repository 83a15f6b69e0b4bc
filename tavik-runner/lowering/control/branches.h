// If statements, loops with their parameters, and the next and exit statements that leave them.
#pragma once

#include "lowering/context/function_lowering.h"
#include "vhdl/ast/node.h"

namespace lowering::control {

LoweringResult<util::Unit> lower_if(FunctionLowering& lowering, EntityRef at,
                                    const vhdl_ast::IfStatement& statement);
LoweringResult<util::Unit> lower_loop(FunctionLowering& lowering, EntityRef at,
                                      const vhdl_ast::LoopStatement& statement);
// A case statement, ordinary or matching, over a scalar or one-dimensional array selector; its choices are
// static values, ranges, names of subtypes and `others`.
LoweringResult<util::Unit> lower_case(FunctionLowering& lowering, EntityRef at,
                                      const vhdl_ast::CaseStatement& statement);
// `next` (exit false) or `exit` (exit true), with its optional condition and loop label.
LoweringResult<util::Unit> lower_loop_jump(FunctionLowering& lowering, EntityRef at, ast_core::NodeId label,
                                           ast_core::NodeId condition, bool exit);

}  // namespace lowering::control
