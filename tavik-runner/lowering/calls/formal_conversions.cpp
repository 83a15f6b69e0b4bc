// Values of formals taken back through the conversions around them.
#include "lowering/calls/formal_conversions.h"

#include "lowering/control/statements.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/values/scalar_subtypes.h"
#include "vhdl/analyzer/calls/callees.h"

namespace lowering::calls {

EntityRef conversion_formal(environment::NodeStore& store, EntityRef conversion) {
  const auto& apply = store.vhdl_node(conversion)->get<vhdl_ast::ApplyArguments>();
  EntityRef argument{conversion.unit, apply.arguments[0]};
  if (const auto* association = store.vhdl_node(argument)->get_if<vhdl_ast::AssociationElement>())
    argument.node = association->actual;
  return environment::try_name_target(store, argument);
}

EntityRef conversion_source_subtype(FunctionLowering& lowering, EntityRef conversion) {
  environment::NodeStore& store = lowering.context.store;
  const auto& apply = store.vhdl_node(conversion)->get<vhdl_ast::ApplyArguments>();
  EntityRef callee = environment::follow_aliases(
      store, vhdl_analyzer::callee_of(store.context(), environment::substitute(conversion)));
  if (!callee.is_set()) return environment::try_name_target(store, EntityRef{conversion.unit, apply.prefix});
  const vhdl_ast::Node* function = store.vhdl_node(callee);
  const auto* declaration = function->get_if<vhdl_ast::SubprogramDeclaration>();
  const auto* body = function->get_if<vhdl_ast::SubprogramBody>();
  const vhdl_ast::NodeList* parameters = declaration != nullptr ? &declaration->parameters
                                         : body != nullptr      ? &body->parameters
                                                                : nullptr;
  if (parameters == nullptr || parameters->size != 1) return {};
  return values::object_subtype(lowering, EntityRef{callee.unit, (*parameters)[0]});
}

LoweringResult<util::Unit> assign_converted(FunctionLowering& lowering, EntityRef formal, LoweredValue value,
                                            EntityRef conversion, EntityRef actual) {
  TAVIK_ASSERT(conversion.unit == actual.unit, "a conversion around a formal is in the unit of its actual");
  EntityRef target = environment::conversion_operand(lowering.context.store, actual);
  if (!target.is_set()) target = actual;
  return with_formal_bound(lowering, formal, std::move(value), [&] {
    return control::lower_variable_assignment(lowering, target, target.node, conversion.node);
  });
}

}  // namespace lowering::calls
