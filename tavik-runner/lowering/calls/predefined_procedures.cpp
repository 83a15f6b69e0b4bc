// Implicit procedures of access and file types.
#include "lowering/calls/predefined_procedures.h"

#include "lowering/access/access_values.h"
#include "lowering/environment/calls.h"
#include "lowering/files/file_operations.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace lowering::calls {

namespace {

using vhdl_tokenizer::Intrinsic;

// The actual expressions of a call, in association order.
std::vector<EntityRef> positional_actuals(environment::NodeStore& store, EntityRef call) {
  std::vector<EntityRef> actuals;
  const vhdl_ast::Node* node = store.vhdl_node(call);
  vhdl_ast::NodeList associations;
  if (node == nullptr) return actuals;
  if (const auto* procedure = node->get_if<vhdl_ast::ProcedureCall>()) associations = procedure->parameters;
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) associations = applied->arguments;
  if (const auto* named = node->get_if<vhdl_ast::CallFunction>()) associations = named->associations;
  for (ast_core::NodeId id : associations) {
    EntityRef element{call.unit, id};
    const vhdl_ast::Node* element_node = store.vhdl_node(element);
    const auto* association =
        element_node != nullptr ? element_node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    actuals.push_back(association != nullptr ? EntityRef{call.unit, association->actual} : element);
  }
  return actuals;
}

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
  const vhdl_ast::Node* procedure = store.vhdl_node(environment::procedure_of_call(store, statement));
  if (procedure == nullptr) return std::nullopt;
  const auto* implicit = procedure->get_if<vhdl_ast::ImplicitSubprogram>();
  bool untruncated_read = declared_intrinsic(store, *procedure) == Intrinsic::TextioUntruncatedRead;
  if (implicit == nullptr && !untruncated_read) return std::nullopt;
  ast_core::NodeId call = environment::call_statement(*store.vhdl_node(statement))->call;
  std::vector<EntityRef> actuals = positional_actuals(store, EntityRef{statement.unit, call});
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
