// Calls of subprograms with scalar parameters: the request of a callee's body, the association of actuals
// in formal order, the call itself with its copy-back, and the lowering of the requested bodies.
#pragma once

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::calls {

// The body of the callee called from code of the caller unit: its own, the one in its package's body, the
// copy made for an instance of a generic subprogram, or a method's in its protected type body (for a type
// that several architectures complete, the caller's); none without one.
EntityRef body_of(LoweringContext& context, EntityRef callee, ast_core::UnitId caller);

// The subtype of the result of a function of the design called from the unit, read from its body; none
// without one.
EntityRef function_result_subtype(LoweringContext& context, EntityRef callee, ast_core::UnitId caller);

// The entry of the callee, requesting its body on first use.
LoweringResult<const SubprogramEntry*> request_subprogram(FunctionLowering& lowering, EntityRef at,
                                                          EntityRef callee);

// A sub-association of a formal associated in parts: a name of a part of the formal, its actual, and the
// formal part when it is written as a conversion around the part (`to_int(r.a) => x`), none otherwise.
struct PartAssociation {
  EntityRef designator;
  EntityRef actual;
  EntityRef conversion;
};
// Per parameter, its sub-associations; none for a parameter associated as a whole.
using FormalParts = std::vector<std::vector<PartAssociation>>;

// The actual expressions of a call in the order of the parameters, a formal's default where the call
// leaves it open or out. A formal associated in parts has no actual; its sub-associations go to `parts`,
// and without `parts` such calls are refused. Per parameter, `conversions` gets the formal part written as
// a conversion around the formal (`integer(r) => k`), none for the others; without it such calls are
// refused.
LoweringResult<std::vector<EntityRef>> actuals_of(FunctionLowering& lowering, EntityRef call,
                                                  EntityRef callee, const vhdl_ast::NodeList& parameters,
                                                  ast_core::UnitId unit, FormalParts* parts = nullptr,
                                                  std::vector<EntityRef>* conversions = nullptr);

// The actuals of a call of a native operation in the order of the parameters; none when the call
// associates a formal in parts or converts one, which leaves the call to the operation's body.
LoweringResult<std::optional<std::vector<EntityRef>>> native_actuals_of(FunctionLowering& lowering,
                                                                        EntityRef call, EntityRef callee,
                                                                        const vhdl_ast::NodeList& parameters,
                                                                        ast_core::UnitId unit);

// Checks the value of a scalar actual against the subtype of its formal `parameter` unless it provably
// belongs (it comes from an object of that subtype, or it is a constant within static bounds).
LoweringResult<util::Unit> check_scalar_actual(FunctionLowering& lowering, ScalarValue value,
                                               EntityRef actual, EntityRef parameter, EntityRef at);

// The value of a function call node whose callee is a subprogram of the design.
LoweringResult<ScalarValue> lower_function_call(FunctionLowering& lowering, EntityRef call, EntityRef callee);

// The value of a call of a function of the design whose result is composite.
LoweringResult<mir::CompositeSource> lower_composite_function_call(FunctionLowering& lowering, EntityRef call,
                                                                   EntityRef callee);

// A procedure call statement.
LoweringResult<util::Unit> lower_procedure_call(FunctionLowering& lowering, EntityRef statement,
                                                EntityRef callee);

// `return` with or without a value.
LoweringResult<util::Unit> lower_return(FunctionLowering& lowering, EntityRef at,
                                        ast_core::NodeId expression);

// Lowers every requested body, the last requested first, until none is left.
LoweringResult<util::Unit> drain_pending(LoweringContext& context, std::uint32_t scope);
// As `drain_pending`, but a body whose lowering fails stays requested, for the drain that would have met it
// to report; false then.
bool try_drain_pending(LoweringContext& context, std::uint32_t scope);

}  // namespace lowering::calls
