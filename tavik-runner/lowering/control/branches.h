// If statements, case statements, loops with their parameters, and the next and exit statements that leave
// them.
#pragma once

#include <functional>
#include <span>

#include "lowering/context/function_lowering.h"
#include "vhdl/ast/node.h"

namespace lowering::control {

LoweringResult<util::Unit> lower_if(FunctionLowering& lowering, EntityRef at,
                                    const vhdl_ast::IfStatement& statement);
LoweringResult<util::Unit> lower_loop(FunctionLowering& lowering, EntityRef at,
                                      const vhdl_ast::LoopStatement& statement);
// Lowers alternative k of a statement that chooses by a selector.
using AlternativeBody = std::function<LoweringResult<util::Unit>(std::uint32_t)>;

// A statement that runs the first alternative whose choices (static values, ranges, `others`) hold the
// selector's value: a scalar or a one-dimensional array selector, compared by matching equality when
// `matching` (`case?`, `select?`); `alternatives` are the choice lists in order.
LoweringResult<util::Unit> lower_choices(FunctionLowering& lowering, EntityRef at, ast_core::NodeId selector,
                                         bool matching, std::span<const vhdl_ast::NodeList> alternatives,
                                         const AlternativeBody& body);
// A statement that runs the first alternative whose condition (in the unit of `at`) holds; an absent
// condition always holds.
LoweringResult<util::Unit> lower_conditions(FunctionLowering& lowering, EntityRef at,
                                            std::span<const ast_core::NodeId> conditions,
                                            const AlternativeBody& body);
// A case statement, ordinary or matching.
LoweringResult<util::Unit> lower_case(FunctionLowering& lowering, EntityRef at,
                                      const vhdl_ast::CaseStatement& statement);
// `next` (exit false) or `exit` (exit true), with its optional condition and loop label.
LoweringResult<util::Unit> lower_loop_jump(FunctionLowering& lowering, EntityRef at, ast_core::NodeId label,
                                           ast_core::NodeId condition, bool exit);

}  // namespace lowering::control
