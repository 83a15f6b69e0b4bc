// Implicit procedures of access and file types.
#include "lowering/calls/predefined_procedures.h"

#include <algorithm>

#include "lowering/access/access_values.h"
#include "lowering/environment/calls.h"
#include "lowering/files/file_operations.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace lowering::calls {

namespace {

using vhdl_tokenizer::Intrinsic;

// The intrinsic directive of a subprogram declaration, also when the call names its body.
Intrinsic declared_intrinsic(environment::NodeStore& store, const vhdl_ast::Node& procedure) {
  if (const auto* body = procedure.get_if<vhdl_ast::SubprogramBody>();
      body != nullptr && body->reference.is_set())
    if (const vhdl_ast::Node* declaration = store.vhdl_node(body->reference))
      return static_cast<Intrinsic>(declaration->intrinsic());
  return static_cast<Intrinsic>(procedure.intrinsic());
}

}  // namespace

std::optional<LoweringResult<util::Unit>> lower_predefined_procedure(FunctionLowering& lowering,
                                                                     EntityRef statement) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef called = environment::procedure_of_call(store, statement);
  const vhdl_ast::Node* procedure = store.vhdl_node(called);
  if (procedure == nullptr) return std::nullopt;
  const auto* implicit = procedure->get_if<vhdl_ast::ImplicitSubprogram>();
  bool untruncated_read = declared_intrinsic(store, *procedure) == Intrinsic::TextioUntruncatedRead;
  if (implicit == nullptr && !untruncated_read) return std::nullopt;
  ast_core::NodeId call = environment::call_statement(*store.vhdl_node(statement))->call;
  std::optional<std::vector<EntityRef>> placed =
      environment::actuals_by_parameter(store, EntityRef{statement.unit, call}, called);
  if (!placed || std::ranges::any_of(*placed, [](EntityRef actual) { return !actual.is_set(); }))
    return LoweringResult<util::Unit>{
        util::Err{lowering.error_at(statement, "a predefined procedure misses an actual of its parameters")}};
  const std::vector<EntityRef>& actuals = *placed;
  if (untruncated_read) {
    if (actuals.size() != 3)
      return LoweringResult<util::Unit>{
          util::Err{lowering.error_at(statement, "a predefined procedure has too few parameters")}};
    return files::lower_untruncated_read(lowering, actuals[0], actuals[1], actuals[2]);
  }
  switch (static_cast<Intrinsic>(implicit->operation)) {
    case Intrinsic::Deallocate:
      if (actuals.size() != 1)
        return LoweringResult<util::Unit>{
            util::Err{lowering.error_at(statement, "a predefined procedure has too few parameters")}};
      return access::lower_deallocate(lowering, actuals[0]);
    case Intrinsic::FileOpen:
      return files::lower_file_open(lowering, actuals, false);
    case Intrinsic::FileOpenWithStatus:
      return files::lower_file_open(lowering, actuals, true);
    case Intrinsic::FileClose:
      if (actuals.size() != 1) break;
      return files::lower_file_close(lowering, actuals[0]);
    case Intrinsic::Read:
      if (actuals.size() != 2) break;
      return files::lower_file_read(lowering, actuals[0], actuals[1], std::nullopt);
    case Intrinsic::ReadLength:
      if (actuals.size() != 3) break;
      return files::lower_file_read(lowering, actuals[0], actuals[1], actuals[2]);
    case Intrinsic::Write:
      if (actuals.size() != 2) break;
      return files::lower_file_write(lowering, actuals[0], actuals[1]);
    case Intrinsic::Flush:
      if (actuals.size() != 1) break;
      return files::lower_file_flush(lowering, actuals[0]);
    default:
      return std::nullopt;
  }
  return LoweringResult<util::Unit>{
      util::Err{lowering.not_supported(statement, "calls of this form of a file procedure")}};
}

}  // namespace lowering::calls
