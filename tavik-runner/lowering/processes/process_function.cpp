// Process functions.
#include "lowering/processes/process_function.h"

#include "lowering/control/statements.h"
#include "lowering/processes/declarations.h"
#include "vhdl/ast/node.h"

namespace lowering::processes {

LoweringResult<std::uint32_t> lower_process(LoweringContext& context, EntityRef process,
                                            std::uint32_t scope) {
  std::uint32_t function_id = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{function_id}, scope, 0, 0);
  lowering.process = process;
  FunctionLowering::LocationScope location(lowering, process);
  auto node = lowering.node(process);
  if (!node) return util::Err{std::move(node).error()};
  const auto& statement = (*node)->get<vhdl_ast::ProcessStatement>();
  auto declarations = lower_frame_declarations(lowering, process.unit, statement.declarations.items());
  if (!declarations) return util::Err{std::move(declarations).error()};
  if (statement.sensitivity.kind != vhdl_ast::ProcessSensitivity::Kind::None)
    return util::Err{lowering.not_supported(process, "processes with a sensitivity list")};
  mir::InstructionId start = lowering.next_id();
  auto body = control::lower_statement_list(lowering, process.unit, statement.statements.items());
  if (!body) return util::Err{std::move(body).error()};
  lowering.push(mir::ins::Jump{start});
  context.module.functions.define(function_id, lowering.builder.finish());
  return function_id;
}

}  // namespace lowering::processes
