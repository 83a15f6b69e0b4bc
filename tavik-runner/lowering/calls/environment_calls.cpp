// STD.ENV.STOP and FINISH.
#include "lowering/calls/environment_calls.h"

#include "lowering/environment/calls.h"
#include "lowering/values/expression_values.h"
#include "session/library_session.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::calls {

namespace {

// Whether the subprogram is declared in package ENV of library STD.
bool declared_in_std_env(environment::NodeStore& store, EntityRef subprogram) {
  const session::LibrarySession& session = store.session();
  if (!session.unit_exists(subprogram.unit)) return false;
  const session::UnitRecord& record = session.unit(subprogram.unit);
  return record.name.form == session::DesignUnitName::Form::Primary &&
         record.name.first.view().eq_ignore_case(names::Identifier::basic("env")) &&
         session.library(record.library).name.view().eq_ignore_case(names::Identifier::basic("std"));
}

std::optional<vhdl_ast::NodeList> call_associations(const vhdl_ast::Node& call) {
  if (const auto* procedure = call.get_if<vhdl_ast::ProcedureCall>()) return procedure->parameters;
  if (const auto* apply = call.get_if<vhdl_ast::ApplyArguments>()) return apply->arguments;
  if (const auto* named = call.get_if<vhdl_ast::CallFunction>()) return named->associations;
  return std::nullopt;
}

}  // namespace

std::optional<LoweringResult<util::Unit>> lower_environment_call(FunctionLowering& lowering,
                                                                 EntityRef statement) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef procedure = environment::procedure_of_call(store, statement);
  if (!procedure.is_set() || !declared_in_std_env(store, procedure)) return std::nullopt;
  const vhdl_ast::Node* declaration = store.vhdl_node(procedure);
  std::optional<vhdl_ast::Designator> name =
      declaration != nullptr ? declaration->declared_name() : std::nullopt;
  if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) return std::nullopt;
  mir::EnvControlAction action;
  if (name->identifier.eq_ignore_case(names::Identifier::basic("stop")))
    action = mir::EnvControlAction::Stop;
  else if (name->identifier.eq_ignore_case(names::Identifier::basic("finish")))
    action = mir::EnvControlAction::Finish;
  else
    return std::nullopt;
  ScalarValue status = ScalarValue::immediate(0);
  const vhdl_ast::Node* statement_node = store.vhdl_node(statement);
  const vhdl_ast::Node* call =
      store.vhdl_node(EntityRef{statement.unit, environment::call_statement(*statement_node)->call});
  std::optional<vhdl_ast::NodeList> associations = call != nullptr ? call_associations(*call) : std::nullopt;
  if (associations && !associations->empty()) {
    EntityRef element{statement.unit, (*associations)[0]};
    const vhdl_ast::Node* element_node = store.vhdl_node(element);
    EntityRef actual = element;
    if (element_node != nullptr)
      if (const auto* association = element_node->get_if<vhdl_ast::AssociationElement>())
        actual = EntityRef{statement.unit, association->actual};
    auto value = values::lower_scalar(lowering, actual);
    if (!value) return LoweringResult<util::Unit>{util::Err{std::move(value).error()}};
    status = *value;
  }
  lowering.push(mir::ins::EnvControl{action, status});
  return LoweringResult<util::Unit>{util::Unit{}};
}

}  // namespace lowering::calls
