// Conditional and selected signal, variable and force assignments: one simple assignment per alternative,
// chosen by conditions in order or by the choices that hold a selector's value.
#pragma once

#include <functional>

#include "lowering/context/function_lowering.h"
#include "vhdl/ast/node.h"

namespace lowering::control {

// `target <= w1 when c1 else w2;` over conditional waveform nodes; all nodes in the unit of `at`.
LoweringResult<util::Unit> lower_conditional_waveforms(FunctionLowering& lowering, EntityRef at,
                                                       ast_core::NodeId target,
                                                       const vhdl_ast::DelayMechanism& delay,
                                                       const vhdl_ast::NodeList& waveforms);

// `with s select target <= w1 when c1, w2 when others;` over selected waveform alternatives.
LoweringResult<util::Unit> lower_selected_waveforms(FunctionLowering& lowering, EntityRef at,
                                                    ast_core::NodeId selector, bool matching,
                                                    ast_core::NodeId target,
                                                    const vhdl_ast::DelayMechanism& delay,
                                                    const vhdl_ast::NodeList& alternatives);

// Assigns one expression of a conditional or selected variable or force assignment to its target.
using ExpressionAssignment = std::function<LoweringResult<util::Unit>(ast_core::NodeId expression)>;

// `target := e1 when c1 else e2;` (or `target <= force ...`) over conditional expression nodes.
LoweringResult<util::Unit> lower_conditional_expressions(FunctionLowering& lowering, EntityRef at,
                                                         const vhdl_ast::NodeList& expressions,
                                                         const ExpressionAssignment& assign);

// `with s select target := e1 when c1, e2 when others;` (or a force) over selected expression alternatives.
LoweringResult<util::Unit> lower_selected_expressions(FunctionLowering& lowering, EntityRef at,
                                                      ast_core::NodeId selector, bool matching,
                                                      const vhdl_ast::NodeList& alternatives,
                                                      const ExpressionAssignment& assign);

}  // namespace lowering::control
